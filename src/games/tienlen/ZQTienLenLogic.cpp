/*
 * Ranks cards by their position in a fixed value list and builds the pair, quadruple and streak
 * tests on that ranking. getPairStreakEndWithCardValue combines the two search helpers, and the
 * slash and out-of-turn tests call it with different lengths. An empty list or empty text means
 * "no match" throughout. Nothing is kept between calls except the constant tables, but the card
 * lists must not contain null, because their entries are read unchecked.
 */
#include "games/tienlen/ZQTienLenLogic.h"

#include <utility>

namespace {

constexpr int kStreakForOutOfTurnPlay = 4;

}  // namespace

std::vector<std::string> ZQTienLenLogic::createValuesInOrder() {
    return {"3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a", "2"};
}

std::vector<std::string> ZQTienLenLogic::createSuitsInOrder() {
    return {"s", "c", "d", "h"};
}

// The list is built on the first call and shared afterwards, so callers can keep the reference.
const std::vector<std::string>& ZQTienLenLogic::valuesInOrder() {
    static const std::vector<std::string> values = createValuesInOrder();
    return values;
}

const std::vector<std::string>& ZQTienLenLogic::suitsInOrder() {
    static const std::vector<std::string> suits = createSuitsInOrder();
    return suits;
}

// The index is the rank: "3" gives 0, "10" gives 7 and "2" gives 12. Text outside the list,
// including upper-case letters, gives -1.
int ZQTienLenLogic::valueAsInt(const std::string& value) {
    const auto& values = valuesInOrder();
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] == value) return static_cast<int>(i);
    }
    return -1;
}

// All or nothing: asking for 2 from three sevens returns the first two, while asking for 4 returns
// an empty list.
ZQCardList ZQTienLenLogic::getSameCardsWithCardValue(ZQCardList cards, const ZQCard* card, int count) {
    ZQCardList result;
    if (card == nullptr || count <= 0) return result;
    for (ZQCard* candidate : cards) {
        if (candidate->getValue() != card->getValue()) continue;
        result.push_back(candidate);
        if (static_cast<int>(result.size()) == count) return result;
    }
    return {};
}

ZQCard* ZQTienLenLogic::getCardHasValueLessThanCard(ZQCardList cards, const ZQCard* card, int distance) {
    if (card == nullptr) return nullptr;
    const int index = valueAsInt(card->getValue());
    // An unknown value has no rank to count down from.
    if (index < 0) return nullptr;
    const int target = index - distance;
    for (ZQCard* candidate : cards) {
        if (valueAsInt(candidate->getValue()) == target) return candidate;
    }
    return nullptr;
}

// Steps down one rank per round from the top card. For 5 5 6 6 7 7 with a 7 and three pairs, it
// takes the sevens, then the sixes at distance 1 and the fives at distance 2, and returns at six
// cards. A missing rank or a single card breaks the streak.
ZQCardList ZQTienLenLogic::getPairStreakEndWithCardValue(ZQCardList cards, const ZQCard* card, int pairs) {
    ZQCardList result = getSameCardsWithCardValue(cards, card, 2);
    if (result.empty()) return {};
    for (int i = 1; i < pairs; ++i) {
        ZQCard* lower = getCardHasValueLessThanCard(cards, card, i);
        if (lower == nullptr) return {};
        ZQCardList pair = getSameCardsWithCardValue(cards, lower, 2);
        if (pair.empty()) return {};
        result.insert(result.end(), pair.begin(), pair.end());
        if (static_cast<int>(result.size()) == 2 * pairs) return result;
    }
    return {};
}

// Each card is tried as the top of the streak, so the order of the hand does not matter and other
// cards may lie between the pairs.
bool ZQTienLenLogic::canPlayIgnoreTurn(ZQCardList cards) {
    for (ZQCard* card : cards) {
        if (!getPairStreakEndWithCardValue(cards, card, kStreakForOutOfTurnPlay).empty()) return true;
    }
    return false;
}

std::string ZQTienLenLogic::getSlashCardsType(ZQCardList cards) {
    if (cards.empty()) return "";
    // The last card stands for the whole combination, so a streak is found only if its highest
    // pair is at the end of the list.
    const ZQCard* reference = cards.back();
    if (getSameCardsWithCardValue(cards, reference, 4).size() == 4) return "slash_type:quadruple";
    // The longer streak must be tested first: 5 5 6 6 7 7 8 8 also contains three pairs ending in
    // 8 and would otherwise be reported as the shorter one.
    if (getPairStreakEndWithCardValue(cards, reference, 4).size() == 8) return "slash_type:4_pairs_streak";
    if (getPairStreakEndWithCardValue(cards, reference, 3).size() == 6) return "slash_type:3_pairs_streak";
    return "";
}

std::string ZQTienLenLogic::getSlashCardsTargetType(ZQCardList cards) {
    if (cards.empty()) return "";
    const ZQCard* reference = cards.back();
    // Twos are named by count, and a single one also by suit: a lone heart gives
    // "slash_target:h_2_card". Three or more fall through to the tests below, where four count as
    // a quadruple.
    if (reference->getValue() == "2") {
        if (cards.size() == 2) return "slash_target:two_2_cards";
        if (cards.size() == 1) return "slash_target:" + reference->getSuit() + "_2_card";
    }
    if (getSameCardsWithCardValue(cards, reference, 4).size() == 4) return "slash_target:quadruple";
    if (getPairStreakEndWithCardValue(cards, reference, 4).size() == 8) return "slash_target:4_pairs_streak";
    if (getPairStreakEndWithCardValue(cards, reference, 3).size() == 6) return "slash_target:3_pairs_streak";
    return "";
}

std::string ZQTienLenLogic::translateInstantWinType(const std::string& type) {
    static const std::pair<const char*, const char*> texts[] = {
        {"12_cards_straight", "Sảnh rồng"}, {"6_dup", "Sáu đôi"},
        {"5_pairs_straight", "Năm đôi thông"}, {"4_trip", "Bốn bộ ba"},
        {"4_2_cards", "Tứ quý heo"}, {"same_color", "Đồng màu"},
    };
    for (const auto& [key, text] : texts) {
        if (type == key) return text;
    }
    // An unknown type is returned unchanged, so the caller still has a text to show.
    return type;
}
