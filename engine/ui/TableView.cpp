/*
 * Shows a long list with only as many cell nodes as the view needs. A reload measures the cells
 * into a table of running distances, sizes the container from it and sets the offset; each later
 * offset change converts the offset to a span of distances, finds the first and last index by
 * binary search, recycles cells outside them and asks the data source for those missing. The used
 * list must stay sorted by index, because lookups search it that way. Positions must be rebuilt
 * before the content size, and the content size before cells are placed.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/scene/Touch.h"
#include "engine/ui/CreateWith.h"

namespace engine {

// The data source is set after initialisation, so no cell is requested while the view is being set
// up. Cells appear once reloadData() has measured them.
TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    return createWith<TableView>([&](TableView* table) {
        if (!table->initWithViewSize(viewSize, container)) return false;
        table->setDataSource(dataSource);
        table->setDirection(Direction::VERTICAL);
        return true;
    });
}

// The table owns one reference to each cell in either list, whether or not the cell is also a
// child of the container.
TableView::~TableView() {
    for (TableViewCell* cell : cellsUsed_) cell->release();
    for (TableViewCell* cell : cellsFreed_) cell->release();
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

// Takes effect at the next reload, which then goes to the start, since an offset along the old
// axis has no meaning on the new one.
void TableView::setDirection(Direction direction) {
    if (direction == getDirection()) return;
    ScrollView::setDirection(direction);
    needsStart_ = true;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    needsStart_ = true;
    if (!cellsUsed_.empty()) reloadData();
}

// --- layout ----------------------------------------------------------------------------------

void TableView::updateCellPositions() {
    cellCount_ = dataSource_ ? std::max<ssize_t>(0, dataSource_->numberOfCellsInTableView(this)) : 0;
    // The extra entry holds the total length: cells of 50 and 70 give {0, 50, 120}. With no cells
    // it is the single entry 0, so back() stays valid.
    positions_.assign(static_cast<size_t>(cellCount_) + 1, 0);
    float along = 0;
    for (ssize_t i = 0; i < cellCount_; ++i) {
        positions_[static_cast<size_t>(i)] = along;
        const Size size = dataSource_->tableCellSizeForIndex(this, i);
        // A negative size counts as zero, which keeps the distances ascending for the binary
        // search.
        along += std::max(0.f, isVertical() ? size.height : size.width);
    }
    positions_[static_cast<size_t>(cellCount_)] = along;
}

void TableView::updateContentSize() {
    const float length = positions_.back();
    const Size& view = getViewSize();
    setContentSize(isVertical() ? Size(view.width, length) : Size(length, view.height));
}

// Top-down tables measure from the top while the container's y grows upwards, so the cell's far
// edge is subtracted. With cells of 50 and 70, cell 0 sits at 120 - 50 = 70 and cell 1 at 120 -
// 120 = 0.
Vec2 TableView::offsetFromIndex(ssize_t idx) const {
    if (idx < 0 || idx >= cellCount_) return Vec2::ZERO;
    const float start = positions_[static_cast<size_t>(idx)];
    if (!isVertical()) return Vec2(start, 0);
    if (fillOrder_ == VerticalFillOrder::BOTTOM_UP) return Vec2(0, start);
    return Vec2(0, getContentSize().height - positions_[static_cast<size_t>(idx) + 1]);
}

// Dividing by the zoom scale turns view units into unscaled container units. For a top-down table
// 500 high in a view of 100, offset -400 at scale 1 gives bottom 400 and top 500, hence the span 0
// to 100.
void TableView::visibleSpan(float& from, float& to) const {
    const Vec2 offset = getContentOffset();
    const float scale = getZoomScale() > 0 ? getZoomScale() : 1;
    if (!isVertical()) {
        from = -offset.x / scale;
        to = from + getViewSize().width / scale;
        return;
    }
    const float bottom = -offset.y / scale;
    const float top = bottom + getViewSize().height / scale;
    if (fillOrder_ == VerticalFillOrder::BOTTOM_UP) {
        from = bottom;
        to = top;
    } else {
        from = getContentSize().height - top;
        to = getContentSize().height - bottom;
    }
}

ssize_t TableView::indexAtDistance(float distance) const {
    if (cellCount_ == 0) return TableViewCell::INVALID_INDEX;
    // Finds the last cell starting at or before the distance; the total length is left out of the
    // search. With {0, 50, 120}, distance 50 gives cell 1. Distances before the start or past the
    // end, as during a bounce, clamp to the first or last cell.
    auto after = std::upper_bound(positions_.begin(), positions_.end() - 1, distance);
    const ssize_t idx = static_cast<ssize_t>(after - positions_.begin()) - 1;
    return std::clamp<ssize_t>(idx, 0, cellCount_ - 1);
}

ssize_t TableView::indexAtContainerPoint(const Vec2& point) const {
    float distance = point.x;
    if (isVertical()) {
        distance = fillOrder_ == VerticalFillOrder::BOTTOM_UP ? point.y : getContentSize().height - point.y;
    }
    // Unlike the clamped lookup, a point beyond the cells belongs to none. The count is tested
    // first because positions_ is empty before the first layout.
    if (cellCount_ == 0 || distance < 0 || distance >= positions_.back()) return TableViewCell::INVALID_INDEX;
    return indexAtDistance(distance);
}

// --- cells -----------------------------------------------------------------------------------

void TableView::reloadData() {
    // Cells go back to the queue before the new layout, so none keeps an index from the old data
    // and the data source can reuse them at once.
    recycleAll();
    updateCellPositions();
    updateContentSize();
    if (needsStart_) {
        showStart();
    } else {
        relocateContainer(false);
    }
    // Needed even when the offset did not move, since the recycling above left no cell in use.
    updateVisibleCells();
}

// Container offsets run opposite to the scroll direction: the top of a vertical table shows at the
// smallest y, while its bottom, or the left end of a horizontal one, shows at the largest offset.
void TableView::showStart() {
    needsStart_ = false;
    Vec2 offset = getContentOffset();
    if (!isVertical()) {
        offset.x = maxContainerOffset().x;
    } else {
        offset.y = fillOrder_ == VerticalFillOrder::TOP_DOWN ? minContainerOffset().y : maxContainerOffset().y;
    }
    setContentOffset(offset);
}

void TableView::onContentOffsetChanged() {
    updateVisibleCells();
    ScrollView::onContentOffsetChanged();
}

void TableView::updateVisibleCells() {
    // Data source and delegate callbacks made below may move the offset and come back here; the
    // nested call returns at once so the lists are not changed in mid-pass.
    if (updatingCells_ || !dataSource_) return;
    updatingCells_ = true;
    if (cellCount_ == 0) {
        recycleAll();
    } else {
        float from = 0, to = 0;
        visibleSpan(from, to);
        const ssize_t first = indexAtDistance(from);
        // A cell that only touches the far edge is not shown.
        const ssize_t last = indexAtDistance(std::max(from, to - 0.001f));
        // Works on a copy because recycle() erases from cellsUsed_.
        const std::vector<TableViewCell*> used = cellsUsed_;
        for (TableViewCell* cell : used) {
            if (cell->getIdx() < first || cell->getIdx() > last) recycle(cell);
        }
        for (ssize_t idx = first; idx <= last; ++idx) {
            if (!cellAtIndex(idx)) showCell(idx);
        }
    }
    updatingCells_ = false;
}

void TableView::showCell(ssize_t idx) {
    TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
    if (!cell || std::find(cellsUsed_.begin(), cellsUsed_.end(), cell) != cellsUsed_.end()) return;
    // A cell still waiting in the queue already carries the table's reference, so it only changes
    // lists. One from dequeueCell() or newly made needs a retain.
    auto waiting = std::find(cellsFreed_.begin(), cellsFreed_.end(), cell);
    if (waiting != cellsFreed_.end()) {
        cellsFreed_.erase(waiting);
    } else {
        cell->retain();
    }
    placeCell(cell, idx);
    if (cell->getParent() != getContainer()) {
        if (cell->getParent()) cell->removeFromParent();
        getContainer()->addChild(cell);
    }
    // The index was set by placeCell() above, so the cell can be inserted at its sorted place.
    auto at = std::lower_bound(cellsUsed_.begin(), cellsUsed_.end(), idx,
                               [](const TableViewCell* c, ssize_t i) { return c->getIdx() < i; });
    cellsUsed_.insert(at, cell);
}

void TableView::placeCell(TableViewCell* cell, ssize_t idx) {
    cell->setIdx(idx);
    cell->setAnchorPoint(Vec2::ZERO);
    cell->setPosition(offsetFromIndex(idx));
}

void TableView::recycle(TableViewCell* cell) {
    auto used = std::find(cellsUsed_.begin(), cellsUsed_.end(), cell);
    if (used == cellsUsed_.end()) return;
    // The delegate hears of both events while the cell still has its index and its parent; reset()
    // and the removal come afterwards.
    if (cell == touchedCell_) unhighlightTouchedCell();
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
    cellsUsed_.erase(std::find(cellsUsed_.begin(), cellsUsed_.end(), cell));
    cellsFreed_.push_back(cell);
    cell->reset();
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
}

void TableView::recycleAll() {
    const std::vector<TableViewCell*> used = cellsUsed_;
    for (TableViewCell* cell : used) recycle(cell);
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    auto at = std::lower_bound(cellsUsed_.begin(), cellsUsed_.end(), idx,
                               [](const TableViewCell* c, ssize_t i) { return c->getIdx() < i; });
    return at != cellsUsed_.end() && (*at)->getIdx() == idx ? *at : nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (cellsFreed_.empty()) return nullptr;
    TableViewCell* cell = cellsFreed_.front();
    cellsFreed_.pop_front();
    // Hands the table's reference to the autorelease pool, so a cell the caller does not use is
    // freed later.
    cell->autorelease();
    return cell;
}

void TableView::updateCellAtIndex(ssize_t idx) {
    if (!dataSource_ || idx < 0 || idx >= cellCount_) return;
    // The old cell leaves first, or two cells would share the index; the data source may get that
    // same cell back from the queue.
    if (TableViewCell* cell = cellAtIndex(idx)) recycle(cell);
    showCell(idx);
}

void TableView::sortCellsInUse() {
    std::sort(cellsUsed_.begin(), cellsUsed_.end(),
              [](const TableViewCell* a, const TableViewCell* b) { return a->getIdx() < b->getIdx(); });
}

void TableView::insertCellAtIndex(ssize_t idx) {
    if (!dataSource_ || idx < 0) return;
    // Opens a gap before the new cell is requested: inserting at 2 turns cells 2 and 3 into 3 and
    // 4.
    for (TableViewCell* cell : cellsUsed_) {
        if (cell->getIdx() >= idx) cell->setIdx(cell->getIdx() + 1);
    }
    updateCellPositions();
    updateContentSize();
    // Cells that kept their index move too, because top-down positions depend on the total height.
    for (TableViewCell* cell : cellsUsed_) placeCell(cell, cell->getIdx());
    if (idx < cellCount_) showCell(idx);
    updateVisibleCells();
}

void TableView::removeCellAtIndex(ssize_t idx) {
    if (!dataSource_ || idx < 0 || idx >= cellCount_) return;
    // Recycled before the shift, so the cell that moves down to this index finds it free.
    if (TableViewCell* cell = cellAtIndex(idx)) recycle(cell);
    for (TableViewCell* cell : cellsUsed_) {
        if (cell->getIdx() > idx) cell->setIdx(cell->getIdx() - 1);
    }
    sortCellsInUse();
    updateCellPositions();
    updateContentSize();
    for (TableViewCell* cell : cellsUsed_) placeCell(cell, cell->getIdx());
    updateVisibleCells();
}

// --- touches ---------------------------------------------------------------------------------

void TableView::unhighlightTouchedCell() {
    TableViewCell* cell = touchedCell_;
    // Cleared before the callback, so a delegate that reloads the table does not cause a second
    // unhighlight.
    touchedCell_ = nullptr;
    if (cell && tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell);
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::onTouchBegan(touch, event)) return false;
    const ssize_t idx = indexAtContainerPoint(getContainer()->convertToNodeSpace(touch->getLocation()));
    touchedCell_ = idx == TableViewCell::INVALID_INDEX ? nullptr : cellAtIndex(idx);
    if (touchedCell_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, touchedCell_);
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    // The base class goes first because it decides whether the touch has become a drag.
    ScrollView::onTouchMoved(touch, event);
    if (touchedCell_ && isTouchMoved()) unhighlightTouchedCell();
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    // The tap callback may drop the table or recycle the cell, so both are held until it returns.
    RefPtr<TableView> self(this);
    if (touchedCell_ && !isTouchMoved()) {
        RefPtr<TableViewCell> cell(touchedCell_);
        unhighlightTouchedCell();
        if (tableDelegate_) tableDelegate_->tableCellTouched(this, cell.get());
    }
    ScrollView::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    unhighlightTouchedCell();
    ScrollView::onTouchCancelled(touch, event);
}

}  // namespace engine
