#pragma once

#include "widgets/YWRefreshControlDelegate.h"
#include "widgets/ZQModalView.h"
#include "widgets/ZQRefreshableList.h"

class ZQJsonResponse;

// "MỆNH GIÁ GEM": how much GEM each scratch-card value gives. The rates are asked for with
// "get_purchase_types" for the purchase type "card" each time the panel comes on screen and on each
// pull; new rows appear when the refresh ends. The rows are for reading only.
class ZQExchangeRateView : public ZQModalView, public YWRefreshControlDelegate {
public:
    static ZQExchangeRateView* create();
    bool init() override;
    ~ZQExchangeRateView() override;

    // The list's refresh control reports here; the list asks for the rates and shows the answer's
    // rows when the refresh ends.
    void didStartRefreshing(YWRefreshControl* control) override;
    void didEndRefreshing(YWRefreshControl* control) override;
    void getPurchaseTypesCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response);

    ZQRefreshableList* getList() const { return list_; }
    ZQBtn* getBackBtn() const { return backBtn_; }

private:
    ZQRefreshableList* list_ = nullptr;
    ZQBtn* backBtn_ = nullptr;
};
