#include "games/maubinh/ZQMauBinhCardRows.h"

#include <algorithm>
#include <string>

namespace {

using Row = ZQMauBinhCardRows::Row;

constexpr int kUnrankedBucket = ZQMauBinhCardRows::kUnrankedBucket;
constexpr uint8_t kFirstOtherValue = 13;
constexpr uint8_t kFirstOtherSuit = 4;

int bucketOf(const Row& row) { return row.rank < 0 ? kUnrankedBucket : row.rank; }

// Numbers for texts that are no rank or suit, the same for equal texts within one list.
class TextNumbers {
public:
    explicit TextNumbers(uint8_t first) : first_(first) {}
    uint8_t numberOf(const std::string& text) {
        auto it = std::find_if(seen_.begin(), seen_.end(), [&](const std::string* s) { return *s == text; });
        if (it == seen_.end()) it = seen_.insert(seen_.end(), &text);
        return static_cast<uint8_t>(std::min<std::size_t>(first_ + static_cast<std::size_t>(it - seen_.begin()), 255));
    }

private:
    uint8_t first_;
    std::vector<const std::string*> seen_;
};

// rankOf as a table of a card's value index (-1 … 12): the ranks in a hand are random, and a
// branch on them would be mispredicted.
int rankOfCard(const ZQCard& card) {
    static constexpr auto kRanks = [] {
        std::array<int8_t, 256> ranks{};
        for (int8_t& rank : ranks) rank = -1;
        for (int index = 0; index <= 12; ++index) {
            ranks[static_cast<uint8_t>(index)] = static_cast<int8_t>(ZQMauBinhCardRows::rankOfDeckIndex(index));
        }
        return ranks;
    }();
    return kRanks[static_cast<uint8_t>(card.getValueIndex())];
}

// Out of line, so that the pass over the cards keeps its numbers in registers.
[[gnu::noinline]] ZQMauBinhCardRows::Type classifyAsRows(const ZQCardList& cards) {
    return ZQMauBinhCardRows(cards).classify();
}

int compareRanks(int first, int second) {
    if (first == second) return 0;
    return first > second ? 1 : -1;
}

}  // namespace

ZQMauBinhCardRows::ZQMauBinhCardRows(const ZQCardList& cards) {
    TextNumbers otherValues(kFirstOtherValue);
    TextNumbers otherSuits(kFirstOtherSuit);
    for (const ZQCard* card : cards) {
        if (card == nullptr) {
            push({-1, 255, 255});
            continue;
        }
        const int rank = rankOf(card);
        const int suit = card->getSuitIndex();
        push({static_cast<int8_t>(rank), rank >= 0 ? static_cast<uint8_t>(rank) : otherValues.numberOf(card->getValue()),
              suit >= 0 ? static_cast<uint8_t>(suit) : otherSuits.numberOf(card->getSuit())});
    }
}

void ZQMauBinhCardRows::spill(Row row) {
    if (spill_.empty()) spill_.assign(inline_.begin(), inline_.begin() + static_cast<std::ptrdiff_t>(size_));
    spill_.push_back(row);
    ++size_;
}

void ZQMauBinhCardRows::sortByRank() {
    Row* rows = data();
    for (std::size_t i = 1; i < size_; ++i) {
        const Row row = rows[i];
        std::size_t j = i;
        while (j > 0 && rows[j - 1].rank > row.rank) {
            rows[j] = rows[j - 1];
            --j;
        }
        rows[j] = row;
    }
}

// Ranks up by one, each held once, four or more of them. A two at the bottom lets the aces at the
// top stand for the low ace of A-2-3-4-5, outside the run.
bool ZQMauBinhCardRows::isRunOfAscending(const Shape& s) {
    const bool twoAtBottom = !s.has(-1) && s.has(kRankTwo);
    const uint64_t counted = s.counts & ~(twoAtBottom ? Shape::oneOf(kRankAce) * 0xf : 0);
    const bool eachOnce = (counted & Shape::kOnes * 0xe) == 0;
    // With each count 0 or 1, filling every four that holds a 1 makes the run a run of bits.
    const uint64_t run = counted * 0xf;
    const uint64_t lowest = run & (0 - run);
    const bool unbroken = ((run + lowest) & run) == 0;
    return eachOnce & (lowest != 0) & unbroken & ((run & lowest << 15) != 0);
}

