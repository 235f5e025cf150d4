/*
 * Translates sets of number texts into numbers codes and back, and works out their payout
 * multiple. Both the code and the multiple start by putting the set in value order and then branch
 * on how many numbers it holds. The code is chosen from a few telltale positions, so it presumes a
 * real bet, while the multiple comes from tests on the values. The only state is the wheel order
 * and the colour table, each built on first use and constant afterwards.
 */
#include "games/roulette/ZQRouletteLogic.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

constexpr int kHighestNumber = 36;
constexpr int kRed = 0xD70000;

// Leading digits as atoi reads them, but saturating: server texts may hold any number of digits.
int valueOf(const std::string& number) {
    size_t i = 0;
    while (i < number.size() && std::isspace(static_cast<unsigned char>(number[i]))) ++i;
    bool negative = false;
    if (i < number.size() && (number[i] == '-' || number[i] == '+')) negative = number[i++] == '-';
    long long value = 0;
    // Clamping at each digit keeps the next value * 10 + 9 far inside long long, however long the
    // text. A text without digits leaves 0, which isNumberIntValid turns down.
    for (; i < number.size() && std::isdigit(static_cast<unsigned char>(number[i])); ++i) {
        value = std::min<long long>(value * 10 + (number[i] - '0'), std::numeric_limits<int>::max());
    }
    return static_cast<int>(negative ? -value : value);
}

// Not the mere opposite of isBlackNumber: 0 and anything above 36 have no entry in the map and are
// neither red nor black.
bool isRedNumber(int number) {
    const auto& colors = ZQRouletteLogic::colorForNumberMap();
    const auto it = colors.find(number);
    return it != colors.end() && it->second != 0;
}

bool isBlackNumber(int number) {
    const auto& colors = ZQRouletteLogic::colorForNumberMap();
    const auto it = colors.find(number);
    return it != colors.end() && it->second == 0;
}

