/*
 * Keeps a set of wheel numbers in one integer, bit n standing for number n. Texts and ranges both
 * enter through add, which ignores anything outside 0 to 36. That is why numberOf can answer -1
 * for a bad text and fromSet can pass it on unchecked.
 */
#include "games/roulette/ZQRouletteNumberMask.h"

#include <bitset>

ZQRouletteNumberMask ZQRouletteNumberMask::range(int first, int last, int step) {
    ZQRouletteNumberMask mask;
    if (step <= 0) return mask;
    for (int number = first; number <= last; number += step) mask.add(number);
    return mask;
}

int ZQRouletteNumberMask::numberOf(const std::string& text) {
    if (text.empty() || text.size() > 2 || (text.size() == 2 && text[0] == '0')) return -1;
    int number = 0;
    for (char digit : text) {
        if (digit < '0' || digit > '9') return -1;
        number = number * 10 + (digit - '0');
    }
    return number <= kLastNumber ? number : -1;
}

ZQRouletteNumberMask ZQRouletteNumberMask::fromSet(const std::set<std::string>& numbers) {
    ZQRouletteNumberMask mask;
    for (const std::string& text : numbers) mask.add(numberOf(text));
    return mask;
}

void ZQRouletteNumberMask::add(int number) {
    // The 64-bit one matters: a plain int 1 could not be shifted by 32 to 36.
    if (number >= 0 && number <= kLastNumber) bits_ |= uint64_t{1} << number;
}

int ZQRouletteNumberMask::count() const { return static_cast<int>(std::bitset<64>(bits_).count()); }

std::set<std::string> ZQRouletteNumberMask::toSet() const {
    std::set<std::string> numbers;
    for (int number = 0; number <= kLastNumber; ++number) {
        if (has(number)) numbers.insert(std::to_string(number));
    }
    return numbers;
}
