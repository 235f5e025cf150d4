/*
 * Builds the tree of scene nodes, keeping each child list sorted by z-order and each child
 * retained by its parent. onEnter, onEnterTransitionDidFinish and onExit travel down the tree, and
 * pause and resume stop and restart the node's timers, actions and listeners, which live in the
 * director's shared services with the node as key. Setters mark transforms dirty; the matrices are
 * rebuilt when asked for or when visit walks the tree to draw. Opacity and colour are pushed down
 * to the children as soon as they change.
 */
#include "engine/scene/Node.h"

#include "engine/base/Log.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Touch.h"
#include "engine/scene/Action.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.0f;

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actionManager() { return Director::getInstance()->getActionManager(); }
EventDispatcher* eventDispatcher() { return Director::getInstance()->getEventDispatcher(); }

}  // namespace

Node* Node::create() {
    return createInitialised<Node>();
}

Node::Node() = default;

Node::~Node() {
    // Every child loses its parent before any is released: a child's destructor may take a sibling
    // out of this node (a call-out hosted here), which then finds nothing to remove.
    std::vector<Node*> children;
    children.swap(children_);
    for (Node* child : children) {
        child->parent_ = nullptr;
    }
    for (Node* child : children) {
        child->release();
    }
    // The services refer to this node by bare pointer, so its actions, timers and listeners must
    // be gone before its memory is.
    actionManager()->removeAllActionsFromTarget(this);
    scheduler()->unscheduleAllForTarget(this);
    eventDispatcher()->removeEventListenersForTarget(this);
    if (userObject_) {
        userObject_->release();
    }
}

bool Node::init() {
    return true;
}

// --- hierarchy ---------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child || child->parent_ || child == this) {
        log("addChild ignored: %s", !child ? "no child" : child == this ? "a node cannot hold itself" : "the child already has a parent");
        return;
    }
    // Inserted and given the inherited opacity and colour first, so the entry hooks find parent,
    // z-order and displayed values in place.
    insertChild(child, localZOrder);
    if (cascadeOpacity_) {
        child->updateDisplayedOpacity(displayedOpacity_);
    }
    if (cascadeColor_) {
        child->updateDisplayedColor(displayedColor_);
    }
    // A child added to a running node catches up at once. If the transition is still going, the
    // parent's onEnterTransitionDidFinish will pass the second hook on.
    if (running_) {
        child->onEnter();
        if (transitionFinished_) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) {
        child->setTag(tag);
    }
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) {
        child->setName(name);
    }
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    // The parent's reference, given back by detachChild or by the parent's destructor.
    child->retain();
    child->localZOrder_ = localZOrder;
    child->parent_ = this;
    child->markTransformDirty();
    // Behind children of equal z: adding 0 to 0, 0, 5 gives index 2. The list stays sorted, which
    // visit and the touch dispatcher rely on when they split it at the first z of 0 or more.
    auto position = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                                     [](int z, const Node* other) { return z < other->localZOrder_; });
    children_.insert(position, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    std::size_t index = indexOfChild(child);
    if (index < children_.size()) {
        detachChild(child, index, cleanup);
    }
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
    // Exit and cleanup run while the child is still in the list, so overrides can use their parent
    // and scene.
    if (running_ && child->running_) {
        child->onExit();
    }
    // Without cleanup the child's actions and timers stay paused, and go on if it is added to a
    // running node again.
    if (cleanup) {
        child->cleanup();
    }
    // The exit hooks may have changed the children; find the child again.
    if (index >= children_.size() || children_[index] != child) {
        index = indexOfChild(child);
        if (index >= children_.size()) {
            return;
        }
    }
    // Unlinked completely before the release, which may destroy the child and run code that comes
    // back to this node.
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The last child's index is known without a search, and testing the list afresh copes with
    // hooks that add or remove children.
    while (!children_.empty()) {
        detachChild(children_.back(), children_.size() - 1, cleanup);
    }
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) {
        // The parent may hold the last reference, in which case this node is gone when the call
        // returns; touch no member after it.
        parent_->removeChild(this, cleanup);
    }
}

std::size_t Node::indexOfChild(const Node* child) const {
    auto found = std::find(children_.begin(), children_.end(), child);
    return static_cast<std::size_t>(found - children_.begin());
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

// The topmost ancestor, or null when that is not a scene, as for a detached subtree.
Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) {
        root = root->parent_;
    }
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::setLocalZOrder(int localZOrder) {
    // Setting the same value keeps the child's place among its equals; it is not moved behind
    // them.
    if (localZOrder == localZOrder_) {
        return;
    }
    localZOrder_ = localZOrder;
    if (parent_) {
        parent_->reorderChild(this);
    }
}

