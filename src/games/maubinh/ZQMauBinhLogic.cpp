#include "games/maubinh/ZQMauBinhLogic.h"

#include "games/maubinh/ZQMauBinhCalculateResult.h"
#include "games/maubinh/ZQMauBinhCardGroups.h"

#include <array>
#include <utility>

namespace {

enum TypeIndex {
    kHighCard,
    kPair,
    kTwoPair,
    kThreeOfAKind,
    kStraight,
    kFlush,
    kFullHouse,
    kFourOfAKind,
    kFourAces,
    kStraightFlush,
    kStraightFlushBottom,
    kStraightFlushTop,
};

constexpr int kRankTwo = 0;
constexpr int kRankKing = 11;
constexpr int kRankAce = 12;
// Cards whose value is no rank (the blank card) are counted together in one extra bucket.
constexpr int kUnrankedBucket = 13;
constexpr size_t kTopSize = 3;
constexpr size_t kLowerPartSize = 5;

const engine::Color4B kMultipliedColor(255, 254, 0, 255);
const engine::Color4B kPlainColor(255, 255, 255, 255);

// Same answer as a search of valuesInOrder(), without the string compares.
int rankOfValue(const std::string& value) {
    if (value.size() == 2) return value[0] == '1' && value[1] == '0' ? 8 : -1;
    if (value.size() != 1) return -1;
    const char c = value[0];
    if (c >= '2' && c <= '9') return c - '2';
    switch (c) {
        case 'j': return 9;
        case 'q': return 10;
        case 'k': return 11;
        case 'a': return 12;
        default: return -1;
    }
}

int rankOf(const ZQCard* card) { return card == nullptr ? -1 : rankOfValue(card->getValue()); }

int bucketOf(const ZQCard* card) {
    const int rank = rankOf(card);
    return rank < 0 ? kUnrankedBucket : rank;
}

struct ValueCounts {
    std::array<int, 14> perBucket{};
    int valuesWithCount(int count) const {
        int values = 0;
        for (int n : perBucket) values += n == count ? 1 : 0;
        return values;
    }
    bool has(int rank) const { return perBucket[static_cast<size_t>(rank)] > 0; }
};

ValueCounts countValues(const ZQCardList& cards) {
    ValueCounts counts;
    for (const ZQCard* card : cards) ++counts.perBucket[static_cast<size_t>(bucketOf(card))];
    return counts;
}

bool isStraightFrom(const ZQCardList& cards, size_t length) {
    if (length <= 3) return false;
    if (rankOf(cards[length - 1]) == kRankAce && rankOf(cards[0]) == kRankTwo) {
        return isStraightFrom(cards, length - 1);
    }
    for (size_t i = 1; i < length; ++i) {
        if (rankOf(cards[i]) != rankOf(cards[i - 1]) + 1) return false;
    }
    return true;
}

int classify(const ZQCardList& cards) {
    const ValueCounts counts = countValues(cards);
    const bool straight = isStraightFrom(cards, cards.size());
    const bool flush = ZQMauBinhLogic::isFlush(cards);
    if (straight && flush) {
        if (counts.has(kRankAce) && counts.has(kRankKing)) return kStraightFlushTop;
        if (counts.has(kRankAce) && counts.has(kRankTwo)) return kStraightFlushBottom;
        return kStraightFlush;
    }
    if (counts.perBucket[kRankAce] == 4) return kFourAces;
    if (counts.valuesWithCount(4) > 0) return kFourOfAKind;
    if (cards.size() == 5 && counts.valuesWithCount(3) > 0 && counts.valuesWithCount(2) > 0) return kFullHouse;
    if (flush) return kFlush;
    if (straight) return kStraight;
    if (counts.valuesWithCount(3) > 0) return kThreeOfAKind;
    if (counts.valuesWithCount(2) == 2) return kTwoPair;
    if (counts.valuesWithCount(2) > 0) return kPair;
    return kHighCard;
}

// Insertion sort: stable, and without the allocation of std::stable_sort on these short lists.
void sortInPlace(ZQCardList& cards) {
    for (size_t i = 1; i < cards.size(); ++i) {
        ZQCard* card = cards[i];
        const int rank = rankOf(card);
        size_t j = i;
        while (j > 0 && rankOf(cards[j - 1]) > rank) {
            cards[j] = cards[j - 1];
            --j;
        }
        cards[j] = card;
    }
}

ZQCard* rankingCard(const ZQCardList& cards, int type) {
    switch (type) {
        case kStraightFlushBottom:
            return cards.size() >= 2 ? cards[cards.size() - 2] : nullptr;
        case kStraight: {
            const ValueCounts counts = countValues(cards);
            const bool aceLow = counts.has(kRankAce) && counts.has(kRankTwo);
            if (aceLow) return cards.size() >= 2 ? cards[cards.size() - 2] : nullptr;
            return cards.empty() ? nullptr : cards.back();
        }
        case kFourAces:
        case kFourOfAKind:
            return ZQMauBinhLogic::getBiggestCardInGroupOfSameCardValueFromCards(cards, 4);
        case kFullHouse:
        case kThreeOfAKind:
            return ZQMauBinhLogic::getBiggestCardInGroupOfSameCardValueFromCards(cards, 3);
        case kTwoPair:
        case kPair:
            return ZQMauBinhLogic::getBiggestCardInGroupOfSameCardValueFromCards(cards, 2);
        default:
            return cards.empty() ? nullptr : cards.back();
    }
}

int compareRanks(int first, int second) {
    if (first == second) return 0;
    return first > second ? 1 : -1;
}

int compareFromTop(const ZQCardList& first, const ZQCardList& second) {
    const size_t length = std::min(first.size(), second.size());
    for (size_t i = 1; i <= length; ++i) {
        const int result = compareRanks(rankOf(first[first.size() - i]), rankOf(second[second.size() - i]));
        if (result != 0) return result;
    }
    return 0;
}

bool isAceLowStraight(const ZQCardList& cards) {
    const ValueCounts counts = countValues(cards);
    return counts.has(kRankAce) && counts.has(kRankTwo);
}

ZQCardList withoutValue(const ZQCardList& cards, const std::string& value) {
    ZQCardList rest;
    rest.reserve(cards.size());
    for (ZQCard* card : cards) {
        if (card->getValue() != value) rest.push_back(card);
    }
    return rest;
}

int compareSorted(const ZQCardList& first, const ZQCardList& second) {
    const int firstType = classify(first);
    const int secondType = classify(second);
    if (firstType != secondType) return firstType > secondType ? 1 : -1;
    switch (firstType) {
        case kStraightFlushTop:
        case kStraightFlushBottom:
            return 0;
        case kStraightFlush:
        case kFlush:
        case kHighCard:
            return compareFromTop(first, second);
        case kStraight: {
            const bool firstLow = isAceLowStraight(first);
            const bool secondLow = isAceLowStraight(second);
            if (firstLow || secondLow) return firstLow && secondLow ? 0 : (firstLow ? -1 : 1);
            return compareFromTop(first, second);
        }
        case kPair:
        case kTwoPair: {
            const ZQCard* firstCard = rankingCard(first, firstType);
            const ZQCard* secondCard = rankingCard(second, secondType);
            const int result = compareRanks(rankOf(firstCard), rankOf(secondCard));
            if (result != 0 || firstCard == nullptr || secondCard == nullptr) return result;
            return compareSorted(withoutValue(first, firstCard->getValue()),
                                 withoutValue(second, secondCard->getValue()));
        }
        default:
            return compareRanks(rankOf(rankingCard(first, firstType)), rankOf(rankingCard(second, secondType)));
    }
}

const std::map<std::string, float>* multiplierTableFor(const std::string& part) {
    if (part == ZQMauBinhLogic::TopPart) return &ZQMauBinhLogic::WinMultiplierForTopPart();
    if (part == ZQMauBinhLogic::MiddlePart) return &ZQMauBinhLogic::WinMultiplierForMiddlePart();
    if (part == ZQMauBinhLogic::BottomPart) return &ZQMauBinhLogic::WinMultiplierForBottomPart();
    return nullptr;
}

size_t partSize(const std::string& part) {
    return part == ZQMauBinhLogic::TopPart ? kTopSize : kLowerPartSize;
}

}  // namespace

