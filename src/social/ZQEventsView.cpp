/*
 * Runs the events panel as a cycle around the refresh control. Entering the scene begins a
 * refresh, whose start callback asks the player manager for the list. The answer is stored in
 * pending_, and the manager's end callback stops the control, which leads to showPending. The
 * table's data methods read shown_ alone, and a new shown_ is followed by reloadData, so the row
 * count and the rows stay in step.
 */
#include "social/ZQEventsView.h"

#include "social/ZQEventCell.h"
#include "social/ZQSocialLooks.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQEvent.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/YWRefreshControl.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/ui/CreateWith.h"

#include <algorithm>

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }

}  // namespace

ZQEventsView* ZQEventsView::create(const engine::Size& size) {
    return engine::createWith<ZQEventsView>([&](ZQEventsView* view) { return view->initWithViewSize(size); });
}

bool ZQEventsView::initWithViewSize(const engine::Size& size) {
    if (!initWithSize(size) || !replacePanelPicture()) return false;
    YWNode* content = getContentNode();
    YWLabel* title = ZQSocialLooks::label("SỰ KIỆN", ZQSocialLooks::kBoldFont, 50);
    tableView_ = engine::TableView::create(this, engine::Size(ZQViewUtils::sizeForXSize(888), ZQViewUtils::sizeForYSize(550)));
    if (!title || !tableView_) return false;
    ZQUtils::setHCenter(content, title);
    ZQUtils::setPaddingTop(content, title, ZQViewUtils::sizeForYSize(18));
    content->addChild(title);
    tableView_->setDirection(engine::ScrollView::Direction::VERTICAL);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    tableView_->setDelegate(this);
    // The table is handed to the refresh control, and the control is what gets added to this view.
    refreshControl_ = YWRefreshControl::create(tableView_);
    if (!refreshControl_) return false;
    refreshControl_->setDelegate(this);
    ZQUtils::setHCenter(this, refreshControl_);
    ZQUtils::setY(refreshControl_, 0);
    addChild(refreshControl_, 1);
    tableView_->reloadData();
    return true;
}

bool ZQEventsView::replacePanelPicture() {
    // The events picture keeps the 1136:640 proportion and covers the whole view.
    const engine::Size size = getContentSize();
    // The larger ratio wins, so neither side falls short. With a scale of 1 and a view of 1200 by
    // 600, the ratios are about 1.056 and 0.94; the picture becomes about 1200 by 676 and overlaps
    // in height.
    const float k = std::max(size.width / h(1136), size.height / h(640));
    YWSprite* picture = ZQWidgetPictures::spriteOf("icon/event_bg.png", engine::Size(h(1136) * k, h(640) * k));
    if (!picture) return false;
    removePanelBackground();
    ZQUtils::setHCenter(getContentNode(), picture);
    ZQUtils::setVCenter(getContentNode(), picture);
    getContentNode()->addChild(picture, -1);
    return true;
}

void ZQEventsView::onEnter() {
    ZQModalView::onEnter();
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    // Registered before the refresh begins, so that even an immediate answer finds this panel
    // listening.
    players->addObserver(this);
    players->setNumberOfEvents(0);
    players->setShouldRefreshEventNumber(false);
    refreshControl_->beginRefreshing();
}

void ZQEventsView::onExit() {
    ZQModalView::onExit();
    ZQPlayerManager::forgetObserver(this);
}

void ZQEventsView::didStartRefreshing(YWRefreshControl*) { ZQPlayerManager::getInstance()->fetchEventList(); }

void ZQEventsView::didEndRefreshing(YWRefreshControl*) { showPending(); }

void ZQEventsView::playerManagerEventListChange(engine::Vector<ZQEvent*>* list) {
    // A copy: the manager empties and refills its own list at its next answer.
    pending_ = list ? *list : engine::Vector<ZQEvent*>();
    if (!refreshControl_->getIsRefreshing()) showPending();
}

void ZQEventsView::playerManagerEventListEnd() { refreshControl_->endRefreshing(); }

void ZQEventsView::showPending() {
    // pending_ keeps its contents, so a refresh that ends without a new list shows the previous
    // rows again.
    shown_ = pending_;
    tableView_->reloadData();
}

ssize_t ZQEventsView::numberOfCellsInTableView(engine::TableView*) { return static_cast<ssize_t>(shown_.size()); }

engine::Size ZQEventsView::tableCellSizeForIndex(engine::TableView* table, ssize_t) {
    return engine::Size(table->getViewSize().width, h(ZQEventCell::kDesignHeight));
}

engine::TableViewCell* ZQEventsView::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // The cast gives null both for an empty reuse pool and for a cell of another type, and either
    // case leads to a new row.
    ZQEventCell* cell = dynamic_cast<ZQEventCell*>(table->dequeueCell());
    if (!cell) cell = ZQEventCell::create(tableCellSizeForIndex(table, idx));
    if (cell) cell->updateView(shown_.at(static_cast<std::size_t>(idx)));
    return cell;
}
