/*
 * Hangs two particle emitters on a child node and spins that node to move them in a circle. The
 * stored action doubles as the running flag, so starting and stopping can be repeated in any
 * order.
 */
#include "table/ZQCircleParticleRunView.h"

#include "table/ZQTableParticles.h"

#include "engine/scene/Actions.h"
#include "engine/ui/CreateWith.h"
#include "engine/ui/ParticleSystemQuad.h"

ZQCircleParticleRunView* ZQCircleParticleRunView::create(const engine::Size& size) {
    return engine::createWith<ZQCircleParticleRunView>(
        [&](ZQCircleParticleRunView* view) { return view->initWithSize(size); });
}

bool ZQCircleParticleRunView::initWithSize(const engine::Size& size) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(size);
    rotor_ = YWNode::create();
    if (!rotor_) {
        return false;
    }
    rotor_->setContentSize(size);
    // Rotation turns about the anchor, so the emitters circle the middle of the square.
    rotor_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(rotor_);
    for (const char* file : {"particle/turntimedisplay_tail.plist", "particle/turntimedisplay_core.plist"}) {
        // An emitter that cannot be made is skipped and the view still works.
        if (auto* system = ZQTableParticles::create(file, 1.0f)) {
            // Middle of the top edge: (50, 100) in a square of 100.
            system->setPosition(size.width / 2, size.height);
            rotor_->addChild(system);
        }
    }
    return true;
}

void ZQCircleParticleRunView::runAnimation() {
    // A second start would stack another rotation and double the speed.
    if (action_) {
        return;
    }
    rotor_->setVisible(true);
    action_ = rotor_->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
}

void ZQCircleParticleRunView::stopAndHideAnimation() {
    rotor_->setVisible(false);
    if (action_) {
        rotor_->stopAction(action_);
        // Cleared because the node may free a stopped action, and so that runAnimation can start
        // again.
        action_ = nullptr;
    }
}
