#pragma once

class ZQRouletteGame;

// The Roulette scene's view of its game model.
class ZQRouletteGameDelegate {
public:
    virtual ~ZQRouletteGameDelegate() = default;
    virtual void rouletteGameDidStart(ZQRouletteGame*) {}
    virtual void rouletteGameDidChange(ZQRouletteGame*) {}
    virtual void rouletteGameDidFinish(ZQRouletteGame*) {}
};
