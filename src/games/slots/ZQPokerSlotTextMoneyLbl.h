#pragma once

#include "kit/YWNode.h"
#include "widgets/ZQMoneyLabelDelegate.h"

#include <cstdint>
#include <string>

class YWLabel;

// A caption of the slot bottom bar on one line: the text on the left, the amount on the right.
class ZQPokerSlotTextMoneyLbl : public YWNode, public ZQMoneyLabelDelegate {
public:
    // The least room between the text and the amount (design units).
    static constexpr float kGap = 14;

    static ZQPokerSlotTextMoneyLbl* create();
    bool init() override;

    void updateView(const std::string& text, int64_t amount);
    void didChangePosition(ZQMoneyLabel* label) override;

    YWLabel* getTextLbl() const { return textLbl_; }
    ZQMoneyLabel* getMoneyLbl() const { return moneyLbl_; }

protected:
    bool initWithLayout(const engine::Size& size, const char* background);
    virtual void layoutLabels();

    YWLabel* textLbl_ = nullptr;
    ZQMoneyLabel* moneyLbl_ = nullptr;
};
