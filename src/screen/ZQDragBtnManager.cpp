/*
 * Keeps one draggable button alive and moves it between layers, while the panel it opens takes its
 * place on screen. The holder node carries the picture and the badge; touches move the holder, and
 * on release it either counts as a tap, which hides it and shows the panel, or as a drag, and
 * slides to an edge. When the panel closes, didClose brings the button back through showBtn.
 * Between screens, handleOnExit takes the holder off and sets isWaitingForLayer, and handleOnEnter
 * puts it on the next suitable layer.
 */
#include "screen/ZQDragBtnManager.h"

#include "kit/YWNode.h"
#include "screen/ZQDragBtnDisplayView.h"
#include "screen/ZQDragBtnLinks.h"
#include "screen/ZQDragBtnNotShowScene.h"
#include "screen/ZQLayer.h"
#include "screen/ZQScene.h"
#include "util/ZQEventListenerTouchOneByOne.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBadgeNumberView.h"
#include "widgets/ZQBtn.h"

#include "engine/base/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Event.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Touch.h"

#include <cmath>
#include <new>

namespace {

// Marks the slide to the edge so that stickBtnToScene can stop an earlier one without touching
// other actions.
constexpr int kSnapActionTag = 0x5AA9;

// Returns a reference to the pointer itself, so creation and destruction change the same variable,
// and hasInstance can look at it without creating a manager.
ZQDragBtnManager*& sharedManager() {
    static ZQDragBtnManager* manager = nullptr;
    return manager;
}

// The node a handler works on: the listener's node while it is on a screen and visible.
engine::Node* liveTarget(engine::Event* event) {
    engine::Node* target = event ? event->getCurrentTarget() : nullptr;
    return target && target->isVisible() && target->getParent() ? target : nullptr;
}

}  // namespace

ZQDragBtnManager* ZQDragBtnManager::getInstance() {
    ZQDragBtnManager*& manager = sharedManager();
    if (!manager) {
        manager = new (std::nothrow) ZQDragBtnManager();
        if (manager && !manager->initInstance()) {
            delete manager;
            manager = nullptr;
        }
    }
    return manager;
}

bool ZQDragBtnManager::hasInstance() {
    return sharedManager() != nullptr;
}

void ZQDragBtnManager::destroyInstance() {
    ZQDragBtnManager*& manager = sharedManager();
    if (manager) {
        manager->release();
        manager = nullptr;
    }
}

ZQDragBtnManager::~ZQDragBtnManager() {
    if (displayView) {
        // The panel holds a plain pointer to this manager, so it is cleared before the reference
        // is given up.
        displayView->setDelegate(nullptr);
        displayView->removeFromParent();
        displayView->release();
    }
    if (holder) {
        // The touch handlers capture this manager and must not outlive it.
        engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(holder);
        holder->removeFromParent();
        holder->release();
    }
}

bool ZQDragBtnManager::initInstance() {
    isWaitingForLayer = false;
    float buttonSide = ZQViewUtils::sizeForXSize(75);
    button = ZQBtn::createWithSprite(engine::Size(buttonSide, buttonSide), "", "icon/sicbowheel_icon.png");
    holder = YWNode::create();
    float badgeSide = ZQViewUtils::sizeForXSize(46);
    badge = ZQBadgeNumberView::create(engine::Size(badgeSide, badgeSide));
    if (!button || !holder || !badge) {
        return false;
    }
    button->setName("minigame_button");
    float holderSide = ZQViewUtils::sizeForXSize(100);
    holder->setContentSize(engine::Size(holderSide, holderSide));
    // Hiding the button detaches the holder from its layer; this reference keeps it, with its
    // children and position, for the next time.
    holder->retain();
    holder->addChild(button);
    ZQUtils::setHCenter(holder, button);
    ZQUtils::setVCenter(holder, button);
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Starts at the left edge, halfway up: with a visible height of 640 and a holder of 100 the y
    // is 270, and the button spans 270 to 370.
    holder->setPosition(0, visible.height / 2 - holderSide / 2);
    badge->updateText("!");
    holder->addChild(badge);
    ZQUtils::setPaddingTop(holder, badge, 0);
    ZQUtils::setPaddingRight(holder, badge, 0);
    return true;
}

void ZQDragBtnManager::attachHolder(engine::Node* layer, engine::EventDispatcher* eventDispatcher) {
    holder->removeFromParent();
    layer->addChild(holder);
    setupTouchForView(holder, eventDispatcher);
}

// Acts only after handleOnExit took the button off a layer, so one that was hidden or not yet
// shown does not appear by itself. A layer marked ZQDragBtnNotShowScene leaves the flag set, and
// the next unmarked layer receives the button.
void ZQDragBtnManager::handleOnEnter(ZQLayer* layer, engine::EventDispatcher* eventDispatcher) {
    if (!isWaitingForLayer || !layer || dynamic_cast<ZQDragBtnNotShowScene*>(layer)) {
        return;
    }
    attachHolder(layer, eventDispatcher);
    isWaitingForLayer = false;
}

void ZQDragBtnManager::handleOnExit(ZQLayer* layer) {
    // Only the layer that carries the holder matters. After hideBtn the holder has no parent, so a
    // leaving layer does not set the waiting flag.
    if (!layer || holder->getParent() != layer) {
        return;
    }
    holder->removeFromParent();
    isWaitingForLayer = true;
}

