#pragma once

class ZQMoneyLabel;

class ZQMoneyLabelDelegate {
public:
    virtual ~ZQMoneyLabelDelegate() = default;
    // A count starts (the label has its final size) or a fixed amount was set: place the label.
    virtual void didChangePosition(ZQMoneyLabel* /*label*/) {}
    virtual void didFinishAnimation(ZQMoneyLabel* /*label*/) {}
};
