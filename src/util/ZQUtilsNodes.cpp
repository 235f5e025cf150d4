// The node half of ZQUtils: layout on lower-left positions and content sizes, and the tap helpers.
#include "util/ZQUtils.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "kit/YWSprite.h"
#include "util/ZQEventListenerTouchOneByOne.h"
#include "util/ZQTapAnimationProtocol.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "engine/platform/Texture2D.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/DrawNode.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

// --- Layout ---

float ZQUtils::getX(Node* node) { return node->getPositionX(); }
// These helpers take the position as the lower-left corner, so they suit nodes whose anchor point
// is at that corner.
float ZQUtils::getY(Node* node) { return node->getPositionY(); }
float ZQUtils::getWidth(Node* node) { return node->getContentSize().width; }
float ZQUtils::getHeight(Node* node) { return node->getContentSize().height; }
// Far edges and centres use the content size without scale: a node at x 20 with width 100 and
// scale 0.5 still reports 120.
float ZQUtils::getMaxX(Node* node) { return getX(node) + getWidth(node); }
float ZQUtils::getMaxY(Node* node) { return getY(node) + getHeight(node); }
float ZQUtils::getXCenter(Node* node) { return getX(node) + getWidth(node) / 2; }
float ZQUtils::getYCenter(Node* node) { return getY(node) + getHeight(node) / 2; }
Vec2 ZQUtils::getCenter(Node* node) { return {getXCenter(node), getYCenter(node)}; }
// The rectangle is in the parent's space, like the position it is built from.
Rect ZQUtils::getRect(Node* node) { return Rect(node->getPosition(), node->getContentSize()); }
Rect ZQUtils::rectOfNode(Node* node) { return getRect(node); }

// The other coordinate is read back and written again, so only one axis moves.
void ZQUtils::setX(Node* node, float x) { node->setPosition(x, getY(node)); }
void ZQUtils::setY(Node* node, float y) { node->setPosition(getX(node), y); }
void ZQUtils::setPosition(Node* node, float x, float y) { node->setPosition(x, y); }
void ZQUtils::setWidth(Node* node, float width) { node->setContentSize(Size(width, getHeight(node))); }
void ZQUtils::setHeight(Node* node, float height) { node->setContentSize(Size(getWidth(node), height)); }
void ZQUtils::setSize(Node* node, float width, float height) { node->setContentSize(Size(width, height)); }
// The inverse of getXCenter: centre 200 and width 80 give x 160. The width must be final before
// the call, since a later resize moves the centre.
void ZQUtils::setXCenter(Node* node, float x) { setX(node, x - getWidth(node) / 2); }
void ZQUtils::setYCenter(Node* node, float y) { setY(node, y - getHeight(node) / 2); }

// Works in the parent's own space, so the parent's position plays no part: widths 300 and 100 give
// x 100.
void ZQUtils::setHCenter(Node* parent, Node* child) { setX(child, getWidth(parent) / 2 - getWidth(child) / 2); }
void ZQUtils::setVCenter(Node* parent, Node* child) { setY(child, getHeight(parent) / 2 - getHeight(child) / 2); }

// Both positions are compared directly, so the two nodes must share a parent or have parents with
// the same origin. The sibling helpers below need the same.
void ZQUtils::setHCenterSameWithNode(Node* reference, Node* node) { setXCenter(node, getXCenter(reference)); }
void ZQUtils::setVCenterSameWithNode(Node* reference, Node* node) { setYCenter(node, getYCenter(reference)); }

// The y axis points up, so a distance from the top is turned round: parent height 500, distance 20
// and child height 80 give y 400.
void ZQUtils::setPaddingTop(Node* parent, Node* child, float distance) {
    setY(child, getHeight(parent) - distance - getHeight(child));
}

void ZQUtils::setPaddingRight(Node* parent, Node* child, float distance) {
    setX(child, getWidth(parent) - distance - getWidth(child));
}

// The node's height is subtracted so that its top edge ends up below the reference: y 300, gap 10
// and height 50 give y 240, with the top at 290.
void ZQUtils::setNodeUnderNode(Node* reference, Node* node, float gap) {
    setY(node, getY(reference) - gap - getHeight(node));
}

void ZQUtils::setNodeAboveNode(Node* reference, Node* node, float gap) { setY(node, getMaxY(reference) + gap); }

void ZQUtils::setNodeToTheRightOfNode(Node* reference, Node* node, float gap) {
    setX(node, getMaxX(reference) + gap);
}

void ZQUtils::setNodeToTheLeftOfNode(Node* reference, Node* node, float gap) {
    setX(node, getX(reference) - gap - getWidth(node));
}

