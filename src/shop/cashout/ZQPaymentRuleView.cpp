/*
 * Shows the built-in VIP levels in a vertical table for which this view is both data source and
 * delegate. The table asks for the row count, a height for each row and then cells, while
 * ZQVipRuleCell supplies the texts and measures the heights. Nothing is loaded, so a single reload
 * in init fills it.
 */
#include "shop/cashout/ZQPaymentRuleView.h"

#include "shop/cashout/ZQVipRuleCell.h"

#include "util/ZQUtils.h"
#include "widgets/ZQRefreshableList.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"

using engine::Size;

ZQPaymentRuleView* ZQPaymentRuleView::create() {
    return engine::createInitialised<ZQPaymentRuleView>();
}

bool ZQPaymentRuleView::init() {
    if (!YWNode::init()) return false;
    ZQUtils::enableSwallowTouches(this, engine::Director::getInstance()->getEventDispatcher());
    setContentSize(Size(ZQViewUtils::sizeForXSize(800), ZQViewUtils::sizeForYSize(420)));
    tableView_ = engine::TableView::create(this, Size(ZQViewUtils::sizeForXSize(700), ZQViewUtils::sizeForYSize(410)));
    if (!tableView_) return false;
    tableView_->setDirection(engine::ScrollView::Direction::VERTICAL);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    tableView_->setDelegate(this);
    tableView_->setAnchorPoint(engine::Vec2::ZERO);
    ZQUtils::setHCenter(this, tableView_);
    ZQUtils::setY(tableView_, 0);
    addChild(tableView_);
    tableView_->reloadData();
    return true;
}

// The table keeps plain pointers to this view and might be held elsewhere for longer, so both are
// cleared. It is null when init failed early.
ZQPaymentRuleView::~ZQPaymentRuleView() {
    if (tableView_) {
        tableView_->setDataSource(nullptr);
        tableView_->setDelegate(nullptr);
    }
}

ssize_t ZQPaymentRuleView::numberOfCellsInTableView(engine::TableView*) { return ZQVipRuleCell::kLevelCount; }

// Heights differ from row to row, because each bonus text is measured.
Size ZQPaymentRuleView::tableCellSizeForIndex(engine::TableView* table, ssize_t idx) {
    return Size(table->getViewSize().width, ZQVipRuleCell::heightOfCell(static_cast<int>(idx)));
}

engine::TableViewCell* ZQPaymentRuleView::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    const Size size = tableCellSizeForIndex(table, idx);
    ZQVipRuleCell* cell = ZQRefreshableList::reuseOrCreate<ZQVipRuleCell>(table->dequeueCell(), size);
    if (!cell) return nullptr;
    // A recycled cell still has the height of the row it showed before.
    cell->setContentSize(size);
    cell->updateView(static_cast<int>(idx));
    return cell;
}
