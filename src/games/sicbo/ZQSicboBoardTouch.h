#pragma once

#include "games/sicbo/ZQSicboBetCell.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine
class YWNode;

// The touch handling of a betting area (the Sic Bo board, a column of the wheel board): the cell under
// the finger lights while it goes down and moves, and the cell under the finger when it is lifted is
// reported. A touch is claimed only while the area and its parents are visible and it is enabled, and
// only inside the area's own rectangle; cells hidden on a visible area take no touch. A touch lifted
// outside the area changes nothing, so the cell last lit stays lit.
class ZQSicboBoardTouch {
public:
    // The area's cells, placed in the area's own space.
    using CellsOf = std::function<std::vector<ZQSicboBetCell*>()>;
    using Pressed = std::function<void(engine::Touch* touch, engine::Event* event, const std::string& code)>;

    static void attach(YWNode* area, CellsOf cells, Pressed pressed);
};