// The type that the groups of equal ranks make, weakest first in the order the rules try them.
constexpr ZQMauBinhCardRows::Type ZQMauBinhCardRows::groupsTypeOf(int pairs, bool threes, bool fours, bool fourAces,
                                                                 bool fiveCards) {
    if (fourAces) return kFourAces;
    if (fours) return kFourOfAKind;
    if (fiveCards && threes && pairs > 0) return kFullHouse;
    if (threes) return kThreeOfAKind;
    if (pairs == 2) return kTwoPair;
    if (pairs > 0) return kPair;
    return kHighCard;
}

// The types are numbered weakest first: a straight or a flush replaces a weaker type of groups, a
// straight flush every other. The groups' type is looked up: a branch on the cards is mispredicted.
inline ZQMauBinhCardRows::Type ZQMauBinhCardRows::typeOf(const Shape& s, std::size_t size) {
    static constexpr auto kGroupsTypes = [] {
        std::array<uint8_t, 256> types{};
        for (int key = 0; key < 256; ++key) {
            types[static_cast<std::size_t>(key)] =
                groupsTypeOf(key & 15, key >> 4 & 1, key >> 5 & 1, key >> 6 & 1, key >> 7 & 1);
        }
        return types;
    }();
    const uint64_t fours = s.heldExactly(4);
    const bool fourAces = fours >> (4 * Shape::bucketOf(kRankAce) + 3) & 1;
    const int key = s.valuesWithCount(2) | int{s.heldExactly(3) != 0} << 4 | int{fours != 0} << 5 |
                    int{fourAces} << 6 | int{size == 5} << 7;
    int type = kGroupsTypes[static_cast<std::size_t>(key)];
    type = std::max(type, s.straight ? int{kStraight} : 0);
    type = std::max(type, s.flush ? int{kFlush} : 0);
    if (s.straight && s.flush) {
        if (s.has(kRankAce) && s.has(kRankKing)) return kStraightFlushTop;
        if (s.has(kRankAce) && s.has(kRankTwo)) return kStraightFlushBottom;
        return kStraightFlush;
    }
    return static_cast<Type>(type);
}

ZQMauBinhCardRows::Shape ZQMauBinhCardRows::shape() const {
    const Row* rows = data();
    return shapeOf(size_, [rows](std::size_t i) { return rows[i].rank; },
                   [rows](std::size_t i) { return rows[i].suit == rows[0].suit; });
}

ZQMauBinhCardRows::Type ZQMauBinhCardRows::classify() const { return typeOf(shape(), size_); }

ZQMauBinhCardRows::Type ZQMauBinhCardRows::classify(const ZQCardList& cards) {
    // One pass over the cards, every number kept in registers. A list that is out of order, holds
    // a missing card, starts with a card of another suit text (such a card later only makes the
    // list no flush) or is longer than a hand takes the rows' way.
    const std::size_t size = cards.size();
    if (size == 0 || size > kInline || cards[0] == nullptr || cards[0]->getSuitIndex() < 0) {
        return classifyAsRows(cards);
    }
    const int firstSuit = cards[0]->getSuitIndex();
    Shape shape;
    bool ascending = true;
    bool oneSuit = true;
    int previousRank = -1;
    for (const ZQCard* card : cards) {
        if (card == nullptr) return classifyAsRows(cards);
        const int rank = rankOfCard(*card);
        shape.add(rank);
        ascending &= rank >= previousRank;
        oneSuit &= card->getSuitIndex() == firstSuit;
        previousRank = rank;
    }
    if (!ascending) return classifyAsRows(cards);
    shape.straight = isRunOfAscending(shape);
    shape.flush = size > 3 && oneSuit;
    return typeOf(shape, size);
}

