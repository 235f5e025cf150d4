#pragma once

#include "games/slots/ZQPokerSlotTopView.h"
#include "games/slots/ZQQueenSlotJackpotView.h"
#include "games/slots/ZQQueenSlotTopViewDelegate.h"
#include "games/slots/ZQSlotSkinView.h"

// The top bar of the fruit slot, "queen_slot": with the top-up button, the player's id as its mark
// and the gold-font jackpot counter.
class ZQQueenSlotTopView : public ZQSlotSkinView<ZQQueenSlotTopView, ZQPokerSlotTopView> {
public:
    static constexpr const char* kGameCode = "queen_slot";

protected:
    ZQSlotJackpotView* createJackpotView() override { return ZQQueenSlotJackpotView::create(); }
};
