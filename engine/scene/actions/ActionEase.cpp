/*
 * Forwards start, stop and progress to a retained inner action, reshaping only the progress.
 */
#include "engine/scene/actions/ActionEase.h"

namespace engine {

ActionEase::~ActionEase() {
    if (inner_) {
        inner_->release();
    }
}

bool ActionEase::initWithAction(ActionInterval* inner) {
    if (!inner) {
        return false;
    }
    initWithDuration(inner->getDuration());
    inner->retain();
    inner_ = inner;
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The end bypasses ease(), so rounding in a curve cannot keep the inner action from its exact
    // end.
    inner_->update(t >= 1 ? 1.0f : ease(t));
}

}  // namespace engine
