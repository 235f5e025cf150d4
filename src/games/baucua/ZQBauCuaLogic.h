#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

// Bầu Cua codes, in face order 0 to 5: "bau", "cua", "tom", "ca", "ga", "nai". A roll is the codes
// of the three dice joined by "_".
class ZQBauCuaLogic : public engine::Ref {
public:
    static ZQBauCuaLogic* create();
    bool init() { return true; }

    static const std::vector<std::string>& betCodes();
    // The number of dice of the roll that show the bet code's face.
    static int countRollContainBetCode(const std::string& roll, const std::string& betCode);

private:
    ZQBauCuaLogic() = default;
};
