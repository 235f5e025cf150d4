#pragma once

class ZQPokerSlotGame;

// What the screens showing the poker slot hear from its model; each default does nothing.
class ZQPokerSlotGameObserver {
public:
    virtual ~ZQPokerSlotGameObserver() = default;

    // A session or a spin answer was applied, or auto-spin stopped for want of money.
    virtual void gameDidChange(ZQPokerSlotGame* /*game*/) {}
    // The jackpot pools changed.
    virtual void jackpotDidChange(ZQPokerSlotGame* /*game*/) {}
};
