#pragma once

class ZQTaixiuGame;

// What the Tài Xỉu layer hears of its model; each call comes after the push's session is applied.
class ZQTaixiuGameDelegate {
public:
    virtual ~ZQTaixiuGameDelegate() = default;

    virtual void gameDidStart(ZQTaixiuGame* /*game*/) {}
    virtual void gameDidChange(ZQTaixiuGame* /*game*/) {}
    // Before the model clears the round data.
    virtual void gameDidFinish(ZQTaixiuGame* /*game*/) {}
};
