#pragma once

class ZQSicboGame;

// What a Sic Bo layer hears of the model it shows.
class ZQSicboGameDelegate {
public:
    virtual ~ZQSicboGameDelegate() = default;

    // The jackpot pools changed by a push.
    virtual void gameDidChange(ZQSicboGame* /*game*/) {}
};
