/*
 * Scrolls and zooms a container node inside a fixed view, by touch or by call. The node's own
 * content size holds the view size, while setContentSize() and getContentSize() speak for the
 * container once it exists. The container's position is the content offset and its x scale the
 * zoom; moves go through moveContainer(), which tells the delegate. A touch runs from
 * onTouchBegan() to endTouch(), which eases content that lies outside its limits back in. One
 * animation runs at a time, under a single schedule key, and an accepted touch stops it.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"
#include "engine/ui/CreateWith.h"

namespace engine {

namespace {

const char* const ANIMATION_KEY = "ScrollView.animation";
constexpr float DEFAULT_VIEW_SIDE = 200;

Vec2 lerp(const Vec2& from, const Vec2& to, float t) { return from + (to - from) * t; }

// Fast at first and slow at the end: t = 0.5 already gives 0.75.
float easeOut(float t) { return 1 - (1 - t) * (1 - t); }

bool scrollsHorizontally(ScrollView::Direction d) {
    return d == ScrollView::Direction::HORIZONTAL || d == ScrollView::Direction::BOTH;
}

bool scrollsVertically(ScrollView::Direction d) {
    return d == ScrollView::Direction::VERTICAL || d == ScrollView::Direction::BOTH;
}

// A rectangle in `space`'s coordinates (world when null) as an axis-aligned world rectangle.
Rect worldRect(const Node* space, const Rect& rect) {
    if (!space) return rect;
    const Vec2 a = space->convertToWorldSpace(rect.origin);
    const Vec2 b = space->convertToWorldSpace(Vec2(rect.getMaxX(), rect.getMaxY()));
    // A negative scale can swap the two corners; taking the minimum and the absolute difference
    // keeps width and height positive.
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

}  // namespace

ScrollView* ScrollView::create() { return createInitialised<ScrollView>(); }

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createWith<ScrollView>([&](ScrollView* view) { return view->initWithViewSize(viewSize, container); });
}

ScrollView::~ScrollView() {
    // The listener's callbacks capture this, so it must leave the dispatcher before the view is
    // gone. The release below matches the retain in setContainer().
    unregisterTouchListener();
    if (container_) container_->release();
}

bool ScrollView::init() { return initWithViewSize(Size(DEFAULT_VIEW_SIDE, DEFAULT_VIEW_SIDE)); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    setContainer(container ? container : Layer::create());
    setViewSize(viewSize);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    // Calls the Node version because this class's own setContentSize() would resize the container
    // instead.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    if (container_) {
        removeChild(container_);
        container_->release();
    }
    container_ = container;
    // The view's own reference keeps container_ valid even if the child is removed from outside.
    container_->retain();
    // With a zero anchor that is not ignored, the container's position is its lower left corner,
    // as the offset limits assume.
    container_->setIgnoreAnchorPointForPosition(false);
    container_->setAnchorPoint(Vec2::ZERO);
    addChild(container_);
}

void ScrollView::setContentSize(const Size& size) {
    if (!container_) {
        Node::setContentSize(size);
        return;
    }
    container_->setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
    return container_ ? container_->getContentSize() : Node::getContentSize();
}

void ScrollView::setContentInsets(const Insets& insets) { insets_ = insets; }

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

Vec2 ScrollView::maxContainerOffset() const { return Vec2(insets_.left, insets_.bottom); }

Vec2 ScrollView::minContainerOffset() const {
    const Size& content = container_->getContentSize();
    // Without insets, a 200-wide view over 500-wide content allows x from -300 to 0; at zoom 2 the
    // lower limit is 200 - 1000 = -800. When the content is smaller than the view, this "minimum"
    // lies above maxContainerOffset().
    return Vec2(viewSize_.width - content.width * container_->getScaleX() - insets_.right,
                viewSize_.height - content.height * container_->getScaleY() - insets_.top);
}

// When the content is smaller than the view, horizontal content rests at the left edge and vertical
// content at the top.
Vec2 ScrollView::clampedOffset(const Vec2& offset) const {
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    Vec2 result = offset;
    // The nesting differs per axis to pick which limit wins when low is above high. Without
    // insets, a view side of 200 and content of 100 give low 100 and high 0: x ends at 0, y at
    // 100. std::clamp would not do, as it requires low <= high.
    if (scrollsHorizontally(direction_)) result.x = std::min(high.x, std::max(low.x, offset.x));
    if (scrollsVertically(direction_)) result.y = std::max(low.y, std::min(high.y, offset.y));
    return result;
}

void ScrollView::moveContainer(const Vec2& offset) {
    container_->setPosition(offset);
    onContentOffsetChanged();
}

void ScrollView::onContentOffsetChanged() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, BOUNCE_DURATION);
        return;
    }
    stopAnimation();
    moveContainer(bounceable_ ? offset : clampedOffset(offset));
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    const Vec2 target = bounceable_ ? offset : clampedOffset(offset);
    if (duration <= 0) {
        stopAnimation();
        moveContainer(target);
        return;
    }
    animate(target, getZoomScale(), duration);
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 offset = getContentOffset();
    const Vec2 target = clampedOffset(offset);
    // Content within its limits returns here, leaving a running animation alone.
    if (target == offset) return;
    if (animated) {
        animate(target, getZoomScale(), BOUNCE_DURATION);
    } else {
        stopAnimation();
        moveContainer(target);
    }
}

float ScrollView::getZoomScale() const { return container_->getScaleX(); }

void ScrollView::applyZoom(float scale) {
    const Vec2 centre(viewSize_.width / 2, viewSize_.height / 2);
    const float oldScale = getZoomScale();
    // Finds the content point at the view's centre, so that it stays there after scaling. With a
    // view side of 200, offset 0 and zoom going from 1 to 2, the point is 100 and the new offset
    // 100 - 200 = -100. An old scale of 0 counts as 1 to avoid dividing by zero. The new offset is
    // not clamped.
    const Vec2 pointAtCentre = (centre - getContentOffset()) / (oldScale == 0 ? 1 : oldScale);
    container_->setScale(scale);
    moveContainer(centre - pointAtCentre * scale);
    if (delegate_) delegate_->scrollViewDidZoom(this);
}

void ScrollView::setZoomScale(float scale, bool animated) {
    if (animated) {
        setZoomScaleInDuration(scale, BOUNCE_DURATION);
        return;
    }
    stopAnimation();
    // std::clamp requires low <= high, so the two limits are sorted in case they were set the
    // other way round.
    const float clamped = std::clamp(scale, std::min(minScale_, maxScale_), std::max(minScale_, maxScale_));
    if (clamped != getZoomScale()) applyZoom(clamped);
}

void ScrollView::setZoomScaleInDuration(float scale, float duration) {
    const float clamped = std::clamp(scale, std::min(minScale_, maxScale_), std::max(minScale_, maxScale_));
    if (duration <= 0) {
        setZoomScale(clamped);
        return;
    }
    // When the scale changes, the offset passed here goes unused: applyZoom() works out the
    // position at each step.
    animate(getContentOffset(), clamped, duration);
}

// The duration must be positive because stepAnimation() divides by it; the InDuration methods
// handle zero and less before calling this.
void ScrollView::animate(const Vec2& targetOffset, float targetScale, float duration) {
    stopAnimation();
    animating_ = true;
    animationElapsed_ = 0;
    animationDuration_ = duration;
    animationFrom_ = getContentOffset();
    animationTo_ = targetOffset;
    scaleFrom_ = getZoomScale();
    scaleTo_ = targetScale;
    schedule([this](float dt) { stepAnimation(dt); }, ANIMATION_KEY);
}

void ScrollView::stepAnimation(float dt) {
    animationElapsed_ += dt;
    // A late frame can pass the end; the cap at 1 keeps the content from overshooting its target.
    const float t = easeOut(std::min(1.f, animationElapsed_ / animationDuration_));
    if (scaleFrom_ != scaleTo_) {
        applyZoom(scaleFrom_ + (scaleTo_ - scaleFrom_) * t);
    } else {
        moveContainer(lerp(animationFrom_, animationTo_, t));
    }
    if (animationElapsed_ >= animationDuration_) stopAnimation();
}

void ScrollView::stopAnimation() {
    if (!animating_) return;
    animating_ = false;
    unschedule(ANIMATION_KEY);
}

// --- touches ---------------------------------------------------------------------------------

void ScrollView::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!enabled) {
        dragging_ = false;
        touchMoved_ = false;
        activeTouch_ = nullptr;
    }
    // A view that is not running yet gets its listener from onEnter().
    if (enabled && isRunning()) {
        registerTouchListener();
    } else if (!enabled) {
        unregisterTouchListener();
    }
}

void ScrollView::registerTouchListener() {
    if (listener_) return;
    listener_.reset(EventListenerTouchOneByOne::create());
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener_->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener_->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener_->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void ScrollView::unregisterTouchListener() {
    if (!listener_) return;
    Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
    listener_.reset();
}

void ScrollView::onEnter() {
    Layer::onEnter();
    if (touchEnabled_) registerTouchListener();
}

void ScrollView::onExit() {
    unregisterTouchListener();
    stopAnimation();
    dragging_ = false;
    // A leftover touch would make onTouchBegan() refuse new touches after the view enters again.
    activeTouch_ = nullptr;
    Layer::onExit();
}

bool ScrollView::hasVisibleAncestors() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

Rect ScrollView::getViewRect() const { return worldRect(this, Rect(Vec2::ZERO, viewSize_)); }

bool ScrollView::isNodeVisible(Node* node) const {
    // A bounding box is in the parent's coordinates, hence the conversion through the parent.
    // Position alone decides; the node's visible flag is not checked.
    return node && getViewRect().intersectsRect(worldRect(node->getParent(), node->getBoundingBox()));
}

bool ScrollView::onTouchBegan(Touch* touch, Event* /*event*/) {
    if (!touchEnabled_ || activeTouch_ || !hasVisibleAncestors()) return false;
    if (!getViewRect().containsPoint(touch->getLocation())) return false;
    stopAnimation();
    activeTouch_ = touch;
    dragging_ = true;
    touchMoved_ = false;
    return true;
}

