#pragma once

class ZQQueenSlotGame;

// What the screens showing the fruit slot hear from its model; each default does nothing.
class ZQQueenSlotGameObserver {
public:
    virtual ~ZQQueenSlotGameObserver() = default;

    // A session or a spin answer was applied, or auto-spin stopped for want of money.
    virtual void queenSlotGameDidChange(ZQQueenSlotGame* /*game*/) {}
    // The jackpot pools changed.
    virtual void queenSlotJackpotDidChange(ZQQueenSlotGame* /*game*/) {}
};
