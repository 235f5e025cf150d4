#pragma once

#include <sys/types.h>

#include "engine/scene/Node.h"

namespace engine {

// A row (or column) of a TableView; the table sets its index while the cell is in use.
class TableViewCell : public Node {
public:
    static constexpr ssize_t INVALID_INDEX = -1;

    static TableViewCell* create();

    ssize_t getIdx() const { return idx_; }
    void setIdx(ssize_t idx) { idx_ = idx; }
    // Forgets the index (the cell was recycled).
    void reset() { idx_ = INVALID_INDEX; }

private:
    ssize_t idx_ = INVALID_INDEX;
};

}  // namespace engine
