#pragma once

class ZQMyNhanSlotGame;

// What the screens showing the My Nhan slot hear from its model; each default does nothing.
class ZQMyNhanSlotGameObserver {
public:
    virtual ~ZQMyNhanSlotGameObserver() = default;

    // A session or a spin answer was applied, or auto-spin stopped for want of money.
    virtual void myNhanSlotGameDidChange(ZQMyNhanSlotGame* /*game*/) {}
    // The jackpot pools changed.
    virtual void myNhanSlotJackpotDidChange(ZQMyNhanSlotGame* /*game*/) {}
};
