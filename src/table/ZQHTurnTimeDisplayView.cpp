/*
 * Draws the used-up share of a turn as a bar that widens from zero, with particle emitters on a
 * carrier node at its right end. Each step takes the passed time off seconds_, moves bar and
 * carrier to the same width and tells the delegate, then clears and stops once the time is gone.
 * The pictures and the carrier are required, while either emitter may be missing.
 */
#include "table/ZQHTurnTimeDisplayView.h"

#include "table/ZQHTurnTimeDisplayViewDelegate.h"
#include "table/ZQTableParticles.h"

#include "kit/YWNode.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Actions.h"
#include "engine/ui/CreateWith.h"
#include "engine/ui/ParticleSystemQuad.h"

namespace {

float barHeight() {
    return ZQViewUtils::sizeForYSize(18);
}

}  // namespace

ZQHTurnTimeDisplayView* ZQHTurnTimeDisplayView::create(const engine::Size& size, float particleScale) {
    return engine::createWith<ZQHTurnTimeDisplayView>(
        [&](ZQHTurnTimeDisplayView* view) { return view->initWithSize(size, particleScale); });
}

bool ZQHTurnTimeDisplayView::initWithSize(const engine::Size& size, float particleScale) {
    if (!initTimer(size, particleScale)) {
        return false;
    }
    background_ = ZQWidgetPictures::spriteOf("icon/maubinh_time_bg.png", size);
    bar_ = ZQWidgetPictures::spriteOf("icon/maubinh_time_bar_white.png", engine::Size(0, barHeight()));
    sparkNode_ = YWNode::create();
    if (!background_ || !bar_ || !sparkNode_) {
        return false;
    }
    addChild(background_);
    ZQUtils::setX(bar_, 0);
    ZQUtils::setVCenter(this, bar_);
    addChild(bar_);
    sparkNode_->setContentSize(engine::Size(size.height, size.height));
    sparkNode_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    ZQUtils::setXCenter(sparkNode_, 0);
    ZQUtils::setVCenter(this, sparkNode_);
    sparkNode_->setVisible(false);
    addChild(sparkNode_);
    tail_ = addSpark("particle/turntimedisplay_tail.plist");
    core_ = addSpark("particle/turntimedisplay_core.plist");
    return true;
}

// Answers null when the emitter cannot be made, which does not fail the view; later uses of core_
// and tail_ test for it.
engine::ParticleSystemQuad* ZQHTurnTimeDisplayView::addSpark(const char* file) {
    auto* system = ZQTableParticles::create(file, particleScale_);
    if (system) {
        const engine::Size& carrier = sparkNode_->getContentSize();
        system->setPosition(carrier.width / 2, carrier.height - ZQViewUtils::sizeForYSize(5) * particleScale_);
        sparkNode_->addChild(system);
    }
    return system;
}

// The bar is centred vertically again after each change of size.
void ZQHTurnTimeDisplayView::setBarWidth(float width) {
    bar_->setContentSize(engine::Size(width, barHeight()));
    ZQUtils::setVCenter(this, bar_);
}

void ZQHTurnTimeDisplayView::runStartParticleAnimation() {
    if (!core_) {
        return;
    }
    core_->setScale(7 * particleScale_);
    core_->runAction(engine::ScaleTo::create(0.5f, particleScale_));
}

void ZQHTurnTimeDisplayView::step(float dt) {
    seconds_ -= dt;
    // With 75 percent of the turn left, elapsed is 25, and a view 400 wide gets a bar of 100.
    const float elapsed = 100 - remainingShareOfTurn();
    const float width = getContentSize().width * elapsed / 100;
    setBarWidth(width);
    ZQUtils::setXCenter(sparkNode_, width);
    bar_->setColor(getColorForProgress(elapsed));
    sparkNode_->setVisible(true);
    // Told before the end is checked, so the last value can lie slightly below zero: 0.01 left
    // minus a step of 0.02 gives -0.01.
    if (delegate_) {
        delegate_->didUpdateTime(this, seconds_);
    }
    if (seconds_ <= 0) {
        clearDisplay();
        stop();
    }
}

// Returns the bar to its starting look and restarts both emitters' state, so nothing of this turn
// carries over.
void ZQHTurnTimeDisplayView::clearDisplay() {
    sparkNode_->setVisible(false);
    ZQUtils::setXCenter(sparkNode_, 0);
    setBarWidth(0);
    if (core_) {
        core_->resetSystem();
    }
    if (tail_) {
        tail_->resetSystem();
    }
}
