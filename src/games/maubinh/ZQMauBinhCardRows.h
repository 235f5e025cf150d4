#pragma once

#include "cards/ZQCard.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// A list of cards as the Mậu Binh rules read them: each card's rank (0 for "2" … 12 for the ace,
// -1 for a value that is no rank), and small numbers that stand for its value and suit texts (equal
// texts, equal numbers; within one list, or within one hand for the rows the arranger makes). The
// rules classify and compare these rows without touching the cards or allocating; a list longer
// than a hand keeps its rows on the heap.
class ZQMauBinhCardRows {
public:
    // The ranked hand types, weakest first (the order of ZQMauBinhLogic::typeOrder()).
    enum Type {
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

    static constexpr int kRankTwo = 0;
    static constexpr int kRankKing = 11;
    static constexpr int kRankAce = 12;
    // The cards whose value is no rank (the blank card) are counted together in one extra bucket.
    static constexpr int kUnrankedBucket = 13;

    struct Row {
        int8_t rank;
        uint8_t value;
        uint8_t suit;
    };

    ZQMauBinhCardRows() = default;
    // The rows of the cards in their order; no card may be null.
    explicit ZQMauBinhCardRows(const ZQCardList& cards);

    // The rank of a value text ("2" … "10", "j", "q", "k", "a"), or -1.
    static int rankOfValue(const std::string& value) { return rankOfDeckIndex(ZQCard::valueIndexOf(value)); }
    // The rank of a card's value (-1 for none and for no card), from its place in the deck's order.
    static int rankOf(const ZQCard* card) { return rankOfDeckIndex(card ? card->getValueIndex() : -1); }
    static constexpr int rankOfDeckIndex(int deckIndex) {  // the deck runs 3 … a, 2
        return deckIndex < 0 ? -1 : (deckIndex == 12 ? 0 : deckIndex + 1);
    }
    // Orders the cards by rank, stably and without the allocation of std::stable_sort on these short
    // lists (insertion sort).
    template <class Iterator>
    static void sortByRank(Iterator first, Iterator last) {
        if (first == last) return;
        for (Iterator i = first + 1; i != last; ++i) {
            ZQCard* card = *i;
            const int rank = rankOf(card);
            Iterator j = i;
            for (; j != first && rankOf(*(j - 1)) > rank; --j) *j = *(j - 1);
            *j = card;
        }
    }
    static bool sameSuit(const ZQCard* first, const ZQCard* second) {
        const int suit = first->getSuitIndex();
        return suit >= 0 && second->getSuitIndex() >= 0 ? suit == second->getSuitIndex()
                                                        : first->getSuit() == second->getSuit();
    }

    // What the type of a list is made of, read in one pass over the cards.
    struct Shape {
        bool straight = false;
        bool flush = false;
        // How many cards of each rank, four bits each at 4 × bucketOf(rank).
        uint64_t counts = 0;

        static constexpr uint64_t kOnes = 0x11111111111111;  // a 1 in each of the 14 counts
        // The cards that are no rank (-1) are counted together below the two.
        static constexpr int bucketOf(int rank) { return rank + 1; }
        static constexpr uint64_t oneOf(int rank) { return uint64_t{1} << 4 * bucketOf(rank); }
        bool has(int rank) const { return counts >> 4 * bucketOf(rank) & 0xf; }
        // The ranks held exactly `count` times (1 … 4): the top bit of each such count's four.
        uint64_t heldExactly(int count) const {
            const uint64_t differences = counts ^ (kOnes * static_cast<uint64_t>(count));
            const uint64_t nonZero = ((differences & kOnes * 7) + kOnes * 7) | differences;
            return ~nonZero & kOnes * 8;
        }
        int valuesWithCount(int count) const {
            // The top bits moved to the bottom of each four and summed into the last four.
            return static_cast<int>((heldExactly(count) >> 3) * kOnes >> 52 & 0xf);
        }
        // For lists of up to 15 cards of a rank.
        void add(int rank) { counts += oneOf(rank); }
        // For lists of any length: a count stops at 8, which tells 0 … 4 apart as well.
        void addUpToEight(int rank) {
            if ((counts >> (4 * bucketOf(rank) + 3) & 1) == 0) add(rank);
        }
    };

    // The shape of `size` cards given the rank of each and whether each has the first card's suit.
    template <typename RankAt, typename SameSuitAsFirst>
    static Shape shapeOf(std::size_t size, RankAt&& rankAt, SameSuitAsFirst&& sameSuitAsFirst);
    // The type of cards ordered by ZQMauBinhLogic::sort, read from the cards themselves.
    static Type classify(const ZQCardList& cards);

    void push(Row row) {
        if (size_ < kInline && spill_.empty()) {
            inline_[size_++] = row;
        } else {
            spill(row);
        }
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Row& operator[](std::size_t i) const { return data()[i]; }

    // Stable, by rank: the order of ZQMauBinhLogic::sort.
    void sortByRank();
    Shape shape() const;
    // The type of rows ordered by sortByRank().
    Type classify() const;
    // 1 when the first beats the second, -1 when it loses, 0 for a tie; both ordered by sortByRank().
    static int compareSorted(const ZQMauBinhCardRows& first, const ZQMauBinhCardRows& second);

private:
    static constexpr std::size_t kInline = 13;

    static Type typeOf(const Shape& shape, std::size_t size);
    static constexpr Type groupsTypeOf(int pairs, bool threes, bool fours, bool fourAces, bool fiveCards);
    // Whether cards in ascending order of rank, of this shape, make a straight.
    static bool isRunOfAscending(const Shape& shape);

    void spill(Row row);
    const Row* data() const { return spill_.empty() ? inline_.data() : spill_.data(); }
    Row* data() { return spill_.empty() ? inline_.data() : spill_.data(); }
    ZQMauBinhCardRows without(uint8_t value) const;
    // The index of the card at which some bucket first holds `count` cards, the last such; or -1.
    int lastIndexReachingCount(int count) const;
    int rankingIndex(Type type) const;
    int compareFromTop(const ZQMauBinhCardRows& other) const;
    bool hasAceAndTwo() const;

    std::array<Row, kInline> inline_;
    std::vector<Row> spill_;
    std::size_t size_ = 0;
};

template <typename RankAt, typename SameSuitAsFirst>
ZQMauBinhCardRows::Shape ZQMauBinhCardRows::shapeOf(std::size_t size, RankAt&& rankAt, SameSuitAsFirst&& sameSuitAsFirst) {
    Shape shape;
    bool oneSuit = true;
    std::size_t consecutive = size > 0 ? 1 : 0;  // how many cards from the first run up by one
    std::size_t trailingAces = 0;
    int firstRank = -1;
    int previousRank = -1;
    for (std::size_t i = 0; i < size; ++i) {
        const int rank = rankAt(i);
        shape.addUpToEight(rank);
        if (i == 0) {
            firstRank = rank;
        } else {
            // Without branches: the hands a player holds make these unpredictable.
            oneSuit &= sameSuitAsFirst(i);
            consecutive += static_cast<std::size_t>((consecutive == i) & (rank == previousRank + 1));
        }
        trailingAces = rank == kRankAce ? trailingAces + 1 : 0;
        previousRank = rank;
    }
    // Aces at the end of a list that starts with a two are the low ace of A-2-3-4-5: the run
    // before them must be four long at least.
    std::size_t length = size;
    if (firstRank == kRankTwo) length -= trailingAces;
    shape.straight = length > 3 && consecutive >= length;
    shape.flush = size > 3 && oneSuit;
    return shape;
}
