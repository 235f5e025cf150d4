#pragma once

class ZQSwitchView;

class ZQSwitchViewDelegate {
public:
    virtual ~ZQSwitchViewDelegate() = default;
    // The player toggled the switch.
    virtual void switchViewDidChange(ZQSwitchView* /*switchView*/, bool /*isOn*/) {}
};
