#pragma once

#include "table/ZQPlayerViewSide.h"

#include "engine/base/Types.h"

namespace engine {
class Node;
}  // namespace engine
class ZQGame;
class ZQPlayerCardsView;
class ZQPlayerCardsViewDelegate;

// Puts the seats of a card table whose places are fixed (the own seat at the bottom, the others
// round it), sized and placed in design points scaled to the screen.
class ZQCardTableSeats {
public:
    struct Place {
        ZQPlayerViewSide side = ZQPlayerViewSideBottom;
        engine::Vec2 fromCentre;       // the seat's offset from the table's centre
        engine::Vec2 emptySeatButton;  // where another seat's sit-down button lies in it
        const char* name = "";
    };

    // Adds the seat to the table (the own seat taps to select, never swipes or taps to show), hides
    // its ready bet and hands it the delegate (not retained). Null when the seat cannot be made.
    static ZQPlayerCardsView* addSeat(engine::Node* table, ZQGame* game, const Place& place, int maxCards,
                                      ZQPlayerCardsViewDelegate* delegate);
};
