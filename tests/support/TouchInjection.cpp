/*
 * Feeds made-up touches straight to the engine's event dispatcher. Design points pass through
 * designToScreen on the way, while tapNode and tapAtScreenPoint already work in screen points. The
 * phases of one touch belong together by id, so the id from touchDown goes into the later moves
 * and the closing up or cancel.
 */
#include "support/TouchInjection.h"

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Node.h"

namespace testsupport {

namespace {

constexpr engine::Size kDesignSize{1136, 640};

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

// Counts from 1 and is not reset between tests, so each touch of a run has its own id.
int nextTouchId() {
    static int id = 0;
    return ++id;
}

}  // namespace

// With a visible size of 2272x1280 and origin (0, 0), design point (100, 50) becomes (200, 100).
engine::Vec2 designToScreen(const engine::Vec2& designPoint) {
    engine::Director* director = engine::Director::getInstance();
    engine::Size visible = director->getVisibleSize();
    engine::Vec2 origin = director->getVisibleOrigin();
    return {origin.x + designPoint.x * visible.width / kDesignSize.width,
            origin.y + designPoint.y * visible.height / kDesignSize.height};
}

void tap(float x, float y) {
    tapAtScreenPoint(designToScreen(engine::Vec2(x, y)));
}

void tapNode(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    // World space is already screen space, so the point must not go through designToScreen and be
    // scaled again.
    tapAtScreenPoint(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}

void tapAtScreenPoint(const engine::Vec2& screenPoint) {
    int id = nextTouchId();
    dispatcher()->dispatchTouchBegan(id, screenPoint);
    dispatcher()->dispatchTouchEnded(id, screenPoint);
}

void drag(const engine::Vec2& from, const engine::Vec2& to, int steps) {
    int id = touchDown(from);
    for (int step = 1; step <= steps; ++step) {
        // Five steps from x 0 to 100 move to 20, 40, 60, 80 and 100, so the touch lifts where the
        // last move left it. With zero steps the loop is skipped and nothing is divided.
        float progress = static_cast<float>(step) / static_cast<float>(steps);
        touchMove(id, from + (to - from) * progress);
    }
    touchUp(id, to);
}

int touchDown(const engine::Vec2& designPoint) {
    int id = nextTouchId();
    dispatcher()->dispatchTouchBegan(id, designToScreen(designPoint));
    return id;
}

void touchMove(int id, const engine::Vec2& designPoint) {
    dispatcher()->dispatchTouchMoved(id, designToScreen(designPoint));
}

void touchUp(int id, const engine::Vec2& designPoint) {
    dispatcher()->dispatchTouchEnded(id, designToScreen(designPoint));
}

void touchCancel(int id, const engine::Vec2& designPoint) {
    dispatcher()->dispatchTouchCancelled(id, designToScreen(designPoint));
}

}  // namespace testsupport
