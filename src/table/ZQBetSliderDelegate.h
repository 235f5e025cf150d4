#pragma once

class ZQBetSlider;

class ZQBetSliderDelegate {
public:
    virtual ~ZQBetSliderDelegate() = default;
    // After every accepted move of the knob, also when the bet stayed the same.
    virtual void sliderDidChange(ZQBetSlider* /*slider*/, int64_t /*bet*/) {}
};
