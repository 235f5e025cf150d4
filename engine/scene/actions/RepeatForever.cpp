/*
 * Restarts the inner action each time it finishes, handing on the time by which it overran. It
 * drives the inner action through step, so that action keeps its own clock.
 */
#include "engine/scene/actions/RepeatForever.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

#include "engine/scene/FrameTime.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* repeat = new RepeatForever();
    return autoreleasedIf(repeat, repeat->initWithAction(action));
}

RepeatForever::~RepeatForever() {
    if (inner_) {
        inner_->release();
    }
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) {
        return false;
    }
    action->retain();
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    // A round without length uses up no time, so carrying the leftover on would never end; it runs
    // once per step instead.
    if (inner_->getDuration() <= 0) {
        inner_->step(dt);
        inner_->stop();
        inner_->startWithTarget(target_);
        return;
    }
    inner_->step(dt);
    while (target_ && inner_->isDone()) {
        // With a 0.5-second round and 0.7 elapsed, the next round is stepped by 0.2 at once.
        float overshoot = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        if (overshoot <= kFrameTimeTolerance) {
            break;
        }
        inner_->step(overshoot);
    }
}

}  // namespace engine
