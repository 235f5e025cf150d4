/*
 * Creates cells, which carry no valid index until a table places them.
 */
#include "engine/ui/TableViewCell.h"

#include "engine/scene/Creation.h"

namespace engine {

TableViewCell* TableViewCell::create() { return createInitialised<TableViewCell>(); }

}  // namespace engine
