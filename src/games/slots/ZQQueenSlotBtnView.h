#pragma once

#include "games/slots/ZQPokerSlotBtnView.h"
#include "games/slots/ZQSlotSkinView.h"

// The fruit slot's tile in the lobby, "queen_slot": its picture from the package; a tap opens the
// game at once (the fruit slot downloads no pictures).
class ZQQueenSlotBtnView : public ZQSlotSkinView<ZQQueenSlotBtnView, ZQPokerSlotBtnView> {
public:
    static constexpr const char* kGameCode = "queen_slot";
};
