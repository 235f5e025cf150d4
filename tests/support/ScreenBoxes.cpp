/*
 * Turns nodes into rectangles in world space and checks a layout made of them. Both checks allow
 * half a unit of slack, so rounding in the transforms does not fail a test.
 */
#include "support/ScreenBoxes.h"

#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace testsupport {

// Only two opposite corners are converted, which suits moved and enlarged nodes but not rotated or
// flipped ones.
NodeBox NodeBox::of(engine::Node* node, const std::string& what) {
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2::ZERO);
    const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return {low.x, low.y, high.x, high.y, what};
}

// With a right edge at 100, a neighbour starting at 99.6 is still apart (100.1 is not below 100),
// while one at 99.4 overlaps.
bool NodeBox::overlaps(const NodeBox& other) const {
    const float slack = 0.5f;
    return left + slack < other.right && other.left + slack < right && bottom + slack < other.top &&
           other.bottom + slack < top;
}

bool NodeBox::isWithin(const engine::Size& screen) const {
    return left >= -0.5f && bottom >= -0.5f && right <= screen.width + 0.5f && top <= screen.height + 0.5f;
}

void expectApartAndOnScreen(const std::vector<NodeBox>& boxes, const engine::Size& screen) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(boxes[i].isWithin(screen)) << boxes[i].what;
        // Starting at i + 1 tests each pair once and no box against itself.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(boxes[i].overlaps(boxes[j])) << boxes[i].what << " and " << boxes[j].what;
        }
    }
}

}  // namespace testsupport