Vec2 ScrollView::dragDelta(Touch* touch) const {
    // Both points are converted to the view's own space, so a scaled view still follows the
    // finger: a drag of 10 in a view scaled by 2 moves the content by 5.
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    if (!scrollsHorizontally(direction_)) delta.x = 0;
    if (!scrollsVertically(direction_)) delta.y = 0;
    return delta;
}

void ScrollView::onTouchMoved(Touch* touch, Event* /*event*/) {
    if (touch != activeTouch_ || !dragging_) return;
    if (!touchMoved_) {
        // Distance is measured from where the touch began, so slow movement adds up too. Once the
        // threshold is passed, touchMoved_ skips this test for the rest of the touch, even if the
        // finger returns to its start. The distance covered before that is not made up, as
        // dragDelta() looks only at the latest step.
        if (touch->getLocation().distance(touch->getStartLocation()) < touchMoveThreshold_) return;
        touchMoved_ = true;
    }
    const Vec2 delta = dragDelta(touch);
    if (delta == Vec2::ZERO) return;
    const Vec2 offset = getContentOffset() + delta;
    moveContainer(bounceable_ ? offset : clampedOffset(offset));
}

void ScrollView::onTouchEnded(Touch* touch, Event* /*event*/) { endTouch(touch); }

void ScrollView::onTouchCancelled(Touch* touch, Event* /*event*/) { endTouch(touch); }

void ScrollView::endTouch(Touch* touch) {
    if (touch != activeTouch_) return;
    activeTouch_ = nullptr;
    dragging_ = false;
    relocateContainer(true);
}

}  // namespace engine
