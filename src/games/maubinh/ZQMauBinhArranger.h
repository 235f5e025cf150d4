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

    struct Placement {
        Row row = kNoRow;
        ZQMauBinhHand::Group group;
    };

    // What one step places, given the cards left and how many cards each row holds already.
    static Placement nextPlacement(const ZQMauBinhHand& hand, ZQMauBinhHand::Mask remaining, std::size_t bottomSize,
                                   std::size_t middleSize, std::size_t topSize);

    // The whole arrangement of the cards; every row ordered by ZQMauBinhLogic::sort.
    static ZQMauBinhCardsData arrange(const ZQCardList& cards);

private:
    static Placement strongestOfFirstKind(const ZQMauBinhHand& hand, ZQMauBinhHand::Mask remaining, Row row);
    static Placement strongestForTop(const ZQMauBinhHand& hand, ZQMauBinhHand::Mask remaining);
};
