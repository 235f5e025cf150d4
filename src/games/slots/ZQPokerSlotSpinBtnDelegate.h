#pragma once

#include "engine/base/Types.h"

class ZQPokerSlotSpinBtn;

// What the spin button tells its bar; the defaults do nothing.
class ZQPokerSlotSpinBtnDelegate {
public:
    virtual ~ZQPokerSlotSpinBtnDelegate() = default;

    // A press shorter than the hold, released on the button.
    virtual void didPressSpin(ZQPokerSlotSpinBtn* /*button*/) {}
    // The press has been held for a second.
    virtual void didHoldSpin(ZQPokerSlotSpinBtn* /*button*/) {}
    // The held press ended at the point (scene coordinates).
    virtual void didReleaseHoldAt(ZQPokerSlotSpinBtn* /*button*/, const engine::Vec2& /*point*/) {}
};
