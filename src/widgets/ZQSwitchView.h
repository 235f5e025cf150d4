#pragma once

#include "kit/YWNode.h"

#include <string>

class YWSprite;
class ZQSwitchViewDelegate;

// An on/off switch, on at first: a tap toggles it and tells the delegate; setState does not.
class ZQSwitchView : public YWNode {
public:
    static ZQSwitchView* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size);

    void setImageSelected(const std::string& onFile, const std::string& offFile);
    void setState(bool isOn);
    bool getState() const { return isOn_; }
    // Not owned.
    void setDelegate(ZQSwitchViewDelegate* delegate) { delegate_ = delegate; }

    YWSprite* getBackground() const { return background_; }
    YWSprite* getKnob() const { return knob_; }

private:
    void toggle();

    YWSprite* background_ = nullptr;
    YWSprite* knob_ = nullptr;
    std::string onFile_ = "icon/switch_true_bg.png";
    std::string offFile_ = "icon/switch_false_bg.png";
    ZQSwitchViewDelegate* delegate_ = nullptr;
    bool isOn_ = true;
};
