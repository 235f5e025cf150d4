#pragma once

#include "cards/ZQCard.h"
#include "games/maubinh/ZQMauBinhCardRows.h"

#include <array>
#include <cstddef>
#include <cstdint>

// A hand ordered by rank (stably, as ZQMauBinhLogic::sort orders it) for the automatic arrangement:
// each card is a position, a set of cards a bit mask of positions, and the groups the cards form are
// visited one by one instead of being collected, in the order of ZQMauBinhCardGroups' lists. Value
// and suit texts are numbered in byte order, the order of those lists' maps. A hand holds at most
// kMaxCards cards (a Mậu Binh hand has 13); the cards past that are left out.
class ZQMauBinhHand {
public:
    static constexpr std::size_t kMaxCards = 64;
    static constexpr std::size_t kMaxGroup = 5;
    using Mask = uint64_t;

    // Positions of the hand in the order the group lists them.
    struct Group {
        std::array<uint8_t, kMaxGroup> positions{};
        uint8_t size = 0;
        void push(std::size_t position) { positions[size++] = static_cast<uint8_t>(position); }
    };

    explicit ZQMauBinhHand(const ZQCardList& cards);

    std::size_t size() const { return size_; }
    ZQCard* card(std::size_t position) const { return cards_[position]; }
    Mask all() const { return size_ == kMaxCards ? ~Mask(0) : (Mask(1) << size_) - 1; }
    // The group's cards, ordered by rank.
    ZQMauBinhCardRows sortedRows(const Group& group) const;
    ZQCardList cardsOf(const Group& group) const;
    // The first position among `remaining` holding the same card object as `position`.
    std::size_t firstSameCard(Mask remaining, std::size_t position) const;

    // Each combination of `count` cards of one value (values in byte order; a card repeated in the
    // hand counts once), each in position order.
    template <typename Visit>
    void forEachSameValue(Mask remaining, std::size_t count, Visit&& visit) const;
    // A group of `headCount` cards of one value followed by a pair of another value.
    template <typename Visit>
    void forEachWithAnotherPair(Mask remaining, std::size_t headCount, Visit&& visit) const;
    // For each suit (byte order) with five or more cards, its five highest.
    template <typename Visit>
    void forEachFlush(Mask remaining, Visit&& visit) const;
    // For each card in position order, every run of five that it begins (the ace begins A-2-3-4-5):
    // first the run of each next value's first card, then the other cards of those values.
    template <typename Visit>
    void forEachStraight(Mask remaining, Visit&& visit) const;
    template <typename Visit>
    void forEachStraightFlush(Mask remaining, Visit&& visit) const;

    // Every combination of k of 0 … n-1 in lexicographic order; `visit` gets the k indexes, which
    // live in `index` (room for k).
    template <typename Visit>
    static void forEachCombination(std::size_t n, std::size_t k, std::size_t* index, Visit&& visit);

private:
    using Row = ZQMauBinhCardRows::Row;

    void numberValues();
    void numberSuits();
    // The positions of `value` among `remaining`, a repeated card once; their count.
    std::size_t distinctOfValue(Mask remaining, std::size_t value, std::array<uint8_t, kMaxCards>& out) const;
    bool oneSuit(const Group& group) const;

    std::array<ZQCard*, kMaxCards> cards_{};
    std::array<Row, kMaxCards> rows_{};
    // The first position whose card has the same card text: a card repeated in the hand.
    std::array<uint8_t, kMaxCards> identity_{};
    std::array<Mask, kMaxCards> valueMasks_{};
    std::array<Mask, kMaxCards> suitMasks_{};
    // Positions of each rank; a ranked value's text is that of its rank.
    std::array<Mask, 13> rankMasks_{};
    std::size_t size_ = 0;
    std::size_t valueCount_ = 0;
    std::size_t suitCount_ = 0;
};

template <typename Visit>
void ZQMauBinhHand::forEachCombination(std::size_t n, std::size_t k, std::size_t* index, Visit&& visit) {
    if (k == 0 || k > n) return;
    for (std::size_t i = 0; i < k; ++i) index[i] = i;
    while (true) {
        visit(static_cast<const std::size_t*>(index));
        std::size_t i = k;
        while (i > 0 && index[i - 1] == n - k + (i - 1)) --i;
        if (i == 0) return;
        ++index[i - 1];
        for (std::size_t j = i; j < k; ++j) index[j] = index[j - 1] + 1;
    }
}

