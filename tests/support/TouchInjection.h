#pragma once

#include "engine/base/Types.h"

namespace engine {
class Node;
}

namespace testsupport {

// Touches between frames, at design points (the 1136x640 design screen, scaled to the visible size,
// origin bottom left) unless the name says screen points.
engine::Vec2 designToScreen(const engine::Vec2& designPoint);

void tap(float x, float y);
void tapAtScreenPoint(const engine::Vec2& screenPoint);
// A tap at the middle of the node's box, wherever it is on the screen.
void tapNode(engine::Node* node);
// Down at `from`, `steps` moves along the line, up at `to`.
void drag(const engine::Vec2& from, const engine::Vec2& to, int steps = 5);

// Single phases of one touch, for tests that look between them. Returns the touch id.
int touchDown(const engine::Vec2& designPoint);
void touchMove(int id, const engine::Vec2& designPoint);
void touchUp(int id, const engine::Vec2& designPoint);
void touchCancel(int id, const engine::Vec2& designPoint);

}  // namespace testsupport
