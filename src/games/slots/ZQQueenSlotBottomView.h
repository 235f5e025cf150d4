#pragma once

#include "games/slots/ZQQueenSlotBottomViewDelegate.h"
#include "games/slots/ZQQueenSlotSpinBtn.h"
#include "games/slots/ZQPokerSlotBottomView.h"
#include "games/slots/ZQSlotSkinView.h"

// The bottom bar of the fruit slot, "queen_slot", with its own spin button.
class ZQQueenSlotBottomView : public ZQSlotSkinView<ZQQueenSlotBottomView, ZQPokerSlotBottomView> {
public:
    static constexpr const char* kGameCode = "queen_slot";

protected:
    ZQPokerSlotSpinBtn* createSpinBtn(const ZQSlotSkin&) override { return ZQQueenSlotSpinBtn::create(); }
};
