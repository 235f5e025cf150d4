#pragma once

class ZQTurnTimeDisplayView;

class ZQTurnTimeDisplayViewDelegate {
public:
    virtual ~ZQTurnTimeDisplayViewDelegate() = default;
    // Every frame step of a running ring, the last one with 0 or less.
    virtual void didUpdateTime(ZQTurnTimeDisplayView* /*view*/, double /*seconds*/) {}
};
