#include "engine/scene/ActionManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

struct ActionManager::Entry {
    Action* action;
    // The action walk that added it; that walk does not step it.
    uint64_t addedInWalk;
};

struct ActionManager::TargetActions {
    Node* target = nullptr;
    std::vector<Entry> entries;  // null action: removed, erased after the walk or the removal call
    std::size_t running = 0;     // entries with an action
    std::size_t slot = 0;        // in targets_
    bool paused = false;
    bool touched = false;  // listed in touched_
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::TargetActions* ActionManager::find(const Node* target) const {
    auto found = index_.find(target);
    return found == index_.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        return;
    }
    if (action->getTarget()) {
        log("action not added: it is already running (run a new action on each node)");
        return;
    }
    TargetActions* actions = find(target);
    if (!actions) {
        auto created = std::make_unique<TargetActions>();
        created->target = target;
        created->paused = paused;
        target->retain();
        actions = created.get();
        index_[target] = actions;
        targets_.add(std::move(created));
    }
    action->retain();
    actionIndex_[action] = actions;
    actions->entries.push_back({action, walking_ ? walkNumber_ : 0});
    ++actions->running;
    ++runningActions_;
    action->startWithTarget(target);
}

// A removed action is stopped at once (a blink puts the visibility back) and let go after the walk or
// the removal call, so an action that removes itself or its siblings while it runs stays valid.
void ActionManager::detach(TargetActions& actions, std::size_t index) {
    Action* action = actions.entries[index].action;
    actions.entries[index].action = nullptr;
    actionIndex_.erase(action);
    --actions.running;
    --runningActions_;
    if (!actions.touched) {
        actions.touched = true;
        touched_.push_back(&actions);
    }
    detached_.push_back(action);
    if (action->getTarget()) {
        ++stopping_;
        action->stop();
        --stopping_;
    }
}

void ActionManager::finishRemoval() {
    if (!walking_ && stopping_ == 0) {
        compact();
        releaseDetached();
    }
}

void ActionManager::removeAction(Action* action) {
    auto found = actionIndex_.find(action);
    TargetActions* actions = found == actionIndex_.end() ? nullptr : found->second;
    for (std::size_t i = 0; actions && i < actions->entries.size(); ++i) {
        if (actions->entries[i].action == action) {
            detach(*actions, i);
            finishRemoval();
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    removeByTag(tag, target, false);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    removeByTag(tag, target, true);
}

void ActionManager::removeByTag(int tag, const Node* target, bool all) {
    TargetActions* actions = find(target);
    for (std::size_t i = 0; actions && i < actions->entries.size(); ++i) {
        Action* action = actions->entries[i].action;
        if (action && action->getTag() == tag) {
            detach(*actions, i);
            if (!all) {
                break;
            }
        }
    }
    finishRemoval();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (TargetActions* actions = find(target)) {
        detachAll(*actions);
        finishRemoval();
    }
}

void ActionManager::removeAllActions() {
    // By index: a stop() may give a new target its first action.
    for (std::size_t t = 0; t < targets_.size(); ++t) {
        if (TargetActions* actions = targets_.at(t)) {
            detachAll(*actions);
        }
    }
    finishRemoval();
}

void ActionManager::detachAll(TargetActions& actions) {
    for (std::size_t i = 0; i < actions.entries.size(); ++i) {
        if (actions.entries[i].action) {
            detach(actions, i);
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (TargetActions* actions = find(target)) {
        for (const Entry& entry : actions->entries) {
            if (entry.action && entry.action->getTag() == tag) {
                return entry.action;
            }
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    TargetActions* actions = find(target);
    return actions ? actions->running : 0;
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    return runningActions_;
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetActions* actions = find(target)) {
        actions->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetActions* actions = find(target)) {
        actions->paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    TargetActions* actions = find(target);
    return actions && actions->paused;
}

void ActionManager::update(float dt) {
    walking_ = true;
    ++walkNumber_;
    for (std::size_t t = 0; t < targets_.size(); ++t) {
        if (!targets_.at(t)) {
            continue;
        }
        TargetActions& actions = *targets_.at(t);
        for (std::size_t i = 0; i < actions.entries.size() && !actions.paused; ++i) {
            Entry entry = actions.entries[i];
            if (!entry.action || entry.addedInWalk == walkNumber_) {
                continue;
            }
            entry.action->step(dt);
            // The step may have removed it (stopAllActions from a callback).
            if (actions.entries[i].action == entry.action && entry.action->isDone()) {
                entry.action->stop();
                if (actions.entries[i].action == entry.action) {
                    detach(actions, i);
                }
            }
        }
    }
    walking_ = false;
    compact();
    releaseDetached();
}

// Closes the gaps of the targets removals touched, in the walk order, and lets go of the targets left
// without actions; a target that got a new action since keeps its place in the walk.
void ActionManager::compact() {
    if (touched_.empty()) {
        return;
    }
    std::sort(touched_.begin(), touched_.end(),
              [](const TargetActions* a, const TargetActions* b) { return a->slot < b->slot; });
    for (TargetActions* actions : touched_) {
        actions->touched = false;
        auto& entries = actions->entries;
        entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& entry) { return !entry.action; }),
                      entries.end());
        if (entries.empty()) {
            vacate(*actions);
        }
    }
    touched_.clear();
    targets_.tidy();
}

void ActionManager::vacate(TargetActions& actions) {
    index_.erase(actions.target);
    releasedTargets_.push_back(actions.target);
    targets_.take(actions);
}

// Letting go of an action or target may destroy nodes whose destructors remove more actions; the
// loops pop one at a time so those nested removals are safe.
void ActionManager::releaseDetached() {
    while (!detached_.empty() || !releasedTargets_.empty()) {
        if (!detached_.empty()) {
            Action* action = detached_.back();
            detached_.pop_back();
            action->release();
        } else {
            Node* target = releasedTargets_.back();
            releasedTargets_.pop_back();
            target->release();
        }
    }
}

}  // namespace engine
