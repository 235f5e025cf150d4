/*
 * Runs a paged table with pull-to-refresh and loading at the bottom. A page goes out through
 * pageSender_ with a ticket, and the owner hands the answer back with that page to takeAnswer,
 * takeRows or takeError, which ignore tickets that are no longer current. First-page rows wait in
 * pendingRows_ until the refresh animation ends and then replace shownRows_, while further pages
 * are appended to shownRows_ directly. The table callbacks read only shownRows_, so a change to it
 * has to be followed by reloadData.
 */
#include "widgets/ZQRefreshableList.h"

#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/EmptyResultCell.h"
#include "widgets/YWRefreshControl.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/Creation.h"

#include <nlohmann/json.hpp>

ZQRefreshableList* ZQRefreshableList::create(const engine::Size& size) {
    return engine::createInitialised<ZQRefreshableList>(size);
}

bool ZQRefreshableList::init(const engine::Size& size) {
    if (!YWNode::init()) return false;
    setContentSize(size);
    tableView_ = engine::TableView::create(this, size);
    if (!tableView_) return false;
    tableView_->setDirection(engine::ScrollView::Direction::VERTICAL);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    tableView_->setDelegate(this);
    // The control is given the table, and only the control is added as a child here.
    refreshControl_ = YWRefreshControl::create(tableView_);
    if (!refreshControl_) return false;
    refreshControl_->setDelegate(this);
    addChild(refreshControl_);
    tableView_->reloadData();
    return true;
}

ZQRefreshableList::~ZQRefreshableList() {
    // The control and the table may outlive the list through other references, and they must not
    // call it then. The null checks cover an init that stopped halfway.
    if (refreshControl_) refreshControl_->setDelegate(nullptr);
    if (tableView_) {
        tableView_->setDataSource(nullptr);
        tableView_->setDelegate(nullptr);
    }
}

void ZQRefreshableList::setEmptyText(const std::string& text) {
    emptyText_ = text;
    hasEmptyRow_ = true;
    tableView_->reloadData();
}

void ZQRefreshableList::setFixedRowHeight(float height) {
    // The height is used as given, without scaling, and the table is not reloaded here, so set it
    // before rows are shown.
    rowHeight_ = [height](const json&, ssize_t) { return height; };
}

void ZQRefreshableList::reportRefreshTo(YWRefreshControlDelegate* owner) {
    // The control has a single delegate: an owner set here gets the calls in place of the list and
    // has to forward them for pages to be sent and pending rows to be shown. Null makes the list
    // the delegate again.
    refreshControl_->setDelegate(owner ? owner : this);
}

void ZQRefreshableList::setShowsEmptyRowBeforeAnswer(bool shows) {
    showsEmptyRowBeforeAnswer_ = shows;
    tableView_->reloadData();
}

void ZQRefreshableList::onEnter() {
    YWNode::onEnter();
    // The control is still refreshing, so only the request is repeated; its new ticket makes an
    // answer to the earlier one stale.
    if (leftDuringRefresh_ && refreshControl_->getIsRefreshing()) {
        sendFirstPage();
    } else if (refreshesOnEnter_) {
        refreshControl_->beginRefreshing();
    }
    leftDuringRefresh_ = false;
}

void ZQRefreshableList::onExit() {
    leftDuringRefresh_ = refreshControl_->getIsRefreshing();
    YWNode::onExit();
}

// --- Requests and answers ---

void ZQRefreshableList::refresh() {
    // During a refresh only a new request is sent. Otherwise beginRefreshing starts the animation,
    // and the request follows from didStartRefreshing.
    if (refreshControl_->getIsRefreshing()) {
        sendFirstPage();
    } else {
        refreshControl_->beginRefreshing();
    }
}

void ZQRefreshableList::didStartRefreshing(YWRefreshControl*) { sendFirstPage(); }

