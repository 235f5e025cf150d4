#pragma once

#include <cstdint>

// Arithmetic on numbers the server sends: sums and products stop at the 64-bit limits instead of
// wrapping around (which is undefined), so a hostile amount shows as the largest amount, not as a
// negative one.
class ZQSaturating {
public:
    static int64_t add(int64_t a, int64_t b);
    static int64_t subtract(int64_t a, int64_t b);
    static int64_t multiply(int64_t a, int64_t b);
    // The amount times a factor, cut towards zero; outside the 64-bit range it stops at the limit,
    // and a factor that is not a number gives 0.
    static int64_t multiply(int64_t amount, double factor);
    // The whole percent that part is of whole, cut towards zero: 0 for a negative part or a whole
    // that is not positive.
    static int64_t percent(int64_t part, int64_t whole);
};
