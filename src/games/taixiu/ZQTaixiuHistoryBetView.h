#pragma once

#include "kit/YWNode.h"

#include "engine/ui/TableView.h"

#include <nlohmann/json.hpp>

// The bets of one side of a past round, a row a bet, or one row "Không tìm thấy thông tin." when the
// side has none.
class ZQTaixiuHistoryBetView : public YWNode, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr const char* kEmptyText = "Không tìm thấy thông tin.";

    static ZQTaixiuHistoryBetView* create();
    bool init() override;

    // Keeps a copy of the entries {"id", "username", "bet", "code"} and reloads.
    void updateView(nlohmann::json entries);
    const nlohmann::json& getItems() const { return items_; }
    engine::TableView* getTableView() const { return tableView_; }

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

private:
    bool setupView();
    bool hasEntryAt(ssize_t idx) const;

    nlohmann::json items_ = nlohmann::json::array();
    engine::TableView* tableView_ = nullptr;
};
