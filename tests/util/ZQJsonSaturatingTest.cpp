/*
 * Pins the ZQJson arithmetic that stops at the 64-bit limits where plain integer arithmetic would
 * overflow. Tables of operands and expected results are run through addSaturated,
 * subtractSaturated, multiplySaturated and percentOf. Sums and integer products are tried in both
 * operand orders, while differences, scaled amounts and shares are tried as written, since their
 * operands play different parts.
 */
#include "util/ZQJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Serves all the two-operand tables; in the table of shares a is the part and b the whole.
struct Pair {
    int64_t a;
    int64_t b;
    int64_t expected;
};

}  // namespace

TEST(ZQJsonSaturatingTest, SumsAndDifferencesStopAtTheLimits) {
    // Operands of opposite sign cannot overflow, so kMax + kMin is exactly -1. The rows starting
    // from kMax - 1 and kMin + 1 reach a limit exactly, without being cut.
    const Pair sums[] = {{2, 3, 5},           {-2, -3, -5},         {kMax, 1, kMax},    {kMax, kMax, kMax},
                         {kMin, -1, kMin},    {kMin, kMin, kMin},   {kMax, kMin, -1},   {kMax - 1, 1, kMax},
                         {kMin + 1, -1, kMin}};
    for (const Pair& c : sums) {
        EXPECT_EQ(ZQJson::addSaturated(c.a, c.b), c.expected) << c.a << " + " << c.b;
        EXPECT_EQ(ZQJson::addSaturated(c.b, c.a), c.expected) << c.b << " + " << c.a;
    }
    // 0 - kMin is 2^63, one more than kMax. Negating b and adding would already overflow on this
    // row, so subtraction needs its own check. -1 - kMax is exactly kMin and fits.
    const Pair differences[] = {{5, 3, 2}, {kMin, 1, kMin}, {0, kMin, kMax}, {kMax, -1, kMax}, {-1, kMax, kMin}};
    for (const Pair& c : differences) EXPECT_EQ(ZQJson::subtractSaturated(c.a, c.b), c.expected) << c.a << " - " << c.b;
}

TEST(ZQJsonSaturatingTest, ProductsStopAtTheLimitOfTheirSign) {
    // 4294967296 is 2^32; its square, 2^64, would wrap to 0 in 64 bits and look like a valid
    // product. kMin * -1 is one past kMax, so it is held there.
    const Pair products[] = {{6, 7, 42},          {-6, 7, -42},       {kMax, 2, kMax},  {kMax, -2, kMin},
                             {kMin, -1, kMax},    {kMin, 2, kMin},    {kMin, kMin, kMax}, {0, kMin, 0},
                             {4294967296, 4294967296, kMax}};
    for (const Pair& c : products) {
        EXPECT_EQ(ZQJson::multiplySaturated(c.a, c.b), c.expected) << c.a << " * " << c.b;
        EXPECT_EQ(ZQJson::multiplySaturated(c.b, c.a), c.expected) << c.b << " * " << c.a;
    }
    struct Scaled {
        int64_t amount;
        double factor;
        int64_t expected;
    };
    // The product is cut towards zero: 499.5 becomes 499. As a double kMax rounds up to 2^63,
    // which no longer fits, so even a factor of 1.0 needs the upper limit. NaN gives 0.
    const Scaled scaled[] = {{1000, 1.5, 1500},  {-1000, 1.5, -1500}, {999, 0.5, 499},  {kMax, 2.0, kMax},
                             {kMax, -2.0, kMin}, {kMax, 1.0, kMax},   {kMin, 1.0, kMin}, {5, 1e300, kMax},
                             {5, std::nan(""), 0}, {5, -INFINITY, kMin}};
    for (const Scaled& c : scaled) {
        EXPECT_EQ(ZQJson::multiplySaturated(c.amount, c.factor), c.expected) << c.amount << " * " << c.factor;
    }
}

// Whatever the signs: the share cut towards zero, 0 of a whole of 0, held at both 64-bit limits.
TEST(ZQJsonSaturatingTest, ASharesPercentIsCutTowardsZeroAndNeverOverflows) {
    // -5 of 3 is -166.67, cut to -166 and not floored to -167. kMax / 2 is slightly under half of
    // kMax, hence 49. kMax / 50 of 1 comes to nearly twice kMax and is held at the limit.
    const Pair shares[] = {{1, 3, 33},         {2, 3, 66},          {3, 3, 100},       {6, 3, 200},
                           {0, 3, 0},          {-5, 3, -166},       {-5, -10, 50},     {3, -10, -30},
                           {5, 0, 0},          {kMin, 0, 0},        {5, -3, -166},     {kMax, kMax, 100},
                           {kMax / 2, kMax, 49}, {kMax, 1, kMax},   {kMax / 50, 1, kMax}, {kMin, 3, kMin},
                           {kMin, 1, kMin},    {kMin, -1, kMax},    {kMax, -1, kMin},  {kMin, kMin, 100},
                           {kMin, kMax, -100}, {-1, kMin, 0}};
    for (const Pair& c : shares) EXPECT_EQ(ZQJson::percentOf(c.a, c.b), c.expected) << c.a << " of " << c.b;
    // A share of a whole counted several times over: the product is never formed in 64 bits.
    struct Scaled {
        int64_t part, whole, factor, expected;
    };
    // The result is part * 100 / (whole * factor): 7 of 10 x 3 is 700 / 30, cut to 23. A factor of
    // 0 makes the whole 0 and the share 0. kMin * kMin is 2^126, beside which kMax is nothing, so
    // that share is 0 too.
    const Scaled scaled[] = {{7, 10, 3, 23},           {-7, 10, 3, -23},         {7, -10, 3, -23},
                             {kMax, kMax, 3, 33},       {kMax, kMax / 2, 3, 66},  {kMin, kMin, 3, 33},
                             {kMax, 1, 3, kMax},        {kMin, 1, 3, kMin},       {5, 0, 3, 0},
                             {5, 10, 0, 0},             {kMax, kMin, kMin, 0},    {kMin, -1, 3, kMax}};
    for (const Scaled& c : scaled) {
        EXPECT_EQ(ZQJson::percentOf(c.part, c.whole, c.factor), c.expected)
            << c.part << " of " << c.whole << " x " << c.factor;
    }
}
