#pragma once

class ZQPokerSlotReelsView;

// What the reel grid tells the slot scene; the default does nothing.
class ZQPokerSlotReelsViewDelegate {
public:
    virtual ~ZQPokerSlotReelsViewDelegate() = default;

    // Once per spin: the fifth column has stopped, or the answer brought no reels.
    virtual void didFinishSpinning(ZQPokerSlotReelsView* /*reelsView*/) {}
};
