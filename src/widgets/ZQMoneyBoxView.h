#pragma once

#include "widgets/ZQMoneyLabelDelegate.h"

#include "kit/YWNode.h"

#include <cstdint>

class YWSprite;
class ZQMoneyLabel;

// A 200 x 45 box with a coin icon and a counting money label kept 10 right of the icon and centred
// vertically whenever the label changes size; its background picture is hidden unless the owner shows it.
class ZQMoneyBoxView : public YWNode, public ZQMoneyLabelDelegate {
public:
    static ZQMoneyBoxView* create();
    bool init() override;

    // The label counts to the amount.
    void updateView(int64_t amount);

    YWSprite* getBackground() const { return background_; }
    YWSprite* getIcon() const { return icon_; }
    ZQMoneyLabel* getMoneyLabel() const { return moneyLabel_; }

    void didChangePosition(ZQMoneyLabel* label) override;

protected:
    // Sizes in design units (horizontal ratio); the background and the icon are centred vertically.
    struct Layout {
        float width, height;
        float backgroundWidth, backgroundHeight;
        bool backgroundVisible;
        float iconSide, iconX;
        float fontSize;
    };
    bool initWithLayout(const Layout& layout);

private:
    YWSprite* background_ = nullptr;
    YWSprite* icon_ = nullptr;
    ZQMoneyLabel* moneyLabel_ = nullptr;
};