ZQMauBinhCardRows ZQMauBinhCardRows::without(uint8_t value) const {
    ZQMauBinhCardRows rest;
    for (std::size_t i = 0; i < size_; ++i) {
        if ((*this)[i].value != value) rest.push((*this)[i]);
    }
    return rest;
}

int ZQMauBinhCardRows::lastIndexReachingCount(int count) const {
    std::array<int, 14> running{};
    int result = -1;
    for (std::size_t i = 0; i < size_; ++i) {
        if (++running[static_cast<std::size_t>(bucketOf((*this)[i]))] == count) result = static_cast<int>(i);
    }
    return result;
}

bool ZQMauBinhCardRows::hasAceAndTwo() const {
    bool ace = false;
    bool two = false;
    for (std::size_t i = 0; i < size_; ++i) {
        ace = ace || (*this)[i].rank == kRankAce;
        two = two || (*this)[i].rank == kRankTwo;
    }
    return ace && two;
}

// The card that decides between two hands of this type.
int ZQMauBinhCardRows::rankingIndex(Type type) const {
    const int last = static_cast<int>(size_) - 1;
    switch (type) {
        case kStraightFlushBottom:
            return size_ >= 2 ? last - 1 : -1;
        case kStraight:
            if (hasAceAndTwo()) return size_ >= 2 ? last - 1 : -1;
            return last;
        case kFourAces:
        case kFourOfAKind:
            return lastIndexReachingCount(4);
        case kFullHouse:
        case kThreeOfAKind:
            return lastIndexReachingCount(3);
        case kTwoPair:
        case kPair:
            return lastIndexReachingCount(2);
        default:
            return last;
    }
}

int ZQMauBinhCardRows::compareFromTop(const ZQMauBinhCardRows& other) const {
    const std::size_t length = std::min(size_, other.size_);
    for (std::size_t i = 1; i <= length; ++i) {
        const int result = compareRanks((*this)[size_ - i].rank, other[other.size_ - i].rank);
        if (result != 0) return result;
    }
    return 0;
}

int ZQMauBinhCardRows::compareSorted(const ZQMauBinhCardRows& first, const ZQMauBinhCardRows& second) {
    const Type firstType = first.classify();
    const Type secondType = second.classify();
    if (firstType != secondType) return firstType > secondType ? 1 : -1;
    switch (firstType) {
        case kStraightFlushTop:
        case kStraightFlushBottom:
            return 0;
        case kStraightFlush:
        case kFlush:
        case kHighCard:
            return first.compareFromTop(second);
        case kStraight: {
            const bool firstLow = first.hasAceAndTwo();
            const bool secondLow = second.hasAceAndTwo();
            if (firstLow || secondLow) return firstLow && secondLow ? 0 : (firstLow ? -1 : 1);
            return first.compareFromTop(second);
        }
        case kPair:
        case kTwoPair: {
            const int firstIndex = first.rankingIndex(firstType);
            const int secondIndex = second.rankingIndex(secondType);
            if (firstIndex < 0 || secondIndex < 0) return compareRanks(firstIndex < 0 ? -1 : first[firstIndex].rank,
                                                                       secondIndex < 0 ? -1 : second[secondIndex].rank);
            const int result = compareRanks(first[firstIndex].rank, second[secondIndex].rank);
            if (result != 0) return result;
            // The same pair: the rest decides.
            return compareSorted(first.without(first[firstIndex].value), second.without(second[secondIndex].value));
        }
        default: {
            const int firstIndex = first.rankingIndex(firstType);
            const int secondIndex = second.rankingIndex(secondType);
            return compareRanks(firstIndex < 0 ? -1 : first[firstIndex].rank, secondIndex < 0 ? -1 : second[secondIndex].rank);
        }
    }
}
