/*
 * Checks bet-code matching over a full grid of 10 rolls and 9 codes, 90 pairs, against a table of
 * winners.
 */
#include "games/xocdia/ZQXocdiaLogic.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

TEST(ZQXocdiaLogicTest, EveryBetCodeAgainstEveryRoll) {
    // Rolls outside the five real outcomes match nothing, not even an identical code, and 2h2t
    // matches only e.
    const std::map<std::string, std::set<std::string>> winners = {
        {"1h3t", {"o", "1h3t"}}, {"1t3h", {"o", "1t3h"}}, {"2h2t", {"e"}}, {"4h", {"e", "4h"}}, {"4t", {"e", "4t"}},
        {"", {}}, {"4H", {}}, {"o", {}}, {"e", {}}, {"2h2t ", {}},
    };
    const char* codes[] = {"o", "e", "4h", "4t", "1h3t", "1t3h", "2h2t", "", "4H"};
    for (const auto& [roll, winning] : winners) {
        for (const char* code : codes) {
            EXPECT_EQ(ZQXocdiaLogic::isRollContainBetCode(roll, code), winning.count(code) == 1)
                << "roll " << roll << " code " << code;
        }
    }
}