// Does nothing when the feature flag forbids the button, no main layer is running or that layer is
// marked; otherwise it moves the holder there, even from another layer.
void ZQDragBtnManager::showBtn(engine::EventDispatcher* eventDispatcher) {
    if (!ZQDragBtnLinks::minigameAvailable()) {
        return;
    }
    ZQLayer* layer = ZQScene::getRunningMainLayer();
    if (!layer || dynamic_cast<ZQDragBtnNotShowScene*>(layer)) {
        return;
    }
    attachHolder(layer, eventDispatcher);
}

void ZQDragBtnManager::hideBtn() {
    holder->removeFromParent();
}

void ZQDragBtnManager::didPressBtn(engine::Touch*, engine::Event*) {
    badge->setVisible(false);
    hideBtn();
    if (!displayView) {
        displayView = ZQDragBtnDisplayView::create();
        if (!displayView) {
            return;
        }
        displayView->setDelegate(this);
        // Closing the panel removes it from its layer, so this reference is what keeps it for the
        // next press.
        displayView->retain();
    }
    // The holder is already detached here but keeps its position, so its centre still tells where
    // the button was.
    displayView->showAtPosition(ZQUtils::getCenter(holder));
}

void ZQDragBtnManager::setupTouchForView(engine::Node* node, engine::EventDispatcher* eventDispatcher) {
    if (!node || !eventDispatcher) {
        return;
    }
    // The button moves from screen to screen; one listener is enough for every one of them.
    eventDispatcher->removeEventListenersForTarget(node);
    ZQEventListenerTouchOneByOne* listener = ZQEventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The record belongs to the listener and carries the dragged node and the starting point from
    // one handler to the next.
    ZQTouchData* record = listener->getTouchData();
    listener->onTouchBegan = [record](engine::Touch* touch, engine::Event* event) {
        engine::Node* target = liveTarget(event);
        // The touch is converted to the node's own coordinates, in which the tap area is measured.
        // Returning false leaves the touch to others.
        if (!target ||
            !ZQUtils::tapAreaOfNode(target).containsPoint(target->convertToNodeSpace(touch->getLocation()))) {
            return false;
        }
        record->target = target;
        record->startLocation = touch->getLocation();
        return true;
    };
    listener->onTouchMoved = [this, record](engine::Touch* touch, engine::Event* event) {
        if (!liveTarget(event) || !record->target) {
            return;
        }
        // Taking off half the size puts the holder's centre, not its corner, under the finger.
        engine::Size half = holder->getContentSize() * 0.5f;
        record->target->setPosition(touch->getLocation() - engine::Vec2(half.width, half.height));
    };
    listener->onTouchEnded = [this, record](engine::Touch* touch, engine::Event* event) {
        if (!liveTarget(event)) {
            return;
        }
        if (engine::Node* dragged = record->target) {
            record->target = nullptr;
            // After a move the centre lies under the finger, so this is the distance dragged. With
            // a slop of 20, a drag from (100, 300) to (112, 309) gives 12 and 9 and is a tap; one
            // to (130, 300) gives 30 and is not.
            engine::Vec2 offset = ZQUtils::getCenter(dragged) - record->startLocation;
            float dx = std::fabs(offset.x);
            float dy = std::fabs(offset.y);
            engine::log("offset %f %f", dx, dy);
            float tapSlop = ZQViewUtils::sizeForYSize(20);
            if (dx < tapSlop && dy < tapSlop) {
                didPressBtn(touch, event);
            }
        }
        // Runs after a tap too, as movement below the slop has already shifted the holder.
        stickBtnToScene();
    };
    listener->onTouchCancelled = [this, record](engine::Touch*, engine::Event* event) {
        if (!liveTarget(event)) {
            return;
        }
        // A cancelled touch can't open the panel, but the holder may be anywhere by now and still
        // has to reach an edge.
        record->target = nullptr;
        stickBtnToScene();
    };
    eventDispatcher->addEventListenerWithSceneGraphPriority(listener, node);
}

// Compares the distances from the screen's centre as shares of width and height, and moves only
// along the axis with the larger share. On 960 by 640 with the centre at (200, 560), both
// distances are 280 and 240, shares 0.29 and 0.375, so a holder 100 high goes to y = 540 and keeps
// its x. Equal shares choose a side edge, and a button exactly in the middle goes right.
void ZQDragBtnManager::stickBtnToScene() {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    float w = visible.width;
    float h = visible.height;
    engine::Vec2 centre = ZQUtils::getCenter(holder);
    float dx = std::trunc(std::fabs(w / 2 - centre.x));
    float dy = std::trunc(std::fabs(h / 2 - centre.y));
    engine::Vec2 destination = holder->getPosition();
    if (dx / w < dy / h) {
        destination.y = centre.y < h / 2 ? 0 : h - ZQUtils::getHeight(holder);
    } else {
        destination.x = centre.x < w / 2 ? 0 : w - ZQUtils::getWidth(holder);
    }
    // A slide still running would pull the holder towards its old destination at the same time.
    holder->stopActionByTag(kSnapActionTag);
    engine::Action* snap = engine::MoveTo::create(0.2f, destination);
    snap->setTag(kSnapActionTag);
    holder->runAction(snap);
}

void ZQDragBtnManager::didClose(ZQDragBtnDisplayView*, engine::EventDispatcher* eventDispatcher) {
    // The checks of showBtn apply again, so the button stays away if the layer now running is
    // marked.
    showBtn(eventDispatcher);
}
