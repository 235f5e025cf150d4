/*
 * Compares tables of inputs with the exact text built for a multiplier and for a money change,
 * covering sign, zero, a dropped fraction and thousands separators.
 */
#include "games/maubinh/ZQMauBinhRowFigures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

TEST(ZQMauBinhRowFigures, TextsOfTheChiAndTheMoney) {
    const std::pair<float, const char*> chi[] = {{3, "+3 Chi"}, {-2, "-2 Chi"}, {0, "Hoà"}, {1.5f, "+1 Chi"}};
    for (const auto& [multiplier, text] : chi) EXPECT_EQ(ZQMauBinhRowFigures::chiText(multiplier), text) << multiplier;
    // INT64_MIN has no positive counterpart in int64_t.
    const std::pair<int64_t, const char*> money[] = {
        {1000, "+1.000"}, {-2500000, "-2.500.000"}, {0, "0"}, {INT64_MIN, "-9.223.372.036.854.775.808"}};
    for (const auto& [change, text] : money) EXPECT_EQ(ZQMauBinhRowFigures::moneyText(change), text) << change;
}
