/*
 * Moves a small node with two particle emitters round the edge of a rectangle until it is stopped.
 * Creation places the node and fills it; runAnimation builds the lap from the current size and
 * speed, so a change to either takes effect only at a start from rest. action_ doubles as the
 * running flag.
 */
#include "table/ZQRectParticleRunView.h"

#include "table/ZQTableParticles.h"

#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Actions.h"
#include "engine/ui/CreateWith.h"
#include "engine/ui/ParticleSystemQuad.h"

ZQRectParticleRunView* ZQRectParticleRunView::create(const engine::Size& size) {
    return engine::createWith<ZQRectParticleRunView>(
        [&](ZQRectParticleRunView* view) { return view->initWithSize(size); });
}

bool ZQRectParticleRunView::initWithSize(const engine::Size& size) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(size);
    speed_ = ZQViewUtils::sizeForMinScale(200);
    runner_ = YWNode::create();
    if (!runner_) {
        return false;
    }
    const float side = ZQViewUtils::sizeForXSize(4);
    runner_->setContentSize(engine::Size(side, side));
    // Shifted by half its side so that the runner's centre, where the emitters sit, lies on the
    // corner.
    ZQUtils::setPosition(runner_, -side / 2, size.height - side / 2);
    addChild(runner_);
    for (const char* file : {"particle/turntimedisplay_tail.plist", "particle/turntimedisplay_core.plist"}) {
        if (auto* system = ZQTableParticles::create(file, 2.0f)) {
            system->setPosition(side / 2, side / 2);
            runner_->addChild(system);
        }
    }
    return true;
}

void ZQRectParticleRunView::runAnimation() {
    if (action_) {
        return;
    }
    runner_->setVisible(true);
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    // Keeps the divisions below valid for a zero or negative speed.
    const float v = speed_ > 0 ? speed_ : 1;
    // Each side takes its length divided by the speed, so the pace is even: 200 by 100 at speed
    // 200 takes 1, 0.5, 1 and 0.5 seconds. The four moves add up to zero, so repeated laps do not
    // drift.
    auto* lap = engine::Sequence::createWithActions({
        engine::MoveBy::create(w / v, engine::Vec2(w, 0)),
        engine::MoveBy::create(h / v, engine::Vec2(0, -h)),
        engine::MoveBy::create(w / v, engine::Vec2(-w, 0)),
        engine::MoveBy::create(h / v, engine::Vec2(0, h)),
    });
    action_ = runner_->runAction(engine::RepeatForever::create(lap));
}

void ZQRectParticleRunView::stopAndHideAnimation() {
    runner_->setVisible(false);
    if (action_) {
        runner_->stopAction(action_);
        // Clearing the pointer is what allows the next runAnimation to start.
        action_ = nullptr;
    }
}
