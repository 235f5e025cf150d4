/*
 * Plays a list of actions end to end on one shared clock. initWithActions retains the actions and
 * notes when each begins; update turns the overall progress into seconds, starts the current
 * action when its turn comes and moves on past those that have ended. current_ and currentStarted_
 * hold the position between frames, and stop uses them to end just the action under way.
 */
#include "engine/scene/actions/Sequence.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

#include "engine/scene/FrameTime.h"

namespace engine {

Sequence* Sequence::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence();
    return autoreleasedIf(sequence, sequence->initWithActions(actions));
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : actions_) {
        action->release();
    }
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            break;
        }
        action->retain();
        actions_.push_back(action);
        // Durations 1, 0 and 2 give start times 0, 1 and 1, and a total of 3.
        startTimes_.push_back(total);
        total += action->getDuration();
    }
    initWithDuration(static_cast<float>(total));
    // An empty list, or one that begins with null, makes init fail.
    return !actions_.empty();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) {
        actions_[current_]->stop();
    }
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::finishCurrent() {
    actions_[current_]->update(1);
    actions_[current_]->stop();
    currentStarted_ = false;
    ++current_;
}

// Every action whose end has been reached gets its final update(1) and stops, in order, so actions
// that end on the same frame (an instant after a delay) all run in that frame.
void Sequence::update(float t) {
    double now = static_cast<double>(t) * getDuration();
    while (current_ < actions_.size() && target_) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            // Started only now, so an action reads the target as its predecessors left it.
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        double end = startTimes_[current_] + action->getDuration();
        if (t >= 1 || hasReached(now, end)) {
            finishCurrent();
            continue;
        }
        // With durations 1, 0 and 2, t = 0.5 is second 1.5: the first two finish and the third
        // gets 0.25.
        action->update(static_cast<float>((now - startTimes_[current_]) / action->getDuration()));
        break;
    }
}

}  // namespace engine
