#pragma once

#include "kit/YWNode.h"

#include "engine/ui/TableView.h"

#include <cstdint>
#include <string>
#include <vector>

// The "IN APP" tab of the top-up modal: seven store products, compiled in, each with its GEM and a
// buy button carrying its price. Every buy starts a store purchase in the platform layer with a
// fresh payload from the secure random source; the platform's answer "responseInAppPurchase" is the
// bridge's to credit, and the list takes no further part.
class ZQIAPView : public YWNode, public engine::TableViewDataSource, public engine::TableViewDelegate {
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
    // Starts the store purchase of the product.
    void buy(const std::string& code);

    engine::TableView* getTableView() const { return tableView_; }

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

private:
    engine::TableView* tableView_ = nullptr;
};
