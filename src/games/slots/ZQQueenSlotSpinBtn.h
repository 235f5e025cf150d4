#pragma once

#include "games/slots/ZQQueenSlotSpinBtnDelegate.h"
#include "games/slots/ZQPokerSlotSpinBtn.h"
#include "games/slots/ZQSlotSkinView.h"

// The spin button of the fruit slot's bottom bar, "queen_slot".
class ZQQueenSlotSpinBtn : public ZQSlotSkinView<ZQQueenSlotSpinBtn, ZQPokerSlotSpinBtn> {
public:
    static constexpr const char* kGameCode = "queen_slot";
};