void ZQRefreshableList::sendFirstPage() {
    Page page;
    page.limit = pageSize_;
    page.offset = 0;
    // Tickets only grow, and 0 means that no answer is awaited. If page 4 is out and a refresh
    // sends page 5, the answer to 4 no longer matches and is dropped.
    page.ticket = ++lastTicket_;
    firstPageTicket_ = page.ticket;
    // The rows a further page would be appended to are about to be replaced.
    if (furtherPageTicket_ != 0) {
        // The late answer will be dropped as stale and so cannot end the loading animation; it is
        // ended here.
        furtherPageTicket_ = 0;
        refreshControl_->endInfiniteLoading();
    }
    if (pageSender_) pageSender_(page);
}

void ZQRefreshableList::didReachBottom(YWRefreshControl*) {
    Page page;
    page.limit = pageSize_;
    // The rows shown are the offset: with 40 rows on screen the next page starts at 40.
    page.offset = static_cast<int32_t>(shownRows_.size());
    page.further = true;
    page.ticket = ++lastTicket_;
    furtherPageTicket_ = page.ticket;
    if (pageSender_) pageSender_(page);
}

bool ZQRefreshableList::isLatest(const Page& page) const {
    // First and further pages are tracked apart, so each kind is compared with its own last
    // ticket.
    return page.ticket != 0 && page.ticket == (page.further ? furtherPageTicket_ : firstPageTicket_);
}

void ZQRefreshableList::takeAnswer(const Page& page, const json& response, const json& error) {
    // Null and an empty object both mean success; anything else is treated as an error.
    if (!error.is_null() && !(error.is_object() && error.empty())) {
        takeError(page, error);
        return;
    }
    takeRows(page, ZQJson::getArray(response, rowsKey_.c_str()), ZQJson::getInt(response, "total"));
}

void ZQRefreshableList::takeRows(const Page& page, const json& rows, int32_t total) {
    if (!isLatest(page)) {
        engine::log("list: a stale page (offset %d) is dropped", static_cast<int>(page.offset));
        return;
    }
    const json& list = rows.is_array() ? rows : ZQJson::emptyArray();
    if (page.further) {
        // Cleared before the rows are taken, so a second answer to the same page is ignored.
        furtherPageTicket_ = 0;
        takeFurtherPage(list, total);
    } else {
        firstPageTicket_ = 0;
        takeFirstPage(list, total);
    }
}

void ZQRefreshableList::takeError(const Page& page, const json& error) {
    if (!isLatest(page)) return;
    ZQUtils::displayError(error);
    if (page.further) {
        furtherPageTicket_ = 0;
        // The next pull past the end asks for the same offset again.
        refreshControl_->setShouldRunInfiniteLoading(true);
        refreshControl_->endInfiniteLoading();
    } else {
        firstPageTicket_ = 0;
        // The rows shown stay, further pages included, when the refresh animation ends.
        pendingRows_ = shownRows_;
        // The end of the animation leads to showPendingRows. pendingIsAnswer_ is left as it was,
        // since an error is no answer and must not bring up the empty row by itself.
        refreshControl_->endRefreshing();
    }
}

void ZQRefreshableList::takeFirstPage(const json& rows, int32_t total) {
    pendingRows_.assign(rows.begin(), rows.end());
    pendingIsAnswer_ = true;
    total_ = total;
    // During a refresh the rows wait for didEndRefreshing, so the table does not change under the
    // animation; without one they are shown at once.
    if (!refreshControl_->getIsRefreshing()) showPendingRows();
    refreshControl_->endRefreshing();
}

void ZQRefreshableList::replaceRows(const json& rows, int32_t total) {
    // Goes round the ticket check, for rows that do not answer a page; a value that is not an
    // array empties the list.
    takeFirstPage(rows.is_array() ? rows : ZQJson::emptyArray(), total);
}

void ZQRefreshableList::takeFurtherPage(const json& rows, int32_t total) {
    shownRows_.insert(shownRows_.end(), rows.begin(), rows.end());
    total_ = total;
    // Offset and height are read first because reloadData changes the content size.
    const engine::Vec2 offset = tableView_->getContentOffset();
    const float oldHeight = tableView_->getContentSize().height;
    tableView_->reloadData();
    // The offset is measured from the bottom of the content. If the height grows from 1000 to 1400
    // at offset -300, the growth is 400 and the new offset -700, which shows the same rows.
    const float growth = tableView_->getContentSize().height - oldHeight;
    updateFurtherLoading();
    // Top-down rows grow downwards: the rows in view stay where they were.
    tableView_->setContentOffset(engine::Vec2(offset.x, offset.y - growth));
    refreshControl_->endInfiniteLoading();
}