// Moves the child behind its new z-order peers, as if it had just been added.
void Node::reorderChild(Node* child) {
    std::size_t index = indexOfChild(child);
    if (index >= children_.size()) {
        return;
    }
    // The child already carries its new z, so the list may be out of order until it is taken out,
    // and upper_bound needs a sorted range.
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    auto position = std::upper_bound(children_.begin(), children_.end(), child->localZOrder_,
                                     [](int z, const Node* other) { return z < other->localZOrder_; });
    children_.insert(position, child);
}

// --- geometry ----------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchorPoint) {
    anchorPoint_ = anchorPoint;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    markTransformDirty();
}

void Node::setRotationY(float degrees) {
    rotationY_ = degrees;
    markTransformDirty();
}

// position(+anchor when ignored) * rotation * skew * scale * (-anchor)
AffineTransform Node::getNodeToParentTransform() const {
    if (!transformDirty_) {
        return localTransform_;
    }
    const Vec2 anchor = getAnchorPointInPoints();
    // When the anchor is ignored, position means the lower-left corner at scale 1. Position (10,
    // 20), size 100x50, middle anchor and scale 2 give anchor (50, 25), origin (60, 45) and a
    // translation of (-40, -5), so the node grows around its centre.
    const Vec2 origin = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
    if (rotation_ == 0 && skewX_ == 0 && skewY_ == 0 && rotationY_ == 0) {
        // Most nodes only move and scale: the same product as below without the trigonometry.
        localTransform_ = AffineTransform(scaleX_, 0, 0, scaleY_, origin.x - anchor.x * scaleX_,
                                          origin.y - anchor.y * scaleY_);
    } else {
        localTransform_ = rotatedTransform(anchor, origin);
    }
    transformDirty_ = false;
    return localTransform_;
}

AffineTransform Node::rotatedTransform(const Vec2& anchor, const Vec2& origin) const {
    float radians = rotation_ * kRadiansPerDegree;
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    // Rotation about the y axis is flattened into a horizontal squeeze: 60 degrees halves the
    // width, 180 degrees mirrors it.
    float scaleX = scaleX_ * std::cos(rotationY_ * kRadiansPerDegree);
    float skewX = std::tan(skewX_ * kRadiansPerDegree);
    float skewY = std::tan(skewY_ * kRadiansPerDegree);

    // Clockwise rotation in a y-up space: x' = x cos + y sin, y' = -x sin + y cos.
    AffineTransform rotation(cosine, -sine, sine, cosine, 0, 0);
    AffineTransform skew(1, skewY, skewX, 1, 0, 0);
    AffineTransform scale(scaleX, 0, 0, scaleY_, 0, 0);
    // Applied in reading order: the anchor point goes to the origin, so scale, skew and rotation
    // turn around it, and the last step carries it to its place in the parent.
    return AffineTransform(1, 0, 0, 1, -anchor.x, -anchor.y)
        .then(scale)
        .then(skew)
        .then(rotation)
        .then(AffineTransform(1, 0, 0, 1, origin.x, origin.y));
}

// Multiplied up from the local matrices, not read from lastWorldTransform_, so the answer is
// current even between visits.
AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        transform = transform.then(ancestor->getNodeToParentTransform());
    }
    return transform;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// Relative to the anchor point instead of the lower-left corner: in a 100x50 node with a middle
// anchor, (60, 25) becomes (10, 0).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(Vec2::ZERO, contentSize_));
}

// --- appearance --------------------------------------------------------------------------------

void Node::setVisible(bool visible) {
    // A hidden subtree is not visited, so what moved above it meanwhile is taken in when it shows.
    if (visible && !visible_) markWorldTransformDirty();
    visible_ = visible;
}

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    uint8_t parentOpacity = parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int and rounds down: 200 under a parent's 128 gives 100.
    // realOpacity_ is untouched, so the node gets its own value back when the parent is opaque
    // again.
    displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
    if (cascadeOpacity_) {
        for (Node* child : children_) {
            child->updateDisplayedOpacity(displayedOpacity_);
        }
    }
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    Color3B parentColor = parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = Color3B(static_cast<uint8_t>(realColor_.r * parentColor.r / 255),
                              static_cast<uint8_t>(realColor_.g * parentColor.g / 255),
                              static_cast<uint8_t>(realColor_.b * parentColor.b / 255));
    if (cascadeColor_) {
        for (Node* child : children_) {
            child->updateDisplayedColor(displayedColor_);
        }
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacity_ = enabled;
    for (Node* child : children_) {
        // Switching off sends 255, which leaves each child with its own opacity.
        child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColor_ = enabled;
    for (Node* child : children_) {
        child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::WHITE);
    }
}

