#pragma once

#include "engine/scene/Creation.h"
#include "games/slots/ZQQueenSlotJackpotView.h"

// The jackpot counter of the My Nhan top bar: the fruit slot's gold-font counter over the My Nhan
// model.
class ZQMyNhanSlotJackpotView : public ZQQueenSlotJackpotView {
public:
    static ZQMyNhanSlotJackpotView* create() { return engine::createInitialised<ZQMyNhanSlotJackpotView>(); }
};
