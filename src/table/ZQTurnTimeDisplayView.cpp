/*
 * Draws a turn countdown as a radial ring on top of the base timer's state. Creation fails unless
 * both the base part and the ring are made, so step and clearDisplay use ring_ without a check.
 * Each step takes the frame time off seconds_, then sets the ring's fill and colour from the
 * remaining share, tells the delegate and stops at zero.
 */
#include "table/ZQTurnTimeDisplayView.h"

#include "table/ZQTurnTimeDisplayViewDelegate.h"

#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/ui/CreateWith.h"
#include "engine/ui/ProgressTimer.h"

ZQTurnTimeDisplayView* ZQTurnTimeDisplayView::create(const engine::Size& size, float particleScale) {
    return engine::createWith<ZQTurnTimeDisplayView>(
        [&](ZQTurnTimeDisplayView* view) { return view->initWithSize(size, particleScale); });
}

bool ZQTurnTimeDisplayView::initWithSize(const engine::Size& size, float particleScale) {
    if (!initTimer(size, particleScale)) {
        return false;
    }
    YWSprite* picture = ZQWidgetPictures::spriteOf(kRingFile, size);
    ring_ = engine::ProgressTimer::create(picture);
    if (!ring_) {
        return false;
    }
    ring_->setType(engine::ProgressTimer::Type::RADIAL);
    ring_->setReverseDirection(true);
    ring_->setPercentage(0);
    ring_->setColor(engine::Color3B(48, 203, 0));
    ring_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    ring_->setIgnoreAnchorPointForPosition(true);
    ring_->setContentSize(size);
    ZQUtils::setScaleToFitSize(ring_, ZQUtils::rectOfNode(ring_),
                               ZQUtils::sizeBiggerThanSize(size, ZQViewUtils::sizeForMinScale(6)));
    ZQUtils::setHCenter(this, ring_);
    ZQUtils::setVCenter(this, ring_);
    ZQUtils::setY(ring_, ZQUtils::getY(ring_) + ZQViewUtils::sizeForMinScale(1));
    addChild(ring_);
    return true;
}

engine::Color3B ZQTurnTimeDisplayView::getColorForProgress(float remainingPercent) const {
    // The ramp is keyed by elapsed share, so 30 percent remaining looks up 70, which is orange.
    return colorForElapsedShare(100 - remainingPercent);
}

void ZQTurnTimeDisplayView::step(float dt) {
    seconds_ -= dt;
    const float remaining = remainingShareOfTurn();
    ring_->setPercentage(remaining);
    ring_->setColor(getColorForProgress(remaining));
    if (delegate_) {
        delegate_->didUpdateTime(this, seconds_);
    }
    // Tested after the delegate call, so the delegate still gets the final zero or negative value.
    // The last frame can overshoot, hence the explicit empty ring; stop leaves seconds_ as it is.
    if (seconds_ <= 0) {
        ring_->setPercentage(0);
        stop();
    }
}

void ZQTurnTimeDisplayView::clearDisplay() {
    ring_->setPercentage(0);
}
