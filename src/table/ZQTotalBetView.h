#pragma once

#include "kit/YWNode.h"

#include <cstdint>

class YWLabel;
class YWScale9Sprite;

// The "Đã Bet:" box of a chip table with the player's total bet; it widens to fit the amount.
class ZQTotalBetView : public YWNode {
public:
    static ZQTotalBetView* create();
    bool init() override;

    void updateBet(int64_t amount);

    YWLabel* getAmountLbl() const { return amountLbl_; }
    YWScale9Sprite* getBackground() const { return background_; }

private:
    YWScale9Sprite* background_ = nullptr;
    YWLabel* captionLbl_ = nullptr;
    YWLabel* amountLbl_ = nullptr;
};