template <typename Visit>
void ZQMauBinhHand::forEachSameValue(Mask remaining, std::size_t count, Visit&& visit) const {
    if (count > kMaxGroup) return;
    std::array<uint8_t, kMaxCards> distinct{};
    std::array<std::size_t, kMaxGroup> index{};
    for (std::size_t value = 0; value < valueCount_; ++value) {
        const std::size_t n = distinctOfValue(remaining, value, distinct);
        forEachCombination(n, count, index.data(), [&](const std::size_t* chosen) {
            Group group;
            for (std::size_t i = 0; i < count; ++i) group.push(distinct[chosen[i]]);
            visit(group);
        });
    }
}

template <typename Visit>
void ZQMauBinhHand::forEachWithAnotherPair(Mask remaining, std::size_t headCount, Visit&& visit) const {
    forEachSameValue(remaining, headCount, [&](const Group& head) {
        const uint8_t headValue = rows_[head.positions[0]].value;
        forEachSameValue(remaining, 2, [&](const Group& pair) {
            if (rows_[pair.positions[0]].value == headValue) return;
            Group group = head;
            group.push(pair.positions[0]);
            group.push(pair.positions[1]);
            visit(group);
        });
    });
}

template <typename Visit>
void ZQMauBinhHand::forEachFlush(Mask remaining, Visit&& visit) const {
    for (std::size_t suit = 0; suit < suitCount_; ++suit) {
        Mask suited = suitMasks_[suit] & remaining;
        std::size_t count = static_cast<std::size_t>(__builtin_popcountll(suited));
        if (count < kMaxGroup) continue;
        for (; count > kMaxGroup; --count) suited &= suited - 1;  // drop the lowest
        Group group;
        for (; suited; suited &= suited - 1) group.push(static_cast<std::size_t>(__builtin_ctzll(suited)));
        visit(group);
    }
}

template <typename Visit>
void ZQMauBinhHand::forEachStraight(Mask remaining, Visit&& visit) const {
    constexpr std::size_t kRun = kMaxGroup;
    for (Mask starts = remaining; starts; starts &= starts - 1) {
        const std::size_t start = static_cast<std::size_t>(__builtin_ctzll(starts));
        const int rank = rows_[start].rank;
        if (rank < 0 || (rank != ZQMauBinhCardRows::kRankAce && rank + 4 > ZQMauBinhCardRows::kRankAce)) continue;
        // For each later place of the run: the first card of its value, then the others that are
        // not that same card object.
        std::array<std::array<uint8_t, kMaxCards>, kRun> choices{};
        std::array<std::size_t, kRun> choiceCount{};
        bool complete = true;
        for (std::size_t place = 1; place < kRun && complete; ++place) {
            const int needed = rank == ZQMauBinhCardRows::kRankAce ? static_cast<int>(place) - 1 : rank + static_cast<int>(place);
            Mask cards = rankMasks_[static_cast<std::size_t>(needed)] & remaining;
            complete = cards != 0;
            const std::size_t front = cards ? static_cast<std::size_t>(__builtin_ctzll(cards)) : 0;
            for (; cards; cards &= cards - 1) {
                const std::size_t position = static_cast<std::size_t>(__builtin_ctzll(cards));
                if (position == front || cards_[position] != cards_[front]) choices[place][choiceCount[place]++] = static_cast<uint8_t>(position);
            }
        }
        if (!complete) continue;
        // The order in which the runs are listed: the runs that keep each place's first card come
        // before those that change it, the last place weighing most, then by the choice at each place.
        const auto range = [&](std::size_t place, bool changed, std::size_t& from, std::size_t& to) {
            from = changed ? 1 : 0;
            to = changed ? choiceCount[place] : 1;
        };
        for (int changedPlaces = 0; changedPlaces < 8; ++changedPlaces) {
            const bool changed4 = changedPlaces & 4, changed3 = changedPlaces & 2, changed2 = changedPlaces & 1;
            std::size_t from2, to2, from3, to3, from4, to4;
            range(2, changed2, from2, to2);
            range(3, changed3, from3, to3);
            range(4, changed4, from4, to4);
            for (std::size_t c1 = 0; c1 < choiceCount[1]; ++c1) {
                for (std::size_t c2 = from2; c2 < to2; ++c2) {
                    for (std::size_t c3 = from3; c3 < to3; ++c3) {
                        for (std::size_t c4 = from4; c4 < to4; ++c4) {
                            Group group;
                            group.push(start);
                            group.push(choices[1][c1]);
                            group.push(choices[2][c2]);
                            group.push(choices[3][c3]);
                            group.push(choices[4][c4]);
                            visit(group);
                        }
                    }
                }
            }
        }
    }
}

template <typename Visit>
void ZQMauBinhHand::forEachStraightFlush(Mask remaining, Visit&& visit) const {
    forEachStraight(remaining, [&](const Group& straight) {
        if (oneSuit(straight)) visit(straight);
    });
}
