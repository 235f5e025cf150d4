#pragma once

#include "widgets/ZQModalView.h"

class ZQRefreshableList;
class YWLabel;

// "MỆNH GIÁ GEM": how much GEM each scratch-card value gives. The rates are asked for with
// "get_purchase_types" for the purchase type "card" each time the panel comes on screen and on each
// pull; new rows appear when the refresh ends. The rows are for reading only.
class ZQExchangeRateView : public ZQModalView {
public:
    static ZQExchangeRateView* create();
    bool init() override;

    ZQRefreshableList* getList() const { return list_; }
    ZQBtn* getBackBtn() const { return backBtn_; }

private:
    ZQRefreshableList* list_ = nullptr;
    ZQBtn* backBtn_ = nullptr;
};