// Parts between separators; an empty text gives none and a trailing separator adds no empty part.
std::vector<std::string> splitString(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    // A leading separator does give an empty part: "-5" splits into "" and "5", which
    // getNumbersFromNumbersCode reads as 0 to 5.
    while (start < text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string joinString(const std::vector<std::string>& items, char separator) {
    std::string joined;
    for (const std::string& item : items) {
        if (!joined.empty()) joined += separator;
        joined += item;
    }
    return joined;
}

std::string rangeCode(const std::string& first, const std::string& last) { return first + "-" + last; }

// Every `step`-th number from `first` through `last`, as written with "%d".
ZQRouletteLogic::NumberSet numbersFrom(int first, int last, int step) {
    ZQRouletteLogic::NumberSet numbers;
    for (int n = first; n <= last; n += step) numbers.insert(std::to_string(n));
    return numbers;
}

// Expects twelve numbers in value order and looks only at the leading ones: 1 followed by 2 is the
// dozen "1-12", 1 followed by anything else is col1.
std::string dozenOrColumnCode(const ZQRouletteLogic::NumberList& n) {
    if (n[0] == "1") return n[1] == "2" ? rangeCode(n[0], n[11]) : "col1";
    if (n[0] == "2") return "col2";
    if (n[0] == "3") return "col3";
    if (n[0] == "13" || n[0] == "25") return rangeCode(n[0], n[11]);
    return "";
}

// Red and odd both begin 1, 3, so the last of the 18 numbers decides: red ends at 36, odd at 35.
// In the same way even ends at 36 and black at 35.
std::string halfOrColourOrParityCode(const ZQRouletteLogic::NumberList& n) {
    if (n[0] == "1") {
        if (n[1] == "2") return rangeCode(n[0], n[17]);
        return n[17] == "36" ? "red" : "odd";
    }
    if (n[0] == "2") return n[17] == "36" ? "even" : "black";
    if (n[0] == "19") return rangeCode(n[0], n[17]);
    return "";
}

bool allValid(const ZQRouletteLogic::NumberList& n) {
    return std::all_of(n.begin(), n.end(),
                       [](const std::string& number) { return ZQRouletteLogic::isNumberIntValid(valueOf(number)); });
}

int dozenOrColumnMultiplier(const ZQRouletteLogic::NumberList& n) {
    const int first = valueOf(n[0]);
    const bool byOne = ZQRouletteLogic::isStreakWithDiff(n, 1);
    const bool byThree = ZQRouletteLogic::isStreakWithDiff(n, 3);
    if (first == 1 && (byOne || byThree)) return 2;
    if ((first == 2 || first == 3) && byThree) return 2;
    if ((first == 13 || first == 25) && byOne) return 2;
    return 0;
}

int evenMoneyMultiplier(const ZQRouletteLogic::NumberList& n) {
    // Eighteen different numbers that are all red must be the whole red set, since there are just
    // 18 reds; the same holds for black. Without this check "1" and "01", two texts of one value,
    // could both count.
    if (!ZQRouletteLogic::isNumbersNotSame(n)) return 0;
    const int first = valueOf(n[0]);
    if (first == 1 && (ZQRouletteLogic::isStreakWithDiff(n, 1) || ZQRouletteLogic::isStreakWithDiff(n, 2) ||
                       ZQRouletteLogic::isNumbersRed(n))) {
        return 1;
    }
    if (first == 2 && (ZQRouletteLogic::isStreakWithDiff(n, 2) || ZQRouletteLogic::isNumbersBlack(n))) return 1;
    if (first == 19 && ZQRouletteLogic::isStreakWithDiff(n, 1)) return 1;
    return 0;
}

}  // namespace

bool sortByRouletteValue(const std::string& first, const std::string& second) {
    auto key = [](const std::string& number) {
        // Both zeros have the integer value 0, so they need keys of their own to stay apart and
        // ahead of "1".
        if (number == "0") return -2;
        if (number == "00") return -1;
        return valueOf(number);
    };
    return key(first) < key(second);
}

ZQRouletteLogic::NumberList ZQRouletteLogic::createSpinNumberOrder() {
    static const int pockets[] = {0,  26, 3,  35, 12, 28, 7,  29, 18, 22, 9,  31, 14, 20, 1,  33, 16, 24, 5,
                                  10, 23, 8,  30, 11, 36, 13, 27, 6,  34, 17, 25, 2,  21, 4,  19, 15, 32};
    NumberList order;
    for (int pocket : pockets) order.push_back(std::to_string(pocket));
    return order;
}

std::map<int, int> ZQRouletteLogic::createColorForNumberMap() {
    static const int reds[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    std::map<int, int> colors;
    // Every number starts black and the reds are written over it, so 1 to 36 all have an entry.
    for (int number = 1; number <= kHighestNumber; ++number) colors[number] = 0;
    for (int red : reds) colors[red] = kRed;
    return colors;
}

const ZQRouletteLogic::NumberList& ZQRouletteLogic::numberOrder() {
    static const NumberList order = createSpinNumberOrder();
    return order;
}

const std::map<int, int>& ZQRouletteLogic::colorForNumberMap() {
    static const std::map<int, int> colors = createColorForNumberMap();
    return colors;
}

std::string ZQRouletteLogic::getHighlightNumbersCode(const NumberSet& numbers) {
    // The set is in text order, where "10" comes before "7", but a range code needs the lowest and
    // highest value at the ends. Sorted, 7 to 12 gives "7-12"; unsorted it would give "10-9".
    const NumberList n = sortedNumbersFromSet(numbers);
    switch (n.size()) {
        case 0: return "";
        case 1: return n[0];
        case 2:
        // Two and four numbers are listed because a range would fill the gaps: the corner 1, 2, 4,
        // 5 written as "1-5" would gain the 3.
        case 4: return joinString(n, ';');
        // With 0 in it a range could take in too much: 0, 2, 3 as "0-3" would read back as four
        // numbers. A row such as 4, 5, 6 becomes "4-6".
        case 3: return n[0] == "0" ? joinString(n, ';') : rangeCode(n[0], n[2]);
        case 6: return rangeCode(n[0], n[5]);
        case 12: return dozenOrColumnCode(n);
        case 18: return halfOrColourOrParityCode(n);
        default: return "";
    }
}

ZQRouletteLogic::NumberSet ZQRouletteLogic::getNumbersFromNumbersCode(const std::string& code) {
    if (code == "odd") return numbersFrom(1, 35, 2);
    if (code == "even") return numbersFrom(2, 36, 2);
    if (code == "red" || code == "black") {
        NumberSet numbers;
        for (const auto& [number, color] : colorForNumberMap()) {
            // Keeps the entries whose being coloured matches the wish for red, so one loop serves
            // both codes. 0 is not in the map and lands in neither set.
            if ((color != 0) == (code == "red")) numbers.insert(std::to_string(number));
        }
        return numbers;
    }
    if (code == "col1") return numbersFrom(1, kHighestNumber, 3);
    if (code == "col2") return numbersFrom(2, kHighestNumber, 3);
    if (code == "col3") return numbersFrom(3, kHighestNumber, 3);
    const std::vector<std::string> bounds = splitString(code, '-');
    if (bounds.size() == 2) {
        // The bounds come from the server: outside the wheel they would make a huge loop.
        const int first = std::clamp(valueOf(bounds[0]), 0, kHighestNumber);
        const int last = std::clamp(valueOf(bounds[1]), 0, kHighestNumber);
        return numbersFrom(first, last, 1);
    }
    // A code that is no range is read as a list, so "17" gives one number and an empty code an
    // empty set.
    const std::vector<std::string> parts = splitString(code, ';');
    return NumberSet(parts.begin(), parts.end());
}

int ZQRouletteLogic::multiplierForNumbers(const NumberSet& numbers) {
    const NumberList n = sortedNumbersFromSet(numbers);
    std::vector<int> v;
    for (const std::string& number : n) v.push_back(valueOf(number));
    switch (n.size()) {
        case 0: return 0;
        case 1: return n[0] == "0" || n[0] == "00" || isNumberIntValid(v[0]) ? 35 : 0;
        case 2:
            if (n[0] == "0" && n[1] == "00") return 17;
            return allValid(n) && (v[1] - v[0] == 1 || v[1] - v[0] == 3) ? 17 : 0;
        case 3: return isStreakWithDiff(n, 1) ? 11 : 0;
        case 4:
            // A corner is two pairs three apart whose lowest number is not the last of its row: 1,
            // 2, 4, 5 passes, while 3, 4, 6, 7 fails because 3 % 3 is 0.
            return allValid(n) && v[0] % 3 != 0 && v[1] == v[0] + 1 && v[3] == v[2] + 1 && v[3] == v[1] + 3 ? 8 : 0;
        case 5: return n == NumberList{"0", "00", "1", "2", "3"} ? 6 : 0;
        // Two full rows have to start at the first number of a row: 1 to 6 pays 5, 2 to 7 gives 0.
        case 6: return isNumberIntValid(v[0]) && v[0] % 3 == 1 && isStreakWithDiff(n, 1) ? 5 : 0;
        case 12: return dozenOrColumnMultiplier(n);
        case 18: return evenMoneyMultiplier(n);
        default: return 0;
    }
}

ZQRouletteLogic::NumberList ZQRouletteLogic::sortedNumbersFromSet(const NumberSet& numbers) {
    return sort(NumberList(numbers.begin(), numbers.end()));
}

ZQRouletteLogic::NumberList ZQRouletteLogic::sort(NumberList numbers) {
    std::stable_sort(numbers.begin(), numbers.end(), sortByRouletteValue);
    return numbers;
}

int ZQRouletteLogic::indexOfNumber(const std::string& number) {
    const NumberList& order = numberOrder();
    // The text must match exactly, so "07" and "00" give -1.
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == number) return static_cast<int>(i);
    }
    return -1;
}

