/*
 * Draws a card by swapping the image on a single child sprite. The card and the face-up flag are
 * the state, and updateView turns them into the node's name, image and opacity. setCard and
 * setIsUp redraw at once, whereas setGsCard only stores the card, so its caller has to trigger the
 * redraw.
 */
#include "table/ZQCardSprite.h"

#include "table/ZQRetainInSlot.h"

#include "cards/ZQCard.h"
#include "kit/YWSprite.h"

#include "engine/ui/CreateWith.h"

ZQCardSprite* ZQCardSprite::create(const engine::Size& size) {
    return engine::createWith<ZQCardSprite>([&](ZQCardSprite* sprite) { return sprite->initWithSize(size); });
}

// Gives back the reference that setGsCard holds through card_.
ZQCardSprite::~ZQCardSprite() {
    if (card_) {
        card_->release();
    }
}

bool ZQCardSprite::initWithSize(const engine::Size& size) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(size);
    // Lets a fade of this node reach the picture, which is a child.
    setCascadeOpacityEnabled(true);
    setupView();
    return picture_ != nullptr;
}

void ZQCardSprite::setupView() {
    picture_ = YWSprite::createWithUrl(kBackPath);
    if (!picture_) {
        return;
    }
    picture_->setContentSize(getContentSize());
    addChild(picture_);
}

void ZQCardSprite::setGsCard(ZQCard* card) {
    ZQRetainInSlot(card_, card);
}

void ZQCardSprite::setCard(ZQCard* card) {
    setGsCard(card);
    updateView();
}

void ZQCardSprite::setIsUp(bool isUp) {
    isUp_ = isUp;
    updateView();
}

void ZQCardSprite::toggle() {
    setIsUp(!isUp_);
}

void ZQCardSprite::setPosition(const engine::Vec2& position) {
    YWNode::setPosition(position);
}

void ZQCardSprite::updateView() {
    if (!picture_) {
        return;
    }
    // Named after what it shows, so that a scripted run can find a card ("card s 3", "card back").
    if (card_ && isUp_) {
        setName("card " + card_->getCardString());
        picture_->setImageUrlWithPath("icon/game/" + card_->getSuit() + "_" + card_->getValue() + ".png");
        // A chosen card is dimmed to 125 of 255, about half opacity.
        picture_->setOpacity(card_->getIsChosen() ? 125 : 255);
    } else {
        setName("card back");
        picture_->setImageUrlWithPath(kBackPath);
    }
    // Set again after each image change, so the picture keeps the node's size whatever the new
    // image measures.
    picture_->setContentSize(getContentSize());
}

ZQCardSprite* ZQCardSprite::clone() const {
    ZQCardSprite* copy = create(getContentSize());
    if (copy) {
        copy->setPosition(getPosition());
        copy->setGsCard(card_);
        // Comes last because it redraws: setGsCard alone would leave the copy showing its initial
        // back.
        copy->setIsUp(isUp_);
    }
    return copy;
}
