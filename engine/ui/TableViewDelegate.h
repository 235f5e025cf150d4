#pragma once

#include "engine/ui/ScrollViewDelegate.h"

namespace engine {

class TableView;
class TableViewCell;

// Also told of the table's scrolling, as a scroll view delegate.
class TableViewDelegate : public ScrollViewDelegate {
public:
    // A tap: the touch ended on the cell without moving past the drag threshold.
    virtual void tableCellTouched(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void tableCellHighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void tableCellUnhighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    // The cell leaves the table for the reuse queue.
    virtual void tableCellWillRecycle(TableView* /*table*/, TableViewCell* /*cell*/) {}
};

}  // namespace engine
