#pragma once

class ZQPokerSlotReelView;

// What a reel column tells its grid; the default does nothing.
class ZQPokerSlotReelViewDelegate {
public:
    virtual ~ZQPokerSlotReelViewDelegate() = default;

    // The column has stopped on its result and finished its bounce.
    virtual void didFinishSpinning(ZQPokerSlotReelView* /*reel*/) {}
};
