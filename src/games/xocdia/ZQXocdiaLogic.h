#pragma once

#include "engine/base/Ref.h"

#include <string>

// Xóc Đĩa codes. Four coins: "h" is a red face, "t" a white one. Bet cells: "o", "e", "4h", "4t",
// "1h3t", "1t3h"; outcomes of a roll: "4h", "4t", "1h3t", "1t3h", "2h2t".
class ZQXocdiaLogic : public engine::Ref {
public:
    static ZQXocdiaLogic* create();
    bool init() { return true; }

    // True when the outcome code wins the bet code; lights the winning cells when the bowl opens.
    static bool isRollContainBetCode(const std::string& roll, const std::string& betCode);

private:
    ZQXocdiaLogic() = default;
};
