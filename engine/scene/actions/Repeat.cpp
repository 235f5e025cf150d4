/*
 * Plays one inner action several times by splitting the progress of the whole into rounds as long
 * as the inner action. startWithTarget opens the first round, update closes the rounds that have
 * ended and opens the next, and stop ends a round still running.
 */
#include "engine/scene/actions/Repeat.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

#include "engine/scene/FrameTime.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    auto* repeat = new Repeat();
    return autoreleasedIf(repeat, repeat->initWithAction(action, times));
}

Repeat::~Repeat() {
    if (inner_) {
        inner_->release();
    }
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!action || times == 0) {
        return false;
    }
    action->retain();
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void Repeat::stop() {
    if (innerRunning_) {
        inner_->stop();
        innerRunning_ = false;
    }
    ActionInterval::stop();
}

bool Repeat::isDone() const {
    return completed_ >= times_;
}

void Repeat::update(float t) {
    double now = static_cast<double>(t) * getDuration();
    double round = inner_->getDuration();
    // One long frame can end several rounds: with 1-second rounds and now at 2.5, two finish here
    // and the third gets 0.5 below. At t = 1 the remaining rounds are all played out, whatever
    // rounding did to now.
    while (completed_ < times_ && target_ && (t >= 1 || hasReached(now, (completed_ + 1) * round))) {
        inner_->update(1);
        inner_->stop();
        innerRunning_ = false;
        ++completed_;
        if (completed_ < times_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
    }
    if (completed_ < times_ && innerRunning_ && round > 0) {
        inner_->update(static_cast<float>((now - completed_ * round) / round));
    }
}

}  // namespace engine
