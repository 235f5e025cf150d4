#pragma once

#include "games/slots/ZQMyNhanSlotSpinBtnDelegate.h"
#include "games/slots/ZQPokerSlotSpinBtn.h"
#include "games/slots/ZQSlotSkinView.h"

// The spin button of the My Nhan slot's bottom bar, "mntq_slot".
class ZQMyNhanSlotSpinBtn : public ZQSlotSkinView<ZQMyNhanSlotSpinBtn, ZQPokerSlotSpinBtn> {
public:
    static constexpr const char* kGameCode = "mntq_slot";
};
