#pragma once

#include "widgets/ZQMoneyLabelDelegate.h"

#include "kit/YWNode.h"

#include <cstdint>

class YWSprite;
class ZQMoneyLabel;

// The profile's 285 x 60 balance box: a background picture, a currency icon at the left and a
// counting money label right of it.
class ZQProfileMoneyBoxView : public YWNode, public ZQMoneyLabelDelegate {
public:
    static ZQProfileMoneyBoxView* create();
    bool init() override;

    void updateView(int64_t amount);

    YWSprite* getBackground() const { return background_; }
    YWSprite* getIcon() const { return icon_; }
    ZQMoneyLabel* getMoneyLabel() const { return moneyLabel_; }

    void didChangePosition(ZQMoneyLabel* label) override;

private:
    YWSprite* background_ = nullptr;
    YWSprite* icon_ = nullptr;
    ZQMoneyLabel* moneyLabel_ = nullptr;
};
