#pragma once

class ZQRouletteSpinView;

class ZQRouletteSpinViewDelegate {
public:
    // The ball has come to rest on the number and the wheel's pause after it is over.
    virtual void didFinishSpinning(ZQRouletteSpinView* /*wheel*/) {}

protected:
    ~ZQRouletteSpinViewDelegate() = default;
};
