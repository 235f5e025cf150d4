#pragma once

class ZQPokerSlotBigWinView;

// What the big-win overlay tells the slot scene; the default does nothing.
class ZQPokerSlotBigWinViewDelegate {
public:
    virtual ~ZQPokerSlotBigWinViewDelegate() = default;

    // The overlay has closed; once per showing.
    virtual void didPressClose(ZQPokerSlotBigWinView* /*view*/) {}
};
