#pragma once

#include <cstdint>

class ZQPokerSlotBottomView;

// What the slot bottom bar tells the slot scene; every default does nothing.
class ZQPokerSlotBottomViewDelegate {
public:
    virtual ~ZQPokerSlotBottomViewDelegate() = default;

    virtual void didPressSpin(ZQPokerSlotBottomView* /*bar*/) {}
    virtual void didPressUpBet(ZQPokerSlotBottomView* /*bar*/) {}
    virtual void didPressDownBet(ZQPokerSlotBottomView* /*bar*/) {}
    virtual void didPressUpBetLine(ZQPokerSlotBottomView* /*bar*/) {}
    virtual void didPressDownBetLine(ZQPokerSlotBottomView* /*bar*/) {}
    // 5, 25, 50, 100 or 500 automatic spins.
    virtual void didSelectAutoSpin(ZQPokerSlotBottomView* /*bar*/, int32_t /*count*/) {}
};
