#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollViewDelegate.h"

namespace engine {

class Event;
class Touch;

// A view of `viewSize` onto a larger container. The content offset is the container's position; the
// range it may take is widened by the content insets: the largest offset is (left, bottom) and the
// smallest is (view width - scaled content width - right, view height - scaled content height - top).
// While dragging, a bounceable view follows the finger past either end and relaxes back (animated)
// on release; otherwise offsets are clamped. A touch that moves less than the threshold stays a tap.
//
// getContentSize() here is the container's size; through a Node pointer it is the view size.
class ScrollView : public Layer {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL, BOTH };

    struct Insets {
        float top = 0;
        float left = 0;
        float bottom = 0;
        float right = 0;
    };

    static constexpr float BOUNCE_DURATION = 0.15f;
    static constexpr float TOUCH_MOVE_THRESHOLD = 7;

    static ScrollView* create();
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ~ScrollView() override;
    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // --- geometry ---
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    // The container is positioned by its lower-left corner and scaled about it.
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;
    virtual void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setContentInsets(const Insets& insets);
    const Insets& getContentInsets() const { return insets_; }

    // --- offset and zoom ---
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // Keeps the point at the centre of the view in place.
    void setZoomScale(float scale, bool animated = false);
    void setZoomScaleInDuration(float scale, float duration);
    float getZoomScale() const;
    void setMinScale(float scale) { minScale_ = scale; }
    void setMaxScale(float scale) { maxScale_ = scale; }
    float getMinScale() const { return minScale_; }
    float getMaxScale() const { return maxScale_; }
    bool isAnimating() const { return animating_; }

    // --- behaviour ---
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool clipping) { clippingToBounds_ = clipping; }
    bool isClippingToBounds() const { return clippingToBounds_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Distance in screen points a touch must move before it is a drag.
    void setTouchMoveThreshold(float points) { touchMoveThreshold_ = points; }
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    // Whether a container child's bounding box meets the view rect.
    bool isNodeVisible(Node* node) const;
    // The view rect in world coordinates.
    Rect getViewRect() const;
    // Moves the container back inside the offset range.
    void relocateContainer(bool animated);

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void onEnter() override;
    void onExit() override;

protected:
    // Every offset change passes here; subclasses that lay out children by offset extend it.
    virtual void onContentOffsetChanged();

private:
    Vec2 clampedOffset(const Vec2& offset) const;
    void moveContainer(const Vec2& offset);
    void stopAnimation();
    void animate(const Vec2& targetOffset, float targetScale, float duration);
    void stepAnimation(float dt);
    void applyZoom(float scale);
    bool hasVisibleAncestors() const;
    void registerTouchListener();
    void unregisterTouchListener();
    Vec2 dragDelta(Touch* touch) const;
    void endTouch(Touch* touch);

    Size viewSize_;
    Node* container_ = nullptr;  // a retained child
    Direction direction_ = Direction::BOTH;
    Insets insets_;
    float minScale_ = 0.5f;
    float maxScale_ = 2;
    bool bounceable_ = true;
    bool clippingToBounds_ = true;
    ScrollViewDelegate* delegate_ = nullptr;
    bool touchEnabled_ = true;
    float touchMoveThreshold_ = TOUCH_MOVE_THRESHOLD;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Touch* activeTouch_ = nullptr;
    RefPtr<EventListenerTouchOneByOne> listener_;

    bool animating_ = false;
    float animationElapsed_ = 0;
    float animationDuration_ = 0;
    Vec2 animationFrom_, animationTo_;
    float scaleFrom_ = 1, scaleTo_ = 1;
};

}  // namespace engine
