/*
 * Turns one-finger touches on an area into cell highlights and one press report. attach registers
 * a listener whose began and moved handlers share the follow lambda: it notes the area in the
 * listener's touch data and relights the cells. The ended handler clears that note, unlights the
 * cells and reports the bet code. The cells are asked for again at each step, so a list that
 * changes between touches is picked up.
 */
#include "games/sicbo/ZQSicboBoardTouch.h"

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Touch.h"
#include "kit/YWNode.h"
#include "util/ZQEventListenerTouchOneByOne.h"
#include "util/ZQUtils.h"

namespace {

bool isInside(engine::Node* area, const engine::Vec2& point) {
    const engine::Size& size = area->getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(point);
}

bool takesTouches(engine::Node* area) { return ZQUtils::isNodeVisibleAndEnabled(area); }

// The one cell under the point, lit, every other unlit; null when the point is in a gap.
ZQSicboBetCell* lightCellAt(const std::vector<ZQSicboBetCell*>& cells, const engine::Vec2& point) {
    ZQSicboBetCell* hit = nullptr;
    for (ZQSicboBetCell* cell : cells) {
        // The first match wins where rectangles overlap. Later cells still get
        // setHighlight(false), which is what puts out the cell lit by the previous move.
        const bool under = !hit && ZQUtils::isNodeVisibleAndEnabled(cell->getCellNode()) &&
                           ZQUtils::getRect(cell->getCellNode()).containsPoint(point);
        cell->setHighlight(under);
        if (under) hit = cell;
    }
    return hit;
}

}  // namespace

void ZQSicboBoardTouch::attach(YWNode* area, CellsOf cells, Pressed pressed) {
    ZQEventListenerTouchOneByOne* listener = ZQEventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    ZQTouchData* data = listener->getTouchData();
    // Captures by value, because the handlers run long after attach has returned.
    auto follow = [area, data, cells](engine::Touch* touch) {
        const engine::Vec2 point = area->convertTouchToNodeSpace(touch);
        if (!isInside(area, point)) return false;
        data->target = area;
        lightCellAt(cells(), point);
        return true;
    };
    listener->onTouchBegan = [area, follow](engine::Touch* touch, engine::Event*) {
        return takesTouches(area) && follow(touch);
    };
    listener->onTouchMoved = [follow](engine::Touch* touch, engine::Event*) { follow(touch); };
    listener->onTouchEnded = [area, data, cells, pressed](engine::Touch* touch, engine::Event* event) {
        const engine::Vec2 point = area->convertTouchToNodeSpace(touch);
        if (data->target != area || !takesTouches(area) || !isInside(area, point)) return;
        data->target = nullptr;
        const std::vector<ZQSicboBetCell*> all = cells();
        ZQSicboBetCell* hit = lightCellAt(all, point);
        // lightCellAt serves as the hit test here; its highlight is taken back before pressed
        // runs.
        for (ZQSicboBetCell* cell : all) cell->setHighlight(false);
        if (hit && pressed) pressed(touch, event, hit->getBetCode());
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, area);
}
