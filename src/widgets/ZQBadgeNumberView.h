#pragma once

#include "kit/YWNode.h"

#include <string>

class YWLabel;
class YWSprite;

// A small round notice with a short text (a count or "!").
class ZQBadgeNumberView : public YWNode {
public:
    static constexpr const char* kBackgroundFile = "icon/badge_bg.png";

    static ZQBadgeNumberView* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size);

    void updateText(const std::string& text);
    YWLabel* getLabel() const { return label_; }

private:
    YWSprite* background_ = nullptr;
    YWLabel* label_ = nullptr;
};
