/*
 * Deals a hand into three rows by repeating one step until the mask of remaining cards is empty or
 * no row can take more. arrangeInto owns that mask and the row sizes; nextPlacement only reads
 * them and picks a group or a single card. Its two helpers run the hand's visitors through
 * Strongest and report failure as kNoRow, which leads on to the next kind or to a single card.
 * arrange copies the finished rows into named lists.
 */
#include "games/maubinh/ZQMauBinhArranger.h"

#include <functional>

namespace {

using Group = ZQMauBinhHand::Group;
using Mask = ZQMauBinhHand::Mask;

constexpr std::size_t kTopSize = 3;

// The earliest of the strongest groups offered to it.
class Strongest {
public:
    explicit Strongest(const ZQMauBinhHand& hand) : hand_(hand) {}

    void offer(const Group& group) {
        ZQMauBinhCardRows rows = hand_.sortedRows(group);
        // A tie returns here too, so the order in which the hand visits its groups decides between
        // equals; with < instead of <= the last one would win.
        if (found_ && ZQMauBinhCardRows::compareSorted(rows, rows_) <= 0) return;
        found_ = true;
        group_ = group;
        rows_ = rows;
    }
    bool found() const { return found_; }
    const Group& group() const { return group_; }

private:
    const ZQMauBinhHand& hand_;
    bool found_ = false;
    Group group_;
    ZQMauBinhCardRows rows_;
};

// The strongest group that `visitKind` visits, placed in `row`; or no placement.
template <typename VisitKind>
ZQMauBinhArranger::Placement strongestOf(const ZQMauBinhHand& hand, ZQMauBinhArranger::Row row, VisitKind&& visitKind) {
    Strongest strongest(hand);
    visitKind([&](const Group& group) { strongest.offer(group); });
    ZQMauBinhArranger::Placement placement;
    if (strongest.found()) {
        placement.row = row;
        placement.group = strongest.group();
    }
    return placement;
}

// The index of the highest set bit: 0b10110 has 59 leading zeros, so 63 - 59 = 4. The mask must
// not be zero, for which __builtin_clzll is undefined.
std::size_t highestPosition(Mask cards) { return 63 - static_cast<std::size_t>(__builtin_clzll(cards)); }

}  // namespace

ZQMauBinhArranger::Placement ZQMauBinhArranger::strongestOfFirstKind(const ZQMauBinhHand& hand, Mask remaining, Row row) {
    using Visit = std::function<void(const Group&)>;
    // The kinds from the strongest: the first kind the cards form gives the group.
    const std::function<void(const Visit&)> kinds[] = {
        [&](const Visit& visit) { hand.forEachStraightFlush(remaining, visit); },
        [&](const Visit& visit) { hand.forEachSameValue(remaining, 4, visit); },
        [&](const Visit& visit) { hand.forEachWithAnotherPair(remaining, 3, visit); },
        [&](const Visit& visit) { hand.forEachFlush(remaining, visit); },
        [&](const Visit& visit) { hand.forEachStraight(remaining, visit); },
        [&](const Visit& visit) { hand.forEachSameValue(remaining, 3, visit); },
        [&](const Visit& visit) { hand.forEachWithAnotherPair(remaining, 2, visit); },
        [&](const Visit& visit) { hand.forEachSameValue(remaining, 2, visit); },
    };
    // Stopping at the first kind found relies on the list above following the ranking of
    // ZQMauBinhCardRows::Type; a weaker kind moved up would be taken before a stronger one was
    // tried.
    for (const auto& visitKind : kinds) {
        Placement placement = strongestOf(hand, row, visitKind);
        if (placement.row != kNoRow) return placement;
    }
    return {};
}

ZQMauBinhArranger::Placement ZQMauBinhArranger::strongestForTop(const ZQMauBinhHand& hand, Mask remaining) {
    for (const std::size_t count : {3, 2}) {
        Placement placement = strongestOf(hand, kTop, [&](auto&& visit) { hand.forEachSameValue(remaining, count, visit); });
        if (placement.row != kNoRow) return placement;
    }
    return {};
}

ZQMauBinhArranger::Placement ZQMauBinhArranger::nextPlacement(const ZQMauBinhHand& hand, Mask remaining,
                                                              std::size_t bottomSize, std::size_t middleSize,
                                                              std::size_t topSize) {
    Placement placement;
    // The top is tried for a group only once the bottom and the middle both hold something. A row
    // that is no longer empty gets single cards from then on.
    if (bottomSize == 0 || middleSize == 0) {
        placement = strongestOfFirstKind(hand, remaining, bottomSize == 0 ? kBottom : kMiddle);
    } else if (topSize == 0) {
        placement = strongestForTop(hand, remaining);
    }
    // An empty mask has to leave here, before highestPosition is called on zero.
    if (placement.row != kNoRow || remaining == 0) return placement;
    if (bottomSize < kLowerRowSize) placement.row = kBottom;
    else if (middleSize < kLowerRowSize) placement.row = kMiddle;
    else if (topSize < kTopSize) placement.row = kTop;
    // With all rows full, as after 5 + 5 + 3 = 13 cards of a longer list, the row is still kNoRow
    // and arrangeInto stops.
    if (placement.row != kNoRow) placement.group.push(highestPosition(remaining));
    return placement;
}

void ZQMauBinhArranger::arrangeInto(const ZQCardList& cards, Arrangement& out) {
    out = Arrangement{};
    const ZQMauBinhHand hand(cards);
    Mask remaining = hand.all();
    // No row takes a group unless it is empty, nor a single card once full: none passes five.
    while (remaining != 0) {
        const Placement placement =
            nextPlacement(hand, remaining, out.sizes[kBottom], out.sizes[kMiddle], out.sizes[kTop]);
        if (placement.row == kNoRow) break;
        std::size_t& size = out.sizes[placement.row];
        for (std::size_t i = 0; i < placement.group.size; ++i) {
            const std::size_t position = placement.group.positions[i];
            if (size < kLowerRowSize) out.rows[placement.row][size++] = hand.card(position);
            // Clearing bits is what ends the loop. The bit comes from firstSameCard, so it need
            // not be the position that was just placed.
            remaining &= ~(Mask(1) << hand.firstSameCard(remaining, position));
        }
    }
    // In the order of ZQMauBinhLogic::sort.
    for (Row row : {kBottom, kMiddle, kTop}) {
        auto first = out.rows[row].begin();
        // Only the filled part is sorted: the unused slots are null, rank as -1 and would move in
        // front of the cards.
        ZQMauBinhCardRows::sortByRank(first, first + static_cast<std::ptrdiff_t>(out.sizes[row]));
    }
}

ZQMauBinhCardsData ZQMauBinhArranger::arrange(const ZQCardList& cards) {
    Arrangement arrangement;
    arrangeInto(cards, arrangement);
    ZQMauBinhCardsData cardsData;
    for (const auto& [row, name] : {std::pair<Row, const char*>{kBottom, ZQMauBinhLogic::BottomPart},
                                     {kMiddle, ZQMauBinhLogic::MiddlePart},
                                     {kTop, ZQMauBinhLogic::TopPart}}) {
        const std::array<ZQCard*, kLowerRowSize>& placed = arrangement.rows[row];
        // A row without cards still gets its entry, with an empty list.
        cardsData[name] = ZQCardList(placed.begin(), placed.begin() + static_cast<std::ptrdiff_t>(arrangement.sizes[row]));
    }
    return cardsData;
}