void Node::setUserObject(Ref* userObject) {
    if (userObject) {
        // Retain comes before release, so that setting the same object again cannot destroy it in
        // between.
        userObject->retain();
    }
    if (userObject_) {
        userObject_->release();
    }
    userObject_ = userObject;
}

// --- lifecycle ---------------------------------------------------------------------------------

namespace {

// Calls `hook` for each child in order. The walk goes over a held copy of the list: a child that
// leaves its parent in its own hook (an overlay that finds it has nothing to show) neither makes
// the next sibling miss its turn nor dies during the walk.
template <typename Hook>
void forEachChild(const Node* parent, const std::vector<Node*>& children, Hook hook) {
    if (children.empty()) return;
    std::vector<RefPtr<Node>> held(children.begin(), children.end());
    for (const RefPtr<Node>& child : held) {
        // Skips a child that an earlier hook of this walk took out or moved to another parent.
        if (child->getParent() == parent) hook(child.get());
    }
}

}  // namespace

void Node::onEnter() {
    transitionFinished_ = false;
    // Set before the children are walked: a child taken out and added again by a sibling's hook is
    // then entered by addChild, and the running_ test below keeps it from entering twice.
    running_ = true;
    resume();
    forEachChild(this, children_, [](Node* child) {
        if (!child->running_) child->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    forEachChild(this, children_, [](Node* child) {
        if (!child->transitionFinished_) child->onEnterTransitionDidFinish();
    });
}

void Node::onExit() {
    pause();
    running_ = false;
    transitionFinished_ = false;
    forEachChild(this, children_, [](Node* child) {
        if (child->running_) child->onExit();
    });
}

// Ends actions and timers in the whole subtree. Event listeners stay; the destructor removes them.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->cleanup();
    }
}

// --- actions -----------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (action) {
        // On a node that is off stage the action is added paused and starts once onEnter resumes
        // the node.
        actionManager()->addAction(action, this, !running_);
    }
    return action;
}

void Node::stopAllActions() {
    actionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    actionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager()->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return actionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- timers ------------------------------------------------------------------------------------

void Node::schedule(TimerCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(TimerCallback callback, const std::string& key) {
    schedule(std::move(callback), 0, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(TimerCallback callback, float interval, unsigned int repeat, float delay, const std::string& key) {
    // The other schedule overloads and scheduleOnce end here; off stage the timer waits for
    // onEnter.
    scheduler()->schedule(std::move(callback), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    scheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler()->isScheduled(key, this);
}

void Node::scheduleUpdate() {
    // The callback holds a bare this, which does not keep the node alive, so the entry must be
    // gone before the node is; the destructor clears the node's timers.
    scheduler()->scheduleUpdate(this, 0, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleUpdate(this);
}

void Node::update(float /*dt*/) {}

// Acts on this node alone, not on its children, and leaves running_ as it is.
void Node::pause() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
    eventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
    eventDispatcher()->resumeEventListenersForTarget(this);
}

// --- drawing -----------------------------------------------------------------------------------

void Node::markWorldTransformDirty() {
    worldTransformDirty_ = true;
    // Stops at the first ancestor already flagged, as the mark that flagged it went on from there.
    // Many moves in one frame thus climb a shared path once.
    for (Node* ancestor = parent_; ancestor && !ancestor->descendantMoved_; ancestor = ancestor->parent_) {
        ancestor->descendantMoved_ = true;
    }
}

void Node::visit(SceneRenderer* renderer, const AffineTransform& parentToWorld, bool parentMoved) {
    if (!visible_) {
        return;
    }
    // A moved parent changes the world matrix of the whole subtree, so the flag is handed down to
    // the children as well.
    const bool moved = parentMoved || worldTransformDirty_;
    if (moved) {
        lastWorldTransform_ = getNodeToParentTransform().then(parentToWorld);
        worldTransformDirty_ = false;
    }
    // Cleared before the children and draw run, so a move made by them sets it again and is kept
    // for the next visit.
    descendantMoved_ = false;
    std::size_t i = 0;
    // Children below zero are drawn behind the node, the rest in front; the dispatcher collects
    // touch listeners in this same order.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        if (children_[i]->needsVisit(renderer, moved)) children_[i]->visit(renderer, lastWorldTransform_, moved);
    }
    // Without a renderer the walk still brings the world transforms up to date.
    if (renderer) {
        draw(renderer, lastWorldTransform_);
    }
    for (; i < children_.size(); ++i) {
        if (children_[i]->needsVisit(renderer, moved)) children_[i]->visit(renderer, lastWorldTransform_, moved);
    }
}

void Node::draw(SceneRenderer* renderer, const AffineTransform& nodeToWorld) {
    renderer->drawNode(*this, nodeToWorld);
}

}  // namespace engine
