/*
 * Scores a hand in two separate ways: the first stage looks only at the first two cards for a pair
 * of aces or an ace with a ten-valued card, the second adds up the whole hand. Both compare card
 * values as lower-case strings and share one list of ten-valued cards. Apart from that list
 * nothing is kept between calls.
 */
#include "games/xidach/ZQXiDachLogic.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kLowestValidScore = 16;
constexpr int kHighestValidScore = 21;
constexpr size_t kFiveCardHand = 5;
constexpr int kMostAcesCounted = 4;

bool isValidScore(int score) { return score >= kLowestValidScore && score <= kHighestValidScore; }

}  // namespace

std::vector<std::string> createCardsValueScore10() { return {"10", "j", "q", "k"}; }

const std::vector<std::string>& ZQXiDachLogic::cardsValueScore10() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> values = createCardsValueScore10();
    return values;
}

bool ZQXiDachLogic::isContainValue(const std::vector<std::string>& values, const std::string& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

int ZQXiDachLogic::getFirstStageScore(ZQCardList cards) {
    if (cards.size() < 2) return 0;
    const std::string& first = cards[0]->getValue();
    const std::string& second = cards[1]->getValue();
    if (first == second && first == "a") return 2;
    const bool hasAce = first == "a" || second == "a";
    const bool hasTen = isContainValue(cardsValueScore10(), first) || isContainValue(cardsValueScore10(), second);
    return hasAce && hasTen ? 1 : 0;
}

std::vector<int> ZQXiDachLogic::posibleCombinationOfAceScore(int aces) {
    if (aces < 1 || aces > kMostAcesCounted) return {};
    // At most one ace is raised, to ten or eleven, and the others count one: two aces give 2, 11
    // and 12.
    return {aces, aces + 9, aces + 10};
}

int ZQXiDachLogic::getSecondStageScore(ZQCardList cards) {
    int aces = 0;
    int base = 0;
    for (const ZQCard* card : cards) {
        const std::string& value = card->getValue();
        if (value == "a") {
            ++aces;
        } else if (isContainValue(cardsValueScore10(), value)) {
            base += 10;
        } else {
            // atoi yields 0 for text that is no number, so such a value adds nothing.
            base += std::atoi(value.c_str());
        }
    }
    if (aces == 0) return base;
    const std::vector<int> totals = posibleCombinationOfAceScore(aces);
    // Only a doctored hand holds more than four aces; each then counts one.
    if (totals.empty()) return base + aces;

    std::vector<int> valid;
    for (int total : totals) {
        if (isValidScore(base + total)) valid.push_back(base + total);
    }
    // With no total from 16 to 21 every ace counts one: an ace and a 5 could make 6, 14 or 15, and
    // 6 is returned.
    if (valid.empty()) return base + totals.front();
    // Five cards take the lowest valid total, other hands the highest. With one ace and a base of
    // 8 the totals are 9, 17 and 18: five cards score 17, four cards 18.
    return cards.size() == kFiveCardHand ? *std::min_element(valid.begin(), valid.end())
                                         : *std::max_element(valid.begin(), valid.end());
}
