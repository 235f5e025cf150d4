/*
 * Turns touches on the button into delegate calls and shows the game's spin counters. A touch
 * starts a hold timer in touchBegan; whichever comes first, release or timer, decides between a
 * press and a hold, and didHold_ carries that decision to touchEnded. updateView picks picture and
 * count from the game and sets isInFreeSpins_, which the next touchBegan reads.
 */
#include "games/slots/ZQPokerSlotSpinBtn.h"

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Touch.h"
#include "engine/ui/CreateWith.h"
#include "games/slots/ZQPokerSlotSpinBtnDelegate.h"
#include "games/slots/ZQSlotGame.h"
#include "games/slots/ZQSlotPictures.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQEventListenerTouchOneByOne.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

namespace {

// The bottom bar's ratio: the screen's width, heights included.
float s(float value) { return ZQViewUtils::sizeForXSize(value); }

std::string pictureOf(const char* name, bool active) {
    const std::string file = std::string("icon/poker_slot/") + name + ".png";
    return active ? file : ZQSlotPictures::inactive(file);
}

}  // namespace

ZQPokerSlotSpinBtn* ZQPokerSlotSpinBtn::create(const ZQSlotSkin& skin) {
    return engine::createWith<ZQPokerSlotSpinBtn>([&](ZQPokerSlotSpinBtn* button) { return button->init(skin); });
}

// The three parts are checked together before any is attached, so a failed init returns with no
// children added. The count starts hidden, as there is no game to read yet.
bool ZQPokerSlotSpinBtn::init(const ZQSlotSkin& skin) {
    if (!YWNode::init()) return false;
    remotePictures_ = skin.remotePictures;
    const engine::Size size(s(180), s(98));
    setContentSize(size);
    holderNode_ = YWNode::create();
    pictureFile_ = pictureOf("green_spin_btn", true);
    spinSprite_ = ZQSlotPictures::sprite(pictureFile_, size, remotePictures_);
    countLbl_ = YWLabel::createWithTTF("", "fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(26));
    if (!holderNode_ || !spinSprite_ || !countLbl_) return false;
    holderNode_->setContentSize(size);
    holderNode_->addChild(spinSprite_);
    addChild(holderNode_);
    countLbl_->setTextColor(engine::Color4B(9, 51, 0, 255));
    countLbl_->setVisible(false);
    addChild(countLbl_);
    setupTouch();
    return true;
}

// pictureFile_ mirrors what the sprite shows, so refreshing an unchanged state does not set the
// picture again. Changing the sprite elsewhere would break this comparison.
void ZQPokerSlotSpinBtn::showPicture(const std::string& file) {
    if (file == pictureFile_) return;
    pictureFile_ = file;
    ZQSlotPictures::setPicture(spinSprite_, file, remotePictures_);
}

// Free spins take precedence over automatic ones: with 3 of 10 free spins and 5 automatic spins
// left the label reads "3/10"; once the free spins are at 0 it reads "5". A null game leaves the
// button as it is.
void ZQPokerSlotSpinBtn::updateView(ZQSlotGame* game) {
    if (!game) return;
    const bool test = game->isTestMode;
    const int32_t left = test ? game->testFreeSpinsNum : game->freeSpinsNum;
    const int32_t run = test ? game->testFreeSpinsTotal : game->freeSpinsTotal;
    const int32_t automatic = test ? game->testAutoSpinNum : game->autoSpinNum;
    isInFreeSpins_ = left > 0;
    if (left > 0) {
        showPicture(pictureOf("green_free_spin_btn", isActive_));
        countLbl_->setString(std::to_string(left) + "/" + std::to_string(run));
    } else if (automatic > 0) {
        showPicture(pictureOf("green_stop_auto_spin_btn", isActive_));
        countLbl_->setString(std::to_string(automatic));
    } else {
        showPicture(pictureOf("green_spin_btn", isActive_));
        countLbl_->setVisible(false);
        return;
    }
    countLbl_->setVisible(true);
    // The label takes the size of its new string first, because centring depends on its width.
    countLbl_->sizeToFit();
    ZQUtils::setHCenter(this, countLbl_);
    ZQUtils::setY(countLbl_, s(10));
}

// The flag is set before updateView, which reads it to choose the picture. With a null game the
// holder is still enabled, but the picture stays as it was.
void ZQPokerSlotSpinBtn::updateToActiveMode(ZQSlotGame* game) {
    isActive_ = true;
    holderNode_->setIsEnable(true);
    updateView(game);
}

void ZQPokerSlotSpinBtn::updateToInactiveMode(ZQSlotGame* game) {
    isActive_ = false;
    holderNode_->setIsEnable(false);
    updateView(game);
}

// The listener is registered on holderNode_, the same node whose enabled state the active and
// inactive modes switch and touchBegan tests.
void ZQPokerSlotSpinBtn::setupTouch() {
    ZQEventListenerTouchOneByOne* listener = ZQEventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return touchBegan(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { touchEnded(touch); };
    listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { touchCancelled(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  holderNode_);
}

bool ZQPokerSlotSpinBtn::isInTapArea(engine::Touch* touch) const {
    return ZQUtils::tapAreaOfNode(holderNode_).containsPoint(holderNode_->convertToNodeSpace(touch->getLocation()));
}

// Returning false declines the touch, so a disabled or hidden button starts neither press nor
// hold. didHold_ is cleared here so that an earlier hold cannot affect this touch.
bool ZQPokerSlotSpinBtn::touchBegan(engine::Touch* touch) {
    if (!ZQUtils::isNodeVisibleAndEnabled(holderNode_) || !isInTapArea(touch)) return false;
    didHold_ = false;
    isTouching_ = true;
    // No timer runs during free spins, so a release on the button then counts as a press however
    // long it lasted.
    if (!isInFreeSpins_) scheduleOnce([this](float dt) { hasHoldLongEnough(dt); }, kHoldSeconds, kHoldKey);
    return true;
}

void ZQPokerSlotSpinBtn::touchEnded(engine::Touch* touch) {
    if (!isTouching_ || !holderNode_->isVisible()) return;
    isTouching_ = false;
    // After a hold the release is reported wherever it happens, with its location, and is not also
    // a press.
    if (didHold_) {
        if (delegate_) delegate_->didReleaseHoldAt(this, touch->getLocation());
        return;
    }
    // Without this the timer would still fire after a short press and report a hold.
    unschedule(kHoldKey);
    if (isInTapArea(touch)) spinPressed(touch, nullptr);
}

// A cancelled touch is a release outside: no spin, and the hold no longer counts.
void ZQPokerSlotSpinBtn::touchCancelled() {
    isTouching_ = false;
    unschedule(kHoldKey);
}

void ZQPokerSlotSpinBtn::hasHoldLongEnough(float) {
    didHold_ = true;
    if (delegate_) delegate_->didHoldSpin(this);
}

// Ignores both arguments, so touchEnded can pass a null event; the result is constant and
// touchEnded does not use it.
bool ZQPokerSlotSpinBtn::spinPressed(engine::Touch*, engine::Event*) {
    if (delegate_) delegate_->didPressSpin(this);
    return false;
}
