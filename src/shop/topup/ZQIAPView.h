#pragma once

#include "kit/YWNode.h"
#include "model/ZQPlayerManagerObserver.h"

#include "engine/ui/TableView.h"

#include <cstdint>
#include <string>
#include <vector>

// The "IN APP" tab of the top-up modal: seven store products, compiled in, each with its GEM and a
// buy button carrying its price. A buy starts a store purchase in the platform layer with a fresh
// payload from the secure random source; the tapped button stays loading, and no further purchase
// starts, until the platform answers "responseInAppPurchase" (the bridge then credits the purchase).
class ZQIAPView : public YWNode,
                  public engine::TableViewDataSource,
                  public engine::TableViewDelegate,
                  public ZQPlayerManagerObserver {
public:
    struct Product {
        std::string code;
        int64_t money;
        std::string realMoney;
    };
    static constexpr int kPayloadLength = 12;

    static ZQIAPView* create();
    bool init() override;
    ~ZQIAPView() override;

    static const std::vector<Product>& products();
    // Starts the store purchase of the product unless one is waiting for its answer.
    void buy(const std::string& code);
    bool isPurchaseRunning() const { return !buyingCode_.empty(); }

    engine::TableView* getTableView() const { return tableView_; }

    void onEnter() override;
    void onExit() override;
    void playerManagerStorePurchaseDidAnswer() override;

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

private:
    engine::TableView* tableView_ = nullptr;
    std::string buyingCode_;
};
