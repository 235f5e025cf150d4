/*
 * Reports bets chosen by moving the knob; overriding is optional.
 */
#pragma once

class ZQHorBetSlider;

class ZQHorBetSliderDelegate {
public:
    virtual ~ZQHorBetSliderDelegate() = default;
    virtual void sliderDidChange(ZQHorBetSlider* /*slider*/, int64_t /*bet*/) {}
};
