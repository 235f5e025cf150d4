#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/AffineTransform.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Scene;
class SceneRenderer;
class Touch;

// The scene-graph element. Children are kept ordered by local z-order, then by insertion; a node is
// "running" between its onEnter and onExit, i.e. while it is part of the running scene.
//
// Positioning: without "ignore anchor for position" the anchor point sits at the position; with it
// (layers, scenes and the widget kit) the lower-left corner sits at the position and the anchor only
// centres scale and rotation.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // --- hierarchy ---------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    Node* getParent() const { return parent_; }
    // The scene at the root of this node's tree, or null when the root is not a scene.
    Scene* getScene() const;

    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }

    // --- geometry ----------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    virtual void setAnchorPoint(const Vec2& anchorPoint);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    // The x scale; meaningful when both scales are equal.
    float getScale() const { return scaleX_; }
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    // Rotation about the vertical axis (card flips): seen head-on it narrows the node by cos(angle).
    virtual void setRotationY(float degrees);
    float getRotationY() const { return rotationY_; }

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, measured from the anchor point instead of the lower-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's coordinates.
    Rect getBoundingBox() const;

    // --- appearance --------------------------------------------------------------------------
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    // With cascading on, this node passes its displayed opacity (colour) down to its children.
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- identity ----------------------------------------------------------------------------
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setUserData(void* userData) { userData_ = userData; }
    void* getUserData() const { return userData_; }
    // Retained while set.
    void setUserObject(Ref* userObject);
    Ref* getUserObject() const { return userObject_; }

    // --- lifecycle ---------------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops this node's actions and timers and those of its children.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- actions -----------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- timers ------------------------------------------------------------------------------
    using TimerCallback = std::function<void(float)>;
    // Every `interval` seconds (0: every frame) until unscheduled.
    void schedule(TimerCallback callback, float interval, const std::string& key);
    // Every frame until unscheduled.
    void schedule(TimerCallback callback, const std::string& key);
    // After `delay`, then `repeat` more times every `interval` (Scheduler::REPEAT_FOREVER: no end).
    void schedule(TimerCallback callback, float interval, unsigned int repeat, float delay, const std::string& key);
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame before the timers.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // Suspends (resumes) this node's timers, actions and touch listeners.
    virtual void pause();
    virtual void resume();

    // --- drawing -----------------------------------------------------------------------------
    // Updates world transforms of the visible subtree and, with a renderer, draws it back to front.
    // A node's world transform is recomputed only when it, an ancestor or `parentToWorld` changed
    // since its last visit, and without a renderer only the subtrees holding such a node are walked;
    // pass parentMoved = false only with the `parentToWorld` of the last visit.
    virtual void visit(SceneRenderer* renderer, const AffineTransform& parentToWorld, bool parentMoved);
    // Recomputes every world transform of the visible subtree.
    void visit(SceneRenderer* renderer, const AffineTransform& parentToWorld) { visit(renderer, parentToWorld, true); }
    // Hands this node to the renderer; widgets that draw differently override it.
    virtual void draw(SceneRenderer* renderer, const AffineTransform& nodeToWorld);
    // The world transform computed by the last visit.
    const AffineTransform& getLastWorldTransform() const { return lastWorldTransform_; }

protected:
    bool isTransitionFinished() const { return transitionFinished_; }

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, std::size_t index, bool cleanup);
    void reorderChild(Node* child);
    std::size_t indexOfChild(const Node* child) const;
    void markTransformDirty() {
        transformDirty_ = true;
        markWorldTransformDirty();
    }
    void markWorldTransformDirty();
    bool needsVisit(const SceneRenderer* renderer, bool parentMoved) const {
        return visible_ && (renderer || parentMoved || worldTransformDirty_ || descendantMoved_);
    }
    AffineTransform rotatedTransform(const Vec2& anchor, const Vec2& origin) const;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int localZOrder_ = 0;
    // Beside the z-order, which the visit reads too.
    bool worldTransformDirty_ = true;
    // Some node below has worldTransformDirty_: a visit without a renderer skips a subtree without it.
    bool descendantMoved_ = false;
    bool visible_ = true;

    Vec2 position_;
    Vec2 anchorPoint_;
    bool ignoreAnchorPointForPosition_ = false;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    float rotationY_ = 0;
    mutable AffineTransform localTransform_;
    mutable bool transformDirty_ = true;
    AffineTransform lastWorldTransform_;

    uint8_t realOpacity_ = 255, displayedOpacity_ = 255;
    Color3B realColor_ = Color3B::WHITE, displayedColor_ = Color3B::WHITE;
    bool cascadeOpacity_ = false, cascadeColor_ = false;

    int tag_ = INVALID_TAG;
    std::string name_;
    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;

    bool running_ = false;
    bool transitionFinished_ = false;
};

}  // namespace engine
