#pragma once

class ZQPokerSlotTopView;

// What the slot top bar tells the slot scene; every default does nothing.
class ZQPokerSlotTopViewDelegate {
public:
    virtual ~ZQPokerSlotTopViewDelegate() = default;

    virtual void didPressBack(ZQPokerSlotTopView* /*topView*/) {}
    virtual void didPressTestPlay(ZQPokerSlotTopView* /*topView*/) {}
    virtual void didPressHelp(ZQPokerSlotTopView* /*topView*/) {}
};
