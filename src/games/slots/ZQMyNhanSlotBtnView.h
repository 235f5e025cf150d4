#pragma once

#include "games/slots/ZQPokerSlotBtnView.h"
#include "games/slots/ZQSlotSkinView.h"

// The My Nhan slot's tile, "mntq_slot": its picture from the package; a tap first brings the skin's
// missing pictures into the cache, as the poker tile does. No feature list offers it.
class ZQMyNhanSlotBtnView : public ZQSlotSkinView<ZQMyNhanSlotBtnView, ZQPokerSlotBtnView> {
public:
    static constexpr const char* kGameCode = "mntq_slot";
};
