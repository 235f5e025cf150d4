#pragma once

#include "kit/YWNode.h"

#include "engine/ui/TableView.h"

// The "MỨC VIP" tab of the cash-out store: the eleven VIP levels, built in, for reading only.
class ZQPaymentRuleView : public YWNode, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static ZQPaymentRuleView* create();
    bool init() override;
    ~ZQPaymentRuleView() override;

    engine::TableView* getTableView() const { return tableView_; }

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

private:
    engine::TableView* tableView_ = nullptr;
};
