#pragma once

#include <sys/types.h>

#include "engine/base/Types.h"

namespace engine {

class TableView;
class TableViewCell;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // The size of one cell; by default every cell has cellSizeForTable's size.
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t /*idx*/) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView* /*table*/) { return Size::ZERO; }
    // A cell for the index, usually table->dequeueCell() or a new one; null shows nothing there.
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

}  // namespace engine
