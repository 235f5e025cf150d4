#pragma once

#include "kit/YWNode.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

class YWLabel;
class YWSprite;

// One redemption tile: the card's picture, its value in thousands of VND and its GEM price as the
// server writes it. Its design size is 190 x 267; what it holds scales with its height.
class ZQPaymentCardView : public YWNode {
public:
    static ZQPaymentCardView* create(const engine::Size& size);
    bool init(const engine::Size& size);
    using YWNode::init;

    void updateView(const nlohmann::json& offer);

    YWSprite* getPicture() const { return picture_; }
    YWLabel* getValueLabel() const { return valueLabel_; }
    YWLabel* getPriceLabel() const { return priceLabel_; }

private:
    YWSprite* picture_ = nullptr;
    YWLabel* valueLabel_ = nullptr;
    YWLabel* priceLabel_ = nullptr;
    float scale_ = 1;
};
