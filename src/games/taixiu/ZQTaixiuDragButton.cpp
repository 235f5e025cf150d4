/*
 * Keeps a single draggable bowl that can outlive the scenes it is shown in. getInstance makes it
 * on first use, showBtn moves its container into the running scene, places it and installs the
 * touch listener, and hideBtn takes the container out again. The listener moves the container
 * itself, so a drag lasts until the next showBtn puts it back in place.
 */
#include "games/taixiu/ZQTaixiuDragButton.h"

#include "games/taixiu/ZQTaixiuDragBtnNotShowScene.h"
#include "kit/YWNode.h"
#include "screen/ZQLayer.h"
#include "screen/ZQScene.h"
#include "util/ZQEventListenerTouchOneByOne.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <new>

namespace {

constexpr const char* kBowlFile = "taixiu/chen.png";
constexpr float kBowlSide = 90;
constexpr float kContainerSide = 110;
// The centre of the dish lies this far below the top of the screen (min scale).
constexpr float kDishCentreBelowTop = 226;

ZQTaixiuDragButton*& sharedBowl() {
    static ZQTaixiuDragButton* bowl = nullptr;
    return bowl;
}

// The listener's node while it is on a screen and visible.
engine::Node* liveTarget(engine::Event* event) {
    engine::Node* target = event ? event->getCurrentTarget() : nullptr;
    // onTouchMoved converts through the parent, so a bowl hidden in the middle of a drag must give
    // null here.
    return target && target->isVisible() && target->getParent() ? target : nullptr;
}

}  // namespace

ZQTaixiuDragButton* ZQTaixiuDragButton::getInstance() {
    ZQTaixiuDragButton*& bowl = sharedBowl();
    if (!bowl) {
        bowl = new (std::nothrow) ZQTaixiuDragButton();
        if (bowl && !bowl->initInstance()) {
            bowl->release();
            bowl = nullptr;
        }
    }
    return bowl;
}

bool ZQTaixiuDragButton::hasInstance() { return sharedBowl() != nullptr; }

void ZQTaixiuDragButton::destroyInstance() {
    ZQTaixiuDragButton*& bowl = sharedBowl();
    if (bowl) {
        bowl->release();
        bowl = nullptr;
    }
}

void ZQTaixiuDragButton::hideIfMade() {
    if (hasInstance()) getInstance()->hideBtn();
}

ZQTaixiuDragButton::~ZQTaixiuDragButton() {
    if (!bowlContainer_) return;
    engine::Director::getInstance()->engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(bowlContainer_);
    bowlContainer_->removeFromParent();
    bowlContainer_->release();
}

bool ZQTaixiuDragButton::initInstance() {
    const float bowlSide = ZQViewUtils::sizeForXSize(kBowlSide);
    const float containerSide = ZQViewUtils::sizeForXSize(kContainerSide);
    bowlBtn_ = ZQBtn::createWithSprite(engine::Size(bowlSide, bowlSide), "", kBowlFile);
    bowlContainer_ = YWNode::create();
    if (!bowlBtn_ || !bowlContainer_) return false;
    if (bowlBtn_->getBackground()) bowlBtn_->getBackground()->setName(kBowlFile);
    // hideBtn takes the container from its parent, whose reference goes with it; this one keeps
    // the container alive until it is shown again.
    bowlContainer_->retain();
    bowlContainer_->setName("peekBowl");
    bowlContainer_->setContentSize(engine::Size(containerSide, containerSide));
    bowlContainer_->addChild(bowlBtn_);
    ZQUtils::setHCenter(bowlContainer_, bowlBtn_);
    ZQUtils::setVCenter(bowlContainer_, bowlBtn_);
    placeOverDish();
    return true;
}

void ZQTaixiuDragButton::placeOverDish() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size& size = bowlContainer_->getContentSize();
    // Half the container's size is taken off so that its centre, not its corner, lies on the dish:
    // with a visible height of 600, a container of 110 and a scale of 1, y is 600 - 226 - 55 = 319
    // and the centre is at 374.
    bowlContainer_->setPosition(visible.width / 2 - size.width / 2,
                                visible.height - ZQViewUtils::sizeForMinScale(kDishCentreBelowTop) - size.height / 2);
}

void ZQTaixiuDragButton::showBtn(engine::EventDispatcher* dispatcher) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Returning here leaves the container as it is: one that is already shown is not taken away.
    if (!scene || dynamic_cast<ZQTaixiuDragBtnNotShowScene*>(ZQScene::getRunningMainLayer())) return;
    engine::RefPtr<YWNode> keep(bowlContainer_);
    // A node can have one parent, so the container leaves its old one first; its own order then
    // plays no part in the scan below.
    bowlContainer_->removeFromParent();
    // Children at orders 0, 5 and 3 give 5, and the bowl joins last with that order; if all are
    // negative it gets 0.
    int top = 0;
    for (engine::Node* child : scene->getChildren()) top = std::max(top, child->getLocalZOrder());
    scene->addChild(bowlContainer_, top);
    placeOverDish();
    setupTouchForView(bowlContainer_, dispatcher);
}

void ZQTaixiuDragButton::hideBtn() { bowlContainer_->removeFromParent(); }

bool ZQTaixiuDragButton::isShown() const { return bowlContainer_->getParent() != nullptr; }

void ZQTaixiuDragButton::setupTouchForView(engine::Node* node, engine::EventDispatcher* dispatcher) {
    if (!node || !dispatcher) return;
    // Removing first keeps a single listener on the node when this is called again.
    dispatcher->removeEventListenersForTarget(node);
    ZQEventListenerTouchOneByOne* listener = ZQEventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    ZQTouchData* data = listener->getTouchData();
    listener->onTouchBegan = [data](engine::Touch* touch, engine::Event* event) {
        engine::Node* target = liveTarget(event);
        if (!target) return false;
        // The tap area is in the node's own coordinates, whereas the move below needs the
        // parent's, because a position is relative to the parent.
        if (!ZQUtils::tapAreaOfNode(target).containsPoint(target->convertToNodeSpace(touch->getLocation()))) {
            return false;
        }
        data->target = target;
        data->startLocation = touch->getLocation();
        return true;
    };
    listener->onTouchMoved = [data](engine::Touch* touch, engine::Event* event) {
        engine::Node* target = liveTarget(event);
        if (!target || !data->target) return;
        const engine::Size& size = target->getContentSize();
        const engine::Vec2 at = target->getParent()->convertToNodeSpace(touch->getLocation());
        // The centre follows the finger wherever the bowl was grabbed: a finger at 300, 200 puts a
        // container of 110 by 110 at 245, 145.
        target->setPosition(at.x - size.width / 2, at.y - size.height / 2);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
}
