#pragma once

#include "games/slots/ZQMyNhanSlotJackpotView.h"
#include "games/slots/ZQMyNhanSlotTopViewDelegate.h"
#include "games/slots/ZQPokerSlotTopView.h"
#include "games/slots/ZQSlotSkinView.h"

// The top bar of the My Nhan slot, "mntq_slot": its pictures from the server, no mark and the
// gold-font jackpot counter.
class ZQMyNhanSlotTopView : public ZQSlotSkinView<ZQMyNhanSlotTopView, ZQPokerSlotTopView> {
public:
    static constexpr const char* kGameCode = "mntq_slot";

protected:
    ZQSlotJackpotView* createJackpotView() override { return ZQMyNhanSlotJackpotView::create(); }
};
