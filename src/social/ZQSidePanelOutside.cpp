/*
 * Builds a tappable node over the part of a side panel that its window leaves free and gives its
 * taps to the caller's handler.
 */
#include "social/ZQSidePanelOutside.h"

#include "social/ZQSocialLooks.h"

#include "kit/YWNode.h"

#include <algorithm>
#include <utility>

YWNode* ZQSidePanelOutside::addBeside(engine::Node* panel, engine::Node* window, const char* name,
                                      ZQUtils::TapHandler tapped) {
    YWNode* outside = YWNode::create();
    if (!outside) return nullptr;
    const engine::Size& size = panel->getContentSize();
    const float windowWidth = ZQUtils::getWidth(window);
    // A panel 1000 wide with a window of 700 gives a node 300 wide at x 700; a window wider than
    // the panel gives width 0, not a negative one.
    outside->setContentSize(engine::Size(std::max(size.width - windowWidth, 0.f), size.height));
    ZQUtils::setPosition(outside, windowWidth, 0);
    outside->setName(name);
    panel->addChild(outside);
    ZQUtils::addTapForNode(outside, ZQSocialLooks::dispatcher(), std::move(tapped));
    return outside;
}
