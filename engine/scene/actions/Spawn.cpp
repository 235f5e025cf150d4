/*
 * Runs a list of actions side by side on one clock. All start together, update gives each its own
 * progress from the shared time, and finished_ marks those already stopped, so that neither a
 * later update nor stop touches them again.
 */
#include "engine/scene/actions/Spawn.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    return autoreleasedIf(spawn, spawn->initWithActions(actions));
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : actions_) {
        action->release();
    }
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            break;
        }
        action->retain();
        actions_.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    // Keeps one flag per action at the same index; the other methods index both lists together.
    finished_.assign(actions_.size(), false);
    initWithDuration(longest);
    return !actions_.empty();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // Clears the flags left by an earlier run, so the spawn can be started again.
        finished_[i] = false;
        actions_[i]->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) {
            actions_[i]->stop();
            finished_[i] = true;
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    double now = static_cast<double>(t) * getDuration();
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) {
            continue;
        }
        float duration = actions_[i]->getDuration();
        // When the longest lasts 2 seconds, t = 0.5 is second 1: a 0.5-second action is capped at
        // 1 and ends, while a 2-second one gets 0.5. An action without length goes straight to 1,
        // which also avoids dividing by zero.
        float local = t >= 1 || duration <= 0 ? 1.0f : static_cast<float>(std::min(1.0, now / duration));
        actions_[i]->update(local);
        if (local >= 1) {
            actions_[i]->stop();
            finished_[i] = true;
        }
    }
}

}  // namespace engine