// Half the child's size is not subtracted here, unlike in setHCenter and setVCenter, so it is the
// child's position point that lands on the centre plus offset.
void ZQUtils::setPositionFromCenter(Node* parent, Node* child, const Vec2& offset) {
    child->setPosition(Vec2(getWidth(parent) / 2, getHeight(parent) / 2) + offset);
}

// Only the size of the rectangle counts, not its origin. The axes scale independently, so
// proportions can change, and an axis with no extent keeps its scale instead of dividing by zero.
void ZQUtils::setScaleToFitSize(Node* node, const Rect& rect, const Size& size) {
    if (rect.size.width > 0) node->setScaleX(size.width / rect.size.width);
    if (rect.size.height > 0) node->setScaleY(size.height / rect.size.height);
}

// Only shrinks, never enlarges, and returns the resulting width: natural 300 in 200 gives scale
// 2/3 and returns 200, while natural 150 keeps scale 1 and returns 150. It replaces the node's
// anchor point and previous scale, and a negative width counts as 0.
float ZQUtils::shrinkToWidth(Node* node, float width, const engine::Vec2& pivot) {
    if (!node) return 0;
    const float natural = node->getContentSize().width;
    const float scale = natural > width && natural > 0 ? std::max(width, 0.f) / natural : 1.f;
    node->setAnchorPoint(pivot);
    node->setScale(scale);
    return natural * scale;
}

// The margin is added on both sides: 100 x 40 with margin 5 becomes 110 x 50.
Size ZQUtils::sizeBiggerThanSize(const Size& size, float margin) {
    return Size(size.width + 2 * margin, size.height + 2 * margin);
}

// Adds up positions from the node to just below the target; scale, rotation and anchor points are
// not considered. Point (5, 5) in a node at (10, 20), whose parent at (100, 0) sits in the target,
// becomes (115, 25). If the target is not an ancestor, the walk runs through to the root.
Vec2 ZQUtils::translatePointToPointOfTarget(Node* target, Node* node, const Vec2& point) {
    Vec2 translated = point;
    for (Node* current = node; current && current != target; current = current->getParent()) {
        translated += current->getPosition();
    }
    return translated;
}

// The reverse walk, with the same limits: (115, 25) in the ancestor becomes (5, 5) in the
// descendant.
Vec2 ZQUtils::translatePointToPointOfSubTarget(Node* descendant, Node* ancestor, const Vec2& point) {
    Vec2 translated = point;
    for (Node* current = descendant; current && current != ancestor; current = current->getParent()) {
        translated -= current->getPosition();
    }
    return translated;
}

// --- Touch ---

namespace {

// A node's own flag says nothing about its parents, so one hidden ancestor is enough to return
// false.
bool isVisibleUpToTheRoot(Node* node) {
    for (Node* current = node; current; current = current->getParent()) {
        if (!current->isVisible()) {
            return false;
        }
    }
    return true;
}

// The rectangle (stencil space) around what a stencil draws: a draw node's primitives, else the
// stencil's content; false for a draw node that draws nothing.
bool drawnRectOfStencil(Node* stencil, Rect& drawn) {
    auto* drawing = dynamic_cast<engine::DrawNode*>(stencil);
    if (!drawing) {
        drawn = Rect(Vec2::ZERO, stencil->getContentSize());
        return true;
    }
    // Marks whether a point has been seen. Without it the box would start from the zeros below and
    // wrongly take in the origin.
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const engine::DrawNode::Primitive& primitive : drawing->getPrimitives()) {
        for (const Vec2& point : primitive.points) {
            // Each point is widened by the primitive's radius: x 10 with radius 4 covers 6 to 14.
            const float r = primitive.radius;
            minX = any ? std::min(minX, point.x - r) : point.x - r;
            minY = any ? std::min(minY, point.y - r) : point.y - r;
            maxX = any ? std::max(maxX, point.x + r) : point.x + r;
            maxY = any ? std::max(maxY, point.y + r) : point.y + r;
            any = true;
        }
    }
    drawn = Rect(minX, minY, maxX - minX, maxY - minY);
    return any;
}

// Whether the ancestor hides what its descendants draw at that screen point: a clipping scroll or
// table view outside its view rectangle, a clipping node outside the rectangle its stencil draws in.
bool ancestorHidesPoint(Node* ancestor, const Vec2& location) {
    if (auto* scroll = dynamic_cast<engine::ScrollView*>(ancestor)) {
        return scroll->isClippingToBounds() && !scroll->getViewRect().containsPoint(location);
    }
    auto* clipper = dynamic_cast<engine::ClippingNode*>(ancestor);
    // Inverted clippers and clippers without a stencil count as hiding nothing.
    if (!clipper || clipper->isInverted() || !clipper->getStencil()) return false;
    Node* stencil = clipper->getStencil();
    Rect drawn;
    // A stencil that draws nothing lets nothing through, so the point counts as hidden.
    if (!drawnRectOfStencil(stencil, drawn)) return true;
    // The stencil's own transform comes first, then the clipper's, which carries the drawn box
    // from stencil space to the space of the touch location.
    const engine::AffineTransform toWorld = stencil->getNodeToParentTransform().then(clipper->getNodeToWorldTransform());
    return !toWorld.apply(drawn).containsPoint(location);
}

