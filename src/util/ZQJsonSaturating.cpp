/*
 * Clamps 64-bit results at the type's limits. The integer versions rely on compiler builtins that
 * report overflow, then choose the limit from the operands' signs; percentOf works in a wider type
 * and clamps last.
 */
#include "util/ZQJson.h"

#include <cmath>
#include <limits>

namespace ZQJson {

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

}  // namespace

int64_t addSaturated(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Addition overflows only when both operands share a sign, so the sign of b alone picks the
    // limit.
    return b > 0 ? kMax : kMin;
}

int64_t subtractSaturated(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? kMax : kMin;
}

int64_t multiplySaturated(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? kMax : kMin;
}

int64_t multiplySaturated(int64_t amount, double factor) {
    // Amounts beyond 2^53 may be rounded here, even with a factor of 1.
    const double product = static_cast<double>(amount) * factor;
    if (std::isnan(product)) return 0;
    // 2^63 is the first double past the range; every double below it converts.
    if (product >= 9223372036854775808.0) return kMax;
    if (product < -9223372036854775808.0) return kMin;
    return static_cast<int64_t>(product);
}

int64_t percentOf(int64_t part, int64_t whole, int64_t wholeFactor) {
    // Each product stays below 2^127 in size.
    const __int128 divisor = static_cast<__int128>(whole) * wholeFactor;
    if (divisor == 0) return 0;
    // Multiplying first keeps the fraction: 1 of 3 gives 100 / 3 = 33, not 0.
    const __int128 share = static_cast<__int128>(part) * 100 / divisor;
    if (share > kMax) return kMax;
    if (share < kMin) return kMin;
    return static_cast<int64_t>(share);
}

}  // namespace ZQJson
