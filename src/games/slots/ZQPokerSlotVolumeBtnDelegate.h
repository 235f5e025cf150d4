#pragma once

class ZQPokerSlotVolumeBtn;

// What a minus/plus stepper tells its bar; the defaults do nothing.
class ZQPokerSlotVolumeBtnDelegate {
public:
    virtual ~ZQPokerSlotVolumeBtnDelegate() = default;

    virtual void didPressDown(ZQPokerSlotVolumeBtn* /*stepper*/) {}
    virtual void didPressUp(ZQPokerSlotVolumeBtn* /*stepper*/) {}
};
