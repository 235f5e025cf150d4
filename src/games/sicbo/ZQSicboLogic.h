#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

// The fifty Sic Bo bet codes and the four jackpot tiers, which codes win on three dice (for
// lighting the board after a roll; the server settles) and the short display text of a code.
class ZQSicboLogic : public engine::Ref {
public:
    static ZQSicboLogic* create();
    bool init() { return true; }

    // "tai", "xiu", "pair_1" … "one_6" in their defined order.
    static const std::vector<std::string>& betCodes();
    // "grand", "major", "minor", "mini".
    static const std::vector<std::string>& jackpotTiers();

    // The winning codes of three dice (1 to 6), in board-lighting order; a two-faces code occurs
    // twice when exactly two dice are equal. Anything but three faces 1 to 6 wins nothing.
    std::vector<std::string> betCodesWinWithValues(const std::vector<int>& values) const;
    // The display text of a bet code; a text that is no bet code is shown as it is.
    std::string translatedBetCode(const std::string& code) const;

private:
    ZQSicboLogic() = default;
};
