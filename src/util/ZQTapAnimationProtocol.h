#pragma once

// Tap feedback: the tap helpers run it on the touched node when a touch begins on it.
class ZQTapAnimationProtocol {
public:
    virtual ~ZQTapAnimationProtocol() = default;
    virtual void runTapAnimation() {}
};