void ZQRefreshableList::didEndRefreshing(YWRefreshControl*) { showPendingRows(); }

void ZQRefreshableList::showPendingRows() {
    // A copy: both lists hold the rows afterwards, which is why updateRows has to change both.
    shownRows_ = pendingRows_;
    shownIsAnswer_ = pendingIsAnswer_;
    tableView_->reloadData();
    // A new first page starts at its first row.
    const float top = tableView_->getViewSize().height - tableView_->getContentSize().height;
    // With a view 500 high and 1200 of rows, top is -700. Rows shorter than the view give a
    // positive top, which keeps them at its upper edge.
    tableView_->setContentOffset(engine::Vec2(tableView_->getContentOffset().x, top));
    updateFurtherLoading();
}

void ZQRefreshableList::updateFurtherLoading() {
    // With a total of 50, loading stays on at 40 rows and goes off at 50.
    refreshControl_->setShouldRunInfiniteLoading(loadsFurtherPages_ &&
                                                 static_cast<int64_t>(shownRows_.size()) < total_);
}

// change edits a row in place and returns whether it did. It may meet the same row in both lists,
// so it must not depend on being called once per row.
void ZQRefreshableList::updateRows(const std::function<bool(json& row)>& change) {
    bool shownChanged = false;
    // change stands before the || so that it still runs for the rows after the first changed one.
    for (json& row : shownRows_) shownChanged = change(row) || shownChanged;
    // Otherwise the old values would come back when the refresh ends; the result is ignored
    // because these rows are not on screen.
    for (json& row : pendingRows_) change(row);
    if (shownChanged) tableView_->reloadData();
}

// --- Table ---

bool ZQRefreshableList::hasRowAt(ssize_t idx) const {
    // Also false for the empty row's index 0 when there are no rows, which is how the table
    // callbacks tell it from a data row.
    return idx >= 0 && static_cast<size_t>(idx) < shownRows_.size();
}

ssize_t ZQRefreshableList::numberOfCellsInTableView(engine::TableView*) {
    // The empty row needs setEmptyText and either a shown answer or the wish to see it earlier, so
    // a list still loading does not claim to be empty.
    if (shownRows_.empty()) return hasEmptyRow_ && (shownIsAnswer_ || showsEmptyRowBeforeAnswer_) ? 1 : 0;
    return static_cast<ssize_t>(shownRows_.size());
}

engine::Size ZQRefreshableList::tableCellSizeForIndex(engine::TableView* table, ssize_t idx) {
    const float width = table->getViewSize().width;
    if (!hasRowAt(idx)) return engine::Size(width, ZQViewUtils::sizeForYSize(emptyRowHeight_));
    // Without a height function the rows have height 0.
    return engine::Size(width, rowHeight_ ? rowHeight_(shownRows_[idx], idx) : 0.f);
}

engine::TableViewCell* ZQRefreshableList::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    const engine::Size size = tableCellSizeForIndex(table, idx);
    // One queue serves both kinds of cell, so the recycled cell may be of the other kind or null,
    // and cellMaker_ has to check it before reuse.
    engine::TableViewCell* recycled = table->dequeueCell();
    if (!hasRowAt(idx)) {
        EmptyResultCell* empty = reuseOrCreate<EmptyResultCell>(recycled, size);
        if (!empty) return nullptr;
        empty->setContentSize(size);
        empty->setBackgroundColor(engine::Color4B(0, 0, 0, 0));
        empty->updateView(engine::Value(emptyText_));
        return empty;
    }
    return cellMaker_ ? cellMaker_(recycled, size, shownRows_[idx], idx) : nullptr;
}

void ZQRefreshableList::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // A touch on the empty row ends here, as no row stands behind it.
    if (!cell || !rowTouched_ || !hasRowAt(cell->getIdx())) return;
    rowTouched_(shownRows_[cell->getIdx()], cell->getIdx());
}
