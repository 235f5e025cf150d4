#pragma once

#include <deque>
#include <sys/types.h>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine {

// A scroll view of cells along one direction, cells sized by the data source. Only the cells that
// meet the view are children of the container; the others wait in a reuse queue that dequeueCell()
// hands out again. Vertical tables put cell 0 at the top (TOP_DOWN) or at the bottom (BOTTOM_UP).
class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);
    ~TableView() override;

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return tableDelegate_; }
    void setDirection(Direction direction) override;
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Recycles every cell, asks the data source again and shows the visible cells. The offset is
    // kept (clamped to the new range); the first reload shows the start of the table.
    void reloadData();
    // Replaces the cell at the index with a fresh one from the data source.
    void updateCellAtIndex(ssize_t idx);
    // The data source already counts the new cell (or no longer counts the removed one).
    void insertCellAtIndex(ssize_t idx);
    void removeCellAtIndex(ssize_t idx);
    // The cell in use at the index, or null.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // A recycled cell (its index reset), or null when none waits.
    TableViewCell* dequeueCell();

    ssize_t getNumberOfCells() const { return cellCount_; }
    const std::vector<TableViewCell*>& getCellsInUse() const { return cellsUsed_; }
    std::size_t getRecycledCellCount() const { return cellsFreed_.size(); }
    // The container position (lower-left corner) of the cell at the index.
    Vec2 offsetFromIndex(ssize_t idx) const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    void onContentOffsetChanged() override;

private:
    bool isVertical() const { return getDirection() != Direction::HORIZONTAL; }
    void updateCellPositions();
    void updateContentSize();
    void showStart();
    // Distances along the table (from its start edge) that the view shows.
    void visibleSpan(float& from, float& to) const;
    ssize_t indexAtDistance(float distance) const;
    ssize_t indexAtContainerPoint(const Vec2& point) const;
    void updateVisibleCells();
    void showCell(ssize_t idx);
    void placeCell(TableViewCell* cell, ssize_t idx);
    void recycle(TableViewCell* cell);
    void recycleAll();
    void sortCellsInUse();
    void unhighlightTouchedCell();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::TOP_DOWN;
    ssize_t cellCount_ = 0;
    // positions_[i] is where cell i starts along the table; positions_[count] is the total length.
    std::vector<float> positions_;
    std::vector<TableViewCell*> cellsUsed_;  // retained, by index
    std::deque<TableViewCell*> cellsFreed_;  // retained
    bool needsStart_ = true;
    bool updatingCells_ = false;
    TableViewCell* touchedCell_ = nullptr;
};

}  // namespace engine
