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

ZQMauBinhCardRows::Shape ZQMauBinhCardRows::shape() const {
    const Row* rows = data();
    return shapeOf(size_, [rows](std::size_t i) { return rows[i].rank; },
                   [rows](std::size_t i) { return rows[i].suit == rows[0].suit; });
}

ZQMauBinhCardRows::Type ZQMauBinhCardRows::classify() const { return typeOf(shape(), size_); }

ZQMauBinhCardRows::Type ZQMauBinhCardRows::classify(const ZQCardList& cards) {
    // The cards' numbers first, in a loop of their own: the pass over them then runs in registers.
    const std::size_t size = cards.size();
    std::array<int8_t, kInline> ranks;
    std::array<int8_t, kInline> suits;
    bool deckSuits = size <= kInline;
    for (std::size_t i = 0; i < size && deckSuits; ++i) {
        ranks[i] = static_cast<int8_t>(rankOf(cards[i]));
        suits[i] = static_cast<int8_t>(cards[i] ? cards[i]->getSuitIndex() : -1);
        deckSuits = suits[i] >= 0;
    }
    if (!deckSuits) return ZQMauBinhCardRows(cards).classify();  // texts to compare, or a long list
    return typeOf(shapeOf(size, [&](std::size_t i) { return ranks[i]; },
                          [&](std::size_t i) { return suits[i] == suits[0]; }),
                  size);
}

ZQMauBinhCardRows::Type ZQMauBinhCardRows::typeOf(const Shape& s, std::size_t size) {
    if (s.straight && s.flush) {
        if (s.has(kRankAce) && s.has(kRankKing)) return kStraightFlushTop;
        if (s.has(kRankAce) && s.has(kRankTwo)) return kStraightFlushBottom;
        return kStraightFlush;
    }
    const int fours = s.valuesWithCount(4);
    const int threes = s.valuesWithCount(3);
    const int pairs = s.valuesWithCount(2);
    if ((s.atLeast[3] & ~s.atLeast[4]) >> kRankAce & 1) return kFourAces;
    if (fours > 0) return kFourOfAKind;
    if (size == 5 && threes > 0 && pairs > 0) return kFullHouse;
    if (s.flush) return kFlush;
    if (s.straight) return kStraight;
    if (threes > 0) return kThreeOfAKind;
    if (pairs == 2) return kTwoPair;
    if (pairs > 0) return kPair;
    return kHighCard;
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