// A row scrolled out of its list, or the part of it that is, takes no tap.
bool isShownByClippingAncestors(Node* node, const Vec2& location) {
    // Starts at the parent, because a node's own clipping affects its descendants and not itself.
    for (Node* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (ancestorHidesPoint(ancestor, location)) return false;
    }
    return true;
}

bool touchIsInTapArea(Node* node, engine::Touch* touch) {
    const Vec2 location = touch->getLocation();
    // The tap area is in the node's own space, so the location is converted for it, while the
    // clipping test needs the unconverted location.
    return ZQUtils::tapAreaOfNode(node).containsPoint(node->convertToNodeSpace(location)) &&
           isShownByClippingAncestors(node, location);
}

// Compares only the start and the current point, each axis on its own and strictly: at the design
// size a move of (9, 9) still passes and (10, 0) does not. A finger that wanders off and comes
// back still passes.
bool movedLessThanTapSlop(engine::Touch* touch, const Vec2& start) {
    float slop = ZQViewUtils::sizeForYSize(10);
    Vec2 moved = touch->getLocation() - start;
    return std::fabs(moved.x) < slop && std::fabs(moved.y) < slop;
}

// Shared by both public tap helpers. A tap is a touch that begins and ends in the node's tap area
// with little movement between the two points.
void addTapListener(Node* node, engine::EventDispatcher* dispatcher, ZQUtils::TapHandler handler, bool swallow) {
    if (!node || !dispatcher) {
        return;
    }
    ZQEventListenerTouchOneByOne* listener = ZQEventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    // The three callbacks share this record: began fills it, ended and cancelled clear its target.
    ZQTouchData* data = listener->getTouchData();
    listener->onTouchBegan = [node, data, swallow](engine::Touch* touch, engine::Event*) {
        if (!ZQUtils::isNodeVisibleAndEnabled(node) || !touchIsInTapArea(node, touch)) {
            return false;
        }
        data->target = node;
        data->startLocation = touch->getLocation();
        // Feedback runs at touch down only for swallowing listeners, so nodes added through
        // addTapForNodeInScrollView get none from here.
        if (swallow) {
            if (auto* feedback = dynamic_cast<ZQTapAnimationProtocol*>(node)) {
                feedback->runTapAnimation();
            }
        }
        return true;
    };
    listener->onTouchEnded = [node, data, handler](engine::Touch* touch, engine::Event* event) {
        // The target is read and then cleared before the tests, so the record is reset whichever
        // test fails and before the handler runs.
        bool began = data->target == node;
        data->target = nullptr;
        // Visibility, enabled state and area are tested again because the node may have been
        // hidden, disabled or moved since the touch began.
        if (began && ZQUtils::isNodeVisibleAndEnabled(node) && touchIsInTapArea(node, touch) &&
            movedLessThanTapSlop(touch, data->startLocation) && handler) {
            handler(touch, event);
        }
    };
    listener->onTouchCancelled = [data](engine::Touch*, engine::Event*) { data->target = nullptr; };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
}

}  // namespace

// Visibility depends on the whole parent chain, but the enabled flag is read from this node alone:
// a disabled ancestor does not block it. Nodes that are not a YWNode count as enabled.
bool ZQUtils::isNodeVisibleAndEnabled(Node* node) {
    if (!node || !isVisibleUpToTheRoot(node)) {
        return false;
    }
    auto* widget = dynamic_cast<YWNode*>(node);
    return !widget || widget->getIsEnable();
}

// The least hit area is measured on the screen: a node in a scaled parent (a table drawn at the
// smaller screen ratio) keeps 100 x 100 design units, not 100 of its own units, so that it does not
// reach over its neighbours.
Rect ZQUtils::tapAreaOfNode(Node* node) {
    const Size& size = node->getContentSize();
    const engine::AffineTransform toScreen = node->getNodeToWorldTransform();
    // The lengths of the transformed axes give the scale on screen, which also holds for a rotated
    // node. A zero scale is replaced by 1 below to avoid dividing by zero.
    const float scaleX = std::hypot(toScreen.a, toScreen.b);
    const float scaleY = std::hypot(toScreen.c, toScreen.d);
    // At the design size, a node 60 wide under a total scale of 0.5 gets 100 / 0.5 = 200 of its
    // own units, starting at x (60 - 200) / 2 = -70, so the extra room is spread evenly on both
    // sides.
    float width = std::max(size.width, ZQViewUtils::sizeForXSize(100) / (scaleX > 0 ? scaleX : 1));
    float height = std::max(size.height, ZQViewUtils::sizeForYSize(100) / (scaleY > 0 ? scaleY : 1));
    return Rect((size.width - width) / 2, (size.height - height) / 2, width, height);
}

