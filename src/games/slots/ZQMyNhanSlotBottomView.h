#pragma once

#include "games/slots/ZQMyNhanSlotBottomViewDelegate.h"
#include "games/slots/ZQMyNhanSlotSpinBtn.h"
#include "games/slots/ZQPokerSlotBottomView.h"
#include "games/slots/ZQSlotSkinView.h"

// The bottom bar of the My Nhan slot, "mntq_slot", with its own spin button.
class ZQMyNhanSlotBottomView : public ZQSlotSkinView<ZQMyNhanSlotBottomView, ZQPokerSlotBottomView> {
public:
    static constexpr const char* kGameCode = "mntq_slot";

protected:
    ZQPokerSlotSpinBtn* createSpinBtn(const ZQSlotSkin&) override { return ZQMyNhanSlotSpinBtn::create(); }
};
