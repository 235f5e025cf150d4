#pragma once

#include <cstdint>
#include <set>
#include <string>

// A set of the wheel's numbers 0 to 36 as bits, for the tables' hit test: touch moves compare and
// combine these without allocating, and only a finished choice becomes a set of number texts.
class ZQRouletteNumberMask {
public:
    static constexpr int kLastNumber = 36;

    constexpr ZQRouletteNumberMask() = default;
    constexpr explicit ZQRouletteNumberMask(uint64_t bits) : bits_(bits) {}

    // Every `step`-th number from `first` to `last`, both included.
    static ZQRouletteNumberMask range(int first, int last, int step = 1);
    static ZQRouletteNumberMask of(int number) { return range(number, number); }
    // The texts that name a number 0 to 36 exactly ("7", not "07" or "00"); others are left out.
    static ZQRouletteNumberMask fromSet(const std::set<std::string>& numbers);
    // The number a text names exactly, or -1.
    static int numberOf(const std::string& text);

    bool has(int number) const { return number >= 0 && number <= kLastNumber && (bits_ >> number & 1u) != 0; }
    void add(int number);
    bool empty() const { return bits_ == 0; }
    int count() const;
    uint64_t bits() const { return bits_; }
    std::set<std::string> toSet() const;

    ZQRouletteNumberMask operator|(ZQRouletteNumberMask other) const {
        return ZQRouletteNumberMask(bits_ | other.bits_);
    }
    bool operator==(ZQRouletteNumberMask other) const { return bits_ == other.bits_; }
    bool operator!=(ZQRouletteNumberMask other) const { return bits_ != other.bits_; }

private:
    uint64_t bits_ = 0;
};
