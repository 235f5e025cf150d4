#pragma once

class ZQSicboWheelView;

// Told of the wheel's spin button and of the end of its turn.
class ZQSicboWheelViewDelegate {
public:
    virtual ~ZQSicboWheelViewDelegate() = default;
    virtual void didPressSpin(ZQSicboWheelView* /*wheel*/) {}
    virtual void didEndSpinAnimation(ZQSicboWheelView* /*wheel*/) {}
};
