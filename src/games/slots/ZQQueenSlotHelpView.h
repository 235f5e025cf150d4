#pragma once

#include "games/slots/ZQPokerSlotHelpView.h"
#include "games/slots/ZQSlotSkinView.h"

// The help of the fruit slot, "queen_slot": its one rules picture.
class ZQQueenSlotHelpView : public ZQSlotSkinView<ZQQueenSlotHelpView, ZQPokerSlotHelpView> {
public:
    static constexpr const char* kGameCode = "queen_slot";
};