bool sortByMauBinhValue(const ZQCard* first, const ZQCard* second) {
    return rankOf(first) < rankOf(second);
}

// ---- Tables -------------------------------------------------------------------------------------

std::vector<std::string> ZQMauBinhLogic::createMauBinhValuesInOrder() {
    return {"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
}

std::vector<std::string> ZQMauBinhLogic::createMauBinhTypeOrder() {
    return {TypeHighCard, TypePair, TypeTwoPair, TypeThreeOfAKind, TypeStraight, TypeFlush,
            TypeFullHouse, TypeFourOfAKind, TypeFourOfAces, TypeStraightFlush,
            TypeStraightFlushBottom, TypeStraightFlushTop};
}

std::map<std::string, float> ZQMauBinhLogic::createWinMultiplierForTopPart() {
    return {{TypeThreeOfAKind, 6.0f}};
}

// Four aces in the middle count as an ordinary hand (1), unlike four of a kind (8): the house rule
// pays four aces only in the bottom.
std::map<std::string, float> ZQMauBinhLogic::createWinMultiplierForMiddlePart() {
    return {{TypeFullHouse, 4.0f}, {TypeFourOfAKind, 8.0f}, {TypeStraightFlush, 20.0f},
            {TypeStraightFlushBottom, 20.0f}, {TypeStraightFlushTop, 20.0f}};
}

std::map<std::string, float> ZQMauBinhLogic::createWinMultiplierForBottomPart() {
    return {{TypeFourOfAces, 4.0f}, {TypeFourOfAKind, 4.0f}, {TypeStraightFlush, 10.0f},
            {TypeStraightFlushBottom, 10.0f}, {TypeStraightFlushTop, 10.0f}};
}

const std::vector<std::string>& ZQMauBinhLogic::valuesInOrder() {
    static const std::vector<std::string> values = createMauBinhValuesInOrder();
    return values;
}

const std::vector<std::string>& ZQMauBinhLogic::typeOrder() {
    static const std::vector<std::string> types = createMauBinhTypeOrder();
    return types;
}

const std::map<std::string, float>& ZQMauBinhLogic::WinMultiplierForTopPart() {
    static const std::map<std::string, float> table = createWinMultiplierForTopPart();
    return table;
}

const std::map<std::string, float>& ZQMauBinhLogic::WinMultiplierForMiddlePart() {
    static const std::map<std::string, float> table = createWinMultiplierForMiddlePart();
    return table;
}

const std::map<std::string, float>& ZQMauBinhLogic::WinMultiplierForBottomPart() {
    static const std::map<std::string, float> table = createWinMultiplierForBottomPart();
    return table;
}

// ---- Card lists ---------------------------------------------------------------------------------

int ZQMauBinhLogic::getValueAsIntFromCard(const ZQCard* card) { return rankOf(card); }

std::string ZQMauBinhLogic::nextValue(const std::string& value) {
    const int rank = rankOfValue(value);
    if (rank < 0 || rank == kRankAce) return "";
    return valuesInOrder()[static_cast<size_t>(rank + 1)];
}

ZQCardList ZQMauBinhLogic::sort(ZQCardList cards) {
    sortInPlace(cards);
    return cards;
}

bool ZQMauBinhLogic::contains(const ZQCardList& cards, const ZQCard* card) {
    if (card == nullptr) return false;
    for (const ZQCard* candidate : cards) {
        if (candidate == card || candidate->getCardString() == card->getCardString()) return true;
    }
    return false;
}

bool ZQMauBinhLogic::contains(const ZQMauBinhGroupList& groups, const ZQCardList& cards) {
    for (const ZQCardList& group : groups) {
        if (isEqual(group, cards)) return true;
    }
    return false;
}

bool ZQMauBinhLogic::containValue(const ZQCardList& cards, const std::string& value) {
    for (const ZQCard* card : cards) {
        if (card->getValue() == value) return true;
    }
    return false;
}

ZQCardList ZQMauBinhLogic::copy(const ZQCardList& cards) { return cards; }

bool ZQMauBinhLogic::isEqual(const ZQCardList& first, const ZQCardList& second) {
    if (first.size() != second.size()) return false;
    for (const ZQCard* card : first) {
        if (!contains(second, card)) return false;
    }
    return true;
}

ZQCardList ZQMauBinhLogic::getAllCardsWithValue(const ZQCardList& cards, const std::string& value) {
    ZQCardList result;
    for (ZQCard* card : cards) {
        if (card->getValue() == value) result.push_back(card);
    }
    return result;
}

ZQCardList ZQMauBinhLogic::removeCardsFromCards(ZQCardList cards, const ZQCardList& removed) {
    for (const ZQCard* card : removed) {
        for (auto it = cards.begin(); it != cards.end(); ++it) {
            if (*it == card) {
                cards.erase(it);
                break;
            }
        }
    }
    return cards;
}

// ---- Classification -----------------------------------------------------------------------------

bool ZQMauBinhLogic::isStraightFlushTop(const ZQCardList& cards) {
    const ValueCounts counts = countValues(cards);
    return isStraightFlush(cards) && counts.has(kRankAce) && counts.has(kRankKing);
}

bool ZQMauBinhLogic::isStraightFlushBottom(const ZQCardList& cards) {
    return isStraightFlush(cards) && isAceLowStraight(cards);
}

bool ZQMauBinhLogic::isStraightFlush(const ZQCardList& cards) { return isStraight(cards) && isFlush(cards); }

bool ZQMauBinhLogic::isFourAces(const ZQCardList& cards) { return countValues(cards).perBucket[kRankAce] == 4; }

bool ZQMauBinhLogic::isFullHouse(const ZQCardList& cards) {
    const ValueCounts counts = countValues(cards);
    return cards.size() == 5 && counts.valuesWithCount(3) > 0 && counts.valuesWithCount(2) > 0;
}

bool ZQMauBinhLogic::isFlush(const ZQCardList& cards) {
    if (cards.size() <= 3) return false;
    const std::string& suit = cards.front()->getSuit();
    for (const ZQCard* card : cards) {
        if (card->getSuit() != suit) return false;
    }
    return true;
}

bool ZQMauBinhLogic::isStraight(const ZQCardList& cards) { return isStraightFrom(cards, cards.size()); }

bool ZQMauBinhLogic::isTwoPair(const ZQCardList& cards) { return countValues(cards).valuesWithCount(2) == 2; }

bool ZQMauBinhLogic::isSameCards(const ZQCardList& cards, int count) {
    return countValues(cards).valuesWithCount(count) > 0;
}

std::string ZQMauBinhLogic::getTypeOfCards(const ZQCardList& cards) {
    return typeOrder()[static_cast<size_t>(classify(cards))];
}

int ZQMauBinhLogic::getTypeOrder(const std::string& type) {
    const auto& types = typeOrder();
    for (size_t i = 0; i < types.size(); ++i) {
        if (types[i] == type) return static_cast<int>(i);
    }
    return -1;
}

ZQCard* ZQMauBinhLogic::getBiggestCardInGroupOfSameCardValueFromCards(const ZQCardList& cards, int count) {
    std::array<int, 14> running{};
    ZQCard* result = nullptr;
    for (ZQCard* card : cards) {
        if (++running[static_cast<size_t>(bucketOf(card))] == count) result = card;
    }
    return result;
}

ZQCard* ZQMauBinhLogic::getBiggestCardInTypeForCards(const ZQCardList& cards, const std::string& type) {
    const int order = getTypeOrder(type);
    return rankingCard(cards, order < 0 ? kHighCard : order);
}

int ZQMauBinhLogic::getCompareBetweenCards(ZQCardList first, ZQCardList second) {
    sortInPlace(first);
    sortInPlace(second);
    return compareSorted(first, second);
}

// ---- Multipliers, strongest group, validity -----------------------------------------------------

float ZQMauBinhLogic::getMultiplierOfCardsFromType(const std::string& type, const std::string& part) {
    const auto* table = multiplierTableFor(part);
    if (table == nullptr) return 0.0f;
    const auto it = table->find(type);
    return it == table->end() ? 1.0f : it->second;
}

float ZQMauBinhLogic::getMultiplierOfCards(const ZQCardList& cards, const std::string& part) {
    return getMultiplierOfCardsFromType(getTypeOfCards(cards), part);
}

float ZQMauBinhLogic::getMultiplierBetweenCards(ZQCardList first, ZQCardList second, const std::string& part) {
    sortInPlace(first);
    sortInPlace(second);
    const int result = compareSorted(first, second);
    if (result > 0) return getMultiplierOfCards(first, part);
    if (result < 0) return -getMultiplierOfCards(second, part);
    return 0.0f;
}

ZQCardList ZQMauBinhLogic::getBiggestGroupInGroup(const ZQMauBinhGroupList& groups, const std::string& part) {
    if (groups.empty()) return {};
    // Every multiplier of a known part is at least 1, so "beats with a positive multiplier" is the
    // comparison alone; an unknown part pays 0 and no later group ever replaces the first.
    if (multiplierTableFor(part) == nullptr) return groups.front();
    size_t kept = 0;
    ZQCardList keptSorted = sort(groups.front());
    ZQCardList candidate;
    for (size_t i = 1; i < groups.size(); ++i) {
        candidate.assign(groups[i].begin(), groups[i].end());
        sortInPlace(candidate);
        if (compareSorted(candidate, keptSorted) > 0) {
            kept = i;
            keptSorted.swap(candidate);
        }
    }
    return groups[kept];
}

bool ZQMauBinhLogic::isValid(const ZQMauBinhCardsData& cardsData) {
    if (cardsData.size() != 3) return false;
    int highestOrder = 0;
    ZQCardList previous;
    for (const char* part : {TopPart, MiddlePart, BottomPart}) {
        const auto it = cardsData.find(part);
        if (it == cardsData.end()) return false;
        ZQCardList cards = sort(it->second);
        const int order = classify(cards);
        if (order > highestOrder) {
            highestOrder = order;
        } else if (order == highestOrder) {
            if (!previous.empty() && compareSorted(previous, cards) == 1) return false;
        } else {
            return false;
        }
        if (cards.size() != partSize(part)) return false;
        previous = std::move(cards);
    }
    return true;
}

// ---- Texts and colours --------------------------------------------------------------------------

std::string ZQMauBinhLogic::translateTypeOfCards(const std::string& type) {
    static const std::pair<const char*, const char*> texts[] = {
        {TypeHighCard, "MẬU THẦU"},
        {TypePair, "ĐÔI"},
        {TypeTwoPair, "THÚ"},
        {TypeThreeOfAKind, "SÁM CÔ"},
        {TypeStraight, "SẢNH"},
        {TypeFlush, "THÙNG"},
        {TypeFullHouse, "CÙ LŨ"},
        {TypeFourOfAKind, "TỨ QUÝ"},
        {TypeFourOfAces, "TỨ QUÝ"},
        {TypeStraightFlush, "THÙNG PHÁ SẢNH"},
        {TypeStraightFlushBottom, "THÙNG PHÁ SẢNH"},
        {TypeStraightFlushTop, "THÙNG PHÁ SẢNH"},
        {TypeThreeOfAces, "SÁM CÔ"},
    };
    for (const auto& [name, text] : texts) {
        if (type == name) return text;
    }
    return "";
}

engine::Color4B ZQMauBinhLogic::getColorForTypeOfCards(const std::string& type, const std::string& part) {
    return getMultiplierOfCardsFromType(type, part) > 1.0f ? kMultipliedColor : kPlainColor;
}

std::string ZQMauBinhLogic::translateWhiteWinType(const std::string& type) {
    static const std::pair<const char*, const char*> texts[] = {
        {"dragon_rolling_straight", "Rồng cuốn"},
        {"dragon_straight", "Sảnh rồng"},
        {"same_color", "Đồng màu"},
        {"12_same_color", "12 lá cùng màu"},
        {"6_pair", "Lục phế bôn"},
        {"4_three_of_a_kind", "Bốn sám cô"},
        {"5_pair_1_three_of_a_kind", "5 đôi 1 sám"},
        {"3_flush", "3 cái thùng"},
        {"5_pair_streak", "Năm đôi thông"},
        {"3_of_a_kind_only", "Sám giải tán"},
        {"3_straight", "3 cái sảnh"},
    };
    for (const auto& [name, text] : texts) {
        if (type == name) return text;
    }
    return "";
}

// ---- Automatic arrangement ----------------------------------------------------------------------

ZQMauBinhGroupList ZQMauBinhLogic::getAllSubsetWithLength(const ZQCardList& cards, int size) {
    ZQMauBinhGroupList subsets;
    if (size <= 0 || cards.size() < static_cast<size_t>(size)) return subsets;
    if (size == 1) {
        for (ZQCard* card : cards) subsets.push_back({card});
        return subsets;
    }
    // Each card once (a repeated card would only repeat combinations), then every combination in
    // lexicographic order of positions, each listing its cards in list order.
    ZQCardList distinct;
    for (ZQCard* card : cards) {
        if (!contains(distinct, card)) distinct.push_back(card);
    }
    const size_t n = distinct.size();
    const size_t k = static_cast<size_t>(size);
    if (n < k) return subsets;
    std::vector<size_t> index(k);
    for (size_t i = 0; i < k; ++i) index[i] = i;
    while (true) {
        ZQCardList subset(k);
        for (size_t i = 0; i < k; ++i) subset[i] = distinct[index[i]];
        subsets.push_back(std::move(subset));
        size_t i = k;
        while (i > 0 && index[i - 1] == n - k + (i - 1)) --i;
        if (i == 0) break;
        ++index[i - 1];
        for (size_t j = i; j < k; ++j) index[j] = index[j - 1] + 1;
    }
    return subsets;
}

ZQMauBinhCalculateResult* ZQMauBinhLogic::putBiggestGroupToCorrectPartBigToSmall(ZQMauBinhCalculateResult* result) {
    ZQCardList remaining = sort(result->getCards());
    ZQMauBinhCardsData cardsData = result->getCardsData();
    ZQCardList& top = cardsData[TopPart];
    ZQCardList& middle = cardsData[MiddlePart];
    ZQCardList& bottom = cardsData[BottomPart];

    ZQCardList placed;
    ZQCardList* target = nullptr;
    if (bottom.empty() || middle.empty()) {
        const ZQMauBinhCardGroups groups(remaining);
        if (!groups.getAllGroups().empty()) {
            // The first kind is the strongest kind of group that the remaining cards form.
            target = bottom.empty() ? &bottom : &middle;
            placed = getBiggestGroupInGroup(*groups.getAllGroups().front(), bottom.empty() ? BottomPart : MiddlePart);
        }
    } else if (top.empty()) {
        // Only the threes and pairs can place cards now: the other groups need not be built.
        const auto values = ZQMauBinhCardGroups::getGroupsOfSameValueCards(remaining);
        ZQMauBinhGroupList groups = ZQMauBinhCardGroups::getGroupsOfSameCardsWithSpecificLength(values, 3);
        if (groups.empty()) groups = ZQMauBinhCardGroups::getGroupsOfSameCardsWithSpecificLength(values, 2);
        if (!groups.empty()) {
            target = &top;
            placed = getBiggestGroupInGroup(groups, TopPart);
        }
    }
    if (target == nullptr && !remaining.empty()) {
        if (bottom.size() < kLowerPartSize) target = &bottom;
        else if (middle.size() < kLowerPartSize) target = &middle;
        else if (top.size() < kTopSize) target = &top;
        if (target != nullptr) placed = {remaining.back()};
    }
    if (target != nullptr) {
        target->insert(target->end(), placed.begin(), placed.end());
        remaining = removeCardsFromCards(std::move(remaining), placed);
    }
    result->setCards(std::move(remaining));
    result->setCardsData(std::move(cardsData));
    return result;
}

ZQMauBinhCardsData ZQMauBinhLogic::calculateCardsDataBigToSmall(ZQCardList cards) {
    ZQMauBinhCalculateResult result;
    result.setCards(std::move(cards));
    while (!result.getCards().empty()) {
        const size_t before = result.getCards().size();
        putBiggestGroupToCorrectPartBigToSmall(&result);
        if (result.getCards().size() == before) break;
    }
    ZQMauBinhCardsData cardsData = result.getCardsData();
    for (const char* part : {TopPart, MiddlePart, BottomPart}) cardsData[part] = sort(cardsData[part]);
    return cardsData;
}

ZQMauBinhCardsData ZQMauBinhLogic::calculateCardsDataOrder(ZQCardList cards) {
    ZQMauBinhCardsData cardsData;
    size_t next = 0;
    for (const char* part : {TopPart, MiddlePart, BottomPart}) {
        ZQCardList& target = cardsData[part];
        for (size_t taken = 0; taken < partSize(part) && next < cards.size(); ++taken) {
            target.push_back(cards[next++]);
        }
        target = sort(std::move(target));
    }
    return cardsData;
}
