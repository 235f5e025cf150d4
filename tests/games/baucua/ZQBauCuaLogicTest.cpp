/*
 * Checks how many dice of a roll text show a given bet code, first for each combination of valid
 * codes and then for irregular texts.
 */
#include "games/baucua/ZQBauCuaLogic.h"

#include <gtest/gtest.h>

TEST(ZQBauCuaLogicTest, EveryCodeAgainstEveryRoll) {
    const auto& codes = ZQBauCuaLogic::betCodes();
    ASSERT_EQ(codes, (std::vector<std::string>{"bau", "cua", "tom", "ca", "ga", "nai"}));
    for (const std::string& a : codes) {
        for (const std::string& b : codes) {
            for (const std::string& c : codes) {
                const std::string roll = a + "_" + b + "_" + c;
                for (const std::string& code : codes) {
                    // Each comparison adds 0 or 1: for "bau_bau_ga" and "bau" the sum is 1 + 1 + 0
                    // = 2.
                    const int expected = (a == code) + (b == code) + (c == code);
                    EXPECT_EQ(ZQBauCuaLogic::countRollContainBetCode(roll, code), expected) << roll << " " << code;
                }
            }
        }
    }
}

TEST(ZQBauCuaLogicTest, RollTexts) {
    // The parts between underscores must match whole and in the same case: "ca" counts 2 in
    // "ca_cua_ca", and "Ga" is not "ga". An empty part counts as a part, so the empty code is
    // found once in "ga__ga".
    const std::tuple<const char*, const char*, int> cases[] = {
        {"bau_bau_ga", "bau", 2}, {"bau_bau_ga", "ga", 1}, {"bau_bau_ga", "cua", 0},
        {"ga_ga_ga", "ga", 3}, {"", "bau", 0}, {"0_0_4", "bau", 0}, {"0_0_4", "ga", 0},
        {"ga_ga_", "ga", 2}, {"ga__ga", "", 1}, {"ca_cua_ca", "ca", 2}, {"Ga_ga_ga", "ga", 2},
    };
    for (const auto& [roll, code, count] : cases) {
        EXPECT_EQ(ZQBauCuaLogic::countRollContainBetCode(roll, code), count) << roll << " " << code;
    }
}
