#pragma once

#include "kit/YWNode.h"

#include <string>

class YWLabel;
class YWScale9Sprite;
class YWSprite;

// The balloon beside a bet slider's knob: the bet and the currency's icon; it grows to the left.
class ZQBetTipView : public YWNode {
public:
    static ZQBetTipView* create(const std::string& currencyType);

    void updateView(int64_t bet);
    YWLabel* getAmountLbl() const { return amountLbl_; }
    YWSprite* getCurrencyIcon() const { return currencyIcon_; }
    YWScale9Sprite* getBody() const { return body_; }
    YWSprite* getHead() const { return head_; }

private:
    bool initWithCurrency(const std::string& currencyType);

    YWScale9Sprite* body_ = nullptr;
    YWSprite* head_ = nullptr;
    YWLabel* amountLbl_ = nullptr;
    YWSprite* currencyIcon_ = nullptr;
};
