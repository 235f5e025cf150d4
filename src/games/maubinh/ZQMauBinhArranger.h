#pragma once

#include "games/maubinh/ZQMauBinhHand.h"
#include "games/maubinh/ZQMauBinhLogic.h"

#include <array>
#include <cstddef>

// The automatic arrangement, biggest group first: while cards are left, the strongest group of the
// strongest kind that the cards left form goes to the bottom, then one to the middle (the earliest of
// equally strong groups), a three or else a pair to the top; then the highest card left fills the
// bottom, the middle and the top in turn. Works on the hand's positions, without allocating.
class ZQMauBinhArranger {
public:
    enum Row { kNoRow, kBottom, kMiddle, kTop };
    // The bottom and the middle rows hold five cards each (the top three).
    static constexpr std::size_t kLowerRowSize = 5;

    struct Placement {
        Row row = kNoRow;
        ZQMauBinhHand::Group group;
    };

    // What one step places, given the cards left and how many cards each row holds already.
    static Placement nextPlacement(const ZQMauBinhHand& hand, ZQMauBinhHand::Mask remaining, std::size_t bottomSize,
                                   std::size_t middleSize, std::size_t topSize);

    // The three rows of an arrangement, without allocating: rows[kBottom], rows[kMiddle] and
    // rows[kTop] hold sizes[row] cards each (rows[kNoRow] none).
    struct Arrangement {
        std::array<std::array<ZQCard*, kLowerRowSize>, 4> rows{};
        std::array<std::size_t, 4> sizes{};
    };

    // The whole arrangement of the cards; every row ordered by ZQMauBinhLogic::sort.
    static ZQMauBinhCardsData arrange(const ZQCardList& cards);
    // The same arrangement into `out`, without allocating.
    static void arrangeInto(const ZQCardList& cards, Arrangement& out);

private:
    static Placement strongestOfFirstKind(const ZQMauBinhHand& hand, ZQMauBinhHand::Mask remaining, Row row);
    static Placement strongestForTop(const ZQMauBinhHand& hand, ZQMauBinhHand::Mask remaining);
};
