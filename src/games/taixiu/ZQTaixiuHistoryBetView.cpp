/*
 * Shows a list of bets as a scrolling table that asks this view for its rows. updateView stores
 * the entries and reloads; the table then calls back for the row count, each row's size and each
 * row's cell, all answered from the same stored array. An empty list still counts as one row, and
 * an index without an entry behind it becomes the message row. init must have succeeded before
 * updateView, since the reload uses the table built there.
 */
#include "games/taixiu/ZQTaixiuHistoryBetView.h"

#include "games/taixiu/ZQTaixiuHistoryCell.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/EmptyResultCell.h"
#include "widgets/ZQRefreshableList.h"

#include "engine/scene/Creation.h"

namespace {

constexpr float kWidth = 500;
constexpr float kHeight = 350;
constexpr float kTableHeight = 280;

}  // namespace

ZQTaixiuHistoryBetView* ZQTaixiuHistoryBetView::create() { return engine::createInitialised<ZQTaixiuHistoryBetView>(); }

bool ZQTaixiuHistoryBetView::init() {
    if (!YWNode::init()) return false;
    // The size is set before setupView, which takes the table's width from it.
    setContentSize(engine::Size(ZQViewUtils::sizeForXSize(kWidth), ZQViewUtils::sizeForYSize(kHeight)));
    return setupView();
}

bool ZQTaixiuHistoryBetView::setupView() {
    // The table fills 280 of the 350 design units from the bottom, leaving 70 free above it.
    tableView_ = engine::TableView::create(this, engine::Size(getContentSize().width, ZQViewUtils::sizeForYSize(kTableHeight)));
    if (!tableView_) return false;
    tableView_->setDirection(engine::ScrollView::Direction::VERTICAL);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    tableView_->setDelegate(this);
    addChild(tableView_);
    ZQUtils::setHCenter(this, tableView_);
    ZQUtils::setY(tableView_, 0);
    return true;
}

void ZQTaixiuHistoryBetView::updateView(nlohmann::json entries) {
    // Anything but an array becomes an empty one. An object with four fields would otherwise count
    // as four rows.
    items_ = entries.is_array() ? std::move(entries) : nlohmann::json::array();
    tableView_->reloadData();
}

bool ZQTaixiuHistoryBetView::hasEntryAt(ssize_t idx) const {
    return idx >= 0 && static_cast<size_t>(idx) < items_.size();
}

ssize_t ZQTaixiuHistoryBetView::numberOfCellsInTableView(engine::TableView*) {
    // 0 entries give 1 row, 5 give 5.
    return std::max<ssize_t>(1, static_cast<ssize_t>(items_.size()));
}

engine::Size ZQTaixiuHistoryBetView::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    const float width = tableView_->getViewSize().width;
    if (!hasEntryAt(idx)) return engine::Size(width, ZQViewUtils::sizeForYSize(ZQRefreshableList::kEmptyRowHeight));
    return engine::Size(width, ZQTaixiuHistoryCell::heightOfCell(items_[static_cast<size_t>(idx)]));
}

engine::TableViewCell* ZQTaixiuHistoryBetView::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    const engine::Size size = tableCellSizeForIndex(table, idx);
    // The recycled cell may be of either kind, for instance after an empty list is filled, so its
    // type is checked before reuse.
    engine::TableViewCell* recycled = table->dequeueCell();
    if (!hasEntryAt(idx)) {
        auto* empty = dynamic_cast<EmptyResultCell*>(recycled);
        if (!empty && (empty = EmptyResultCell::create(size))) empty->setBackgroundColor(engine::Color4B(0, 0, 0, 0));
        if (empty) empty->updateView(engine::Value(kEmptyText));
        return empty;
    }
    auto* row = ZQRefreshableList::reuseOrCreate<ZQTaixiuHistoryCell>(recycled, engine::Size(size.width, 0));
    if (row) {
        // A reused row may still have the height of another entry, so the size is set each time,
        // before the content.
        row->setContentSize(size);
        row->updateView(items_[static_cast<size_t>(idx)]);
    }
    return row;
}