void ZQUtils::addTapForNode(Node* node, engine::EventDispatcher* dispatcher, TapHandler handler) {
    addTapListener(node, dispatcher, std::move(handler), true);
}

// The touch is not swallowed, so the scroll view around the node can still receive it and drag.
void ZQUtils::addTapForNodeInScrollView(Node* node, engine::EventDispatcher* dispatcher, TapHandler handler) {
    addTapListener(node, dispatcher, std::move(handler), false);
}

void ZQUtils::enableSwallowTouches(Node* node, engine::EventDispatcher* dispatcher) {
    if (!node || !dispatcher) {
        return;
    }
    ZQEventListenerTouchOneByOne* listener = ZQEventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claims touches inside the exact content rectangle, without the minimum tap area or the
    // enabled test. The size is read at each touch, so later resizing is followed.
    listener->onTouchBegan = [node](engine::Touch* touch, engine::Event*) {
        Rect bounds(Vec2::ZERO, node->getContentSize());
        return isVisibleUpToTheRoot(node) && bounds.containsPoint(node->convertToNodeSpace(touch->getLocation()));
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
}

// --- Labels and pictures ---

void ZQUtils::enableLblShadow(engine::Label* label) {
    if (label) {
        // The offset is one design unit to the right and, as y points up, one down.
        label->enableShadow(engine::Color4B(0, 0, 0, 255),
                            Size(ZQViewUtils::sizeForXSize(1), -ZQViewUtils::sizeForYSize(1)), 0);
    }
}

void ZQUtils::enableLblShadow(YWLabel* label) {
    if (label) {
        enableLblShadow(label->getLabel());
    }
}

float ZQUtils::heightOfText(const std::string& text, float width, const std::string& fontFile, float fontSize) {
    return engine::Label::measureText(text, fontFile, fontSize, width > 0 ? width : 0).height;
}

void ZQUtils::setImage(engine::Sprite* sprite, const std::string& file) {
    if (!sprite) {
        return;
    }
    // A YWSprite does its own image handling, so it must be recognised before the plain sprite
    // path.
    if (auto* widget = dynamic_cast<YWSprite*>(sprite)) {
        widget->setImage(file);
        return;
    }
    // The size is saved before the swap and restored after it succeeds, so a picture of other
    // dimensions keeps the laid-out size.
    Size size = sprite->getContentSize();
    if (sprite->setTexture(file)) {
        sprite->setContentSize(size);
    }
}

namespace {

}  // namespace

// Accepts the prefix, a number from 1 to kPackagedAvatarCount without leading zeros, and the
// suffix: "avatar7.png" is read as 7, while "avatar07.png" and "avatar.png" are refused.
bool ZQUtils::isPackagedAvatarValue(const std::string& value) {
    static const std::string kPrefix = "avatar";
    static const std::string kSuffix = ".png";
    // Demanding more than prefix plus suffix leaves at least one character between them, so
    // digits[0] below exists and the subtractions cannot wrap.
    if (value.size() <= kPrefix.size() + kSuffix.size() || value.compare(0, kPrefix.size(), kPrefix) != 0 ||
        value.compare(value.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) {
        return false;
    }
    const std::string digits = value.substr(kPrefix.size(), value.size() - kPrefix.size() - kSuffix.size());
    // Two digits at most keep the number below 100, so it cannot overflow.
    if (digits.size() > 2 || digits[0] == '0') return false;
    int number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
    }
    return number >= 1 && number <= kPackagedAvatarCount;
}

void ZQUtils::setAvatarImageWithValue(YWCircleSprite* circle, const std::string& avatarValue) {
    if (!circle) {
        return;
    }
    // An earlier load is cancelled first, so that it cannot replace the new picture when it
    // finishes.
    circle->cancelImageLoading();
    // Only a value that passed the check becomes part of a path; everything else shows the
    // placeholder.
    const std::string file = isPackagedAvatarValue(avatarValue) ? "avatar/" + avatarValue : YWSprite::kPlaceholderFile;
    setImage(circle->getSprite(), file);
    // Names the picture asked for, also when the package lacks it (tools draw a stand-in from it).
    circle->getSprite()->setName(file);
}
