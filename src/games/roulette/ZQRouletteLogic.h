#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// Single-zero roulette as the client shows it: the pockets around the wheel, the colour of every
// number, the numbers code by which a bet's numbers travel to and from the server, the payout
// multiple of a set of numbers (for display only) and the value order of numbers.
// Numbers are decimal texts "0" to "36"; a set of numbers is ordered by plain text comparison.
class ZQRouletteLogic : public engine::Ref {
public:
    using NumberSet = std::set<std::string>;
    using NumberList = std::vector<std::string>;

    // The 37 pockets in wheel order, from "0"; the list is circular.
    static const NumberList& numberOrder();
    // 1 to 36 to a 24-bit colour: 0xD70000 for red, 0 for black. 0 has no entry.
    static const std::map<int, int>& colorForNumberMap();
    static NumberList createSpinNumberOrder();
    static std::map<int, int> createColorForNumberMap();

    // The numbers code of a set, or "" when the set is no bet kind.
    static std::string getHighlightNumbersCode(const NumberSet& numbers);
    static NumberSet getNumbersFromNumbersCode(const std::string& code);
    // What a winning bet on the set pays per unit staked, stake not included: 0 to 35.
    static int multiplierForNumbers(const NumberSet& numbers);
    static NumberList sortedNumbersFromSet(const NumberSet& numbers);
    static NumberList sort(NumberList numbers);
    static int indexOfNumber(const std::string& number);

    static bool isNumberIntValid(int number);
    static bool isNumbersNotSame(const NumberList& numbers);
    static bool isStreakWithDiff(const NumberList& numbers, int step);
    static bool isNumbersBlack(const NumberList& numbers);
    static bool isNumbersRed(const NumberList& numbers);

private:
    ZQRouletteLogic() = default;
};

// Value order: "0", then "00", then ascending integer value.
bool sortByRouletteValue(const std::string& first, const std::string& second);