bool ZQRouletteLogic::isNumberIntValid(int number) { return number >= 1 && number <= kHighestNumber; }

// Compares neighbours only, so the list must be sorted for equal values to stand side by side.
bool ZQRouletteLogic::isNumbersNotSame(const NumberList& numbers) {
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (!isNumberIntValid(valueOf(numbers[i]))) return false;
        if (i > 0 && valueOf(numbers[i]) == valueOf(numbers[i - 1])) return false;
    }
    return true;
}

// An empty list passes, as does a single valid number, so the count has to be settled by the
// caller.
bool ZQRouletteLogic::isStreakWithDiff(const NumberList& numbers, int step) {
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (!isNumberIntValid(valueOf(numbers[i]))) return false;
        if (i > 0 && valueOf(numbers[i]) != valueOf(numbers[i - 1]) + step) return false;
    }
    return true;
}

bool ZQRouletteLogic::isNumbersBlack(const NumberList& numbers) {
    return std::all_of(numbers.begin(), numbers.end(),
                       [](const std::string& number) { return isBlackNumber(valueOf(number)); });
}

bool ZQRouletteLogic::isNumbersRed(const NumberList& numbers) {
    return std::all_of(numbers.begin(), numbers.end(),
                       [](const std::string& number) { return isRedNumber(valueOf(number)); });
}
