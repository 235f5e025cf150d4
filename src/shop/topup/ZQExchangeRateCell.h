#pragma once

#include "engine/ui/TableViewCell.h"

#include <cstdint>
#include <string>

class YWLabel;

// One row of the card rates: the card value in VND and the GEM it gives.
class ZQExchangeRateCell : public engine::TableViewCell {
public:
    static ZQExchangeRateCell* create(const engine::Size& size);
    bool init(const engine::Size& size);
    using engine::TableViewCell::init;

    void updateView(const std::string& purchaseCode, int64_t money);

    YWLabel* getValueLabel() const { return valueLabel_; }
    YWLabel* getMoneyLabel() const { return moneyLabel_; }

private:
    YWLabel* valueLabel_ = nullptr;
    YWLabel* moneyLabel_ = nullptr;
};
