#pragma once

#include "games/slots/ZQPokerSlotHelpView.h"
#include "games/slots/ZQSlotSkinView.h"

// The help of the My Nhan slot, "mntq_slot": its one rules picture.
class ZQMyNhanSlotHelpView : public ZQSlotSkinView<ZQMyNhanSlotHelpView, ZQPokerSlotHelpView> {
public:
    static constexpr const char* kGameCode = "mntq_slot";
};
