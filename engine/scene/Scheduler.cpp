/*
 * Drives per-frame updates and keyed timers for arbitrary targets, then the actions, then
 * functions queued for the main thread. Slot lists own the timers and updates, while a per-target
 * entry holds plain pointers to them for lookup, so both sides must change together. Removal takes
 * two steps: an item moves to a retired list at once, and finishRemoval destroys it after the walk
 * in update() has ended. This lets a callback unschedule itself or its whole target while it runs.
 * The mutex guards the function queue alone.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/FrameTime.h"

#include <algorithm>
#include <exception>
#include <iterator>

namespace engine {

struct Scheduler::Timer {
    Callback callback;
    void* target = nullptr;
    std::string key;
    double interval = 0;
    double delay = 0;
    unsigned int repeat = 0;
    unsigned int timesFired = 0;
    double elapsed = 0;
    bool waitingForDelay = false;
    bool paused = false;
    // Set by retire(), so that fireTimer can tell after a callback that the timer was unscheduled.
    // The object stays readable because it is held in the retired list until the walk ends.
    bool removed = false;
    std::size_t slot = 0;
    // The walk it was scheduled in; that walk does not tick it.
    uint64_t addedInWalk = 0;

    // repeat counts the firings after the first: with repeat 2 the timer is finished when
    // timesFired reaches 3.
    bool isFinished() const { return repeat != REPEAT_FOREVER && timesFired > repeat; }
};

struct Scheduler::UpdateEntry {
    void* target = nullptr;
    int priority = 0;
    Callback update;
    bool paused = false;
    std::size_t slot = 0;
    uint64_t addedInWalk = 0;
};

Scheduler::Scheduler() = default;

// Letting go of a callback may run a destructor that calls back into the scheduler.
Scheduler::~Scheduler() {
    unscheduleAll();
}

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key) {
    if (!callback) {
        return;
    }
    TargetEntry& entry = targets_[target];
    Timer* replaced = findTimer(entry, key);
    // A second timer with the same key replaces the first and starts counting from zero. The
    // target entry may be empty for a moment here, but it is kept because the new timer is about
    // to join it.
    if (replaced) {
        entry.timers.erase(std::find(entry.timers.begin(), entry.timers.end(), replaced));
        retire(*replaced);
    }
    auto timer = std::make_unique<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    timer->waitingForDelay = delay > 0;
    timer->paused = paused || entry.paused;
    // A walk's number covers both updates and timers, so a timer added by an update callback also
    // waits for the next frame.
    timer->addedInWalk = walking_ ? walkNumber_ : 0;
    entry.timers.push_back(timer.get());
    timers_.add(std::move(timer));
    // Destroying the old callback may re-enter the scheduler, so it waits until the new timer is
    // fully registered and `entry` is no longer needed.
    if (replaced) {
        finishRemoval();
    }
}

void Scheduler::schedule(Callback callback, void* target, float interval, bool paused, const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    const TargetEntry* entry = findTarget(target);
    if (Timer* timer = entry ? findTimer(*entry, key) : nullptr) {
        removeTimer(*timer);
        finishRemoval();
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    const TargetEntry* entry = findTarget(target);
    return entry && findTimer(*entry, key);
}

Scheduler::TargetEntry* Scheduler::findTarget(const void* target) {
    auto found = targets_.find(target);
    return found == targets_.end() ? nullptr : &found->second;
}

const Scheduler::TargetEntry* Scheduler::findTarget(const void* target) const {
    auto found = targets_.find(target);
    return found == targets_.end() ? nullptr : &found->second;
}

Scheduler::Timer* Scheduler::findTimer(const TargetEntry& entry, const std::string& key) {
    auto found = std::find_if(entry.timers.begin(), entry.timers.end(), [&](const Timer* timer) { return timer->key == key; });
    return found == entry.timers.end() ? nullptr : *found;
}

void Scheduler::removeTimer(Timer& timer) {
    TargetEntry& entry = targets_.at(timer.target);
    entry.timers.erase(std::find(entry.timers.begin(), entry.timers.end(), &timer));
    // This may erase `entry` from the map, so the reference must not be used afterwards.
    forgetIfEmpty(timer.target, entry);
    retire(timer);
}

void Scheduler::forgetIfEmpty(const void* target, const TargetEntry& entry) {
    // A paused target keeps its entry even with nothing scheduled, so that whatever is scheduled
    // later starts out paused.
    if (entry.timers.empty() && !entry.update && !entry.paused) {
        targets_.erase(target);
    }
}

void Scheduler::retire(Timer& timer) {
    timer.removed = true;
    retiredTimers_.push_back(timers_.take(timer));
}

void Scheduler::retire(UpdateEntry& entry) {
    retiredUpdates_.push_back(updates_.at(entry.priority).take(entry));
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, Callback update) {
    // Must come before the lookup below: it can erase the target's entry, which would leave an
    // earlier reference dangling.
    unscheduleUpdate(target);
    TargetEntry& entry = targets_[target];
    auto created = std::make_unique<UpdateEntry>();
    created->target = target;
    created->priority = priority;
    created->update = std::move(update);
    created->paused = paused || entry.paused;
    created->addedInWalk = walking_ ? walkNumber_ : 0;
    entry.update = created.get();
    updates_[priority].add(std::move(created));
}

void Scheduler::unscheduleUpdate(void* target) {
    TargetEntry* entry = findTarget(target);
    if (!entry || !entry->update) {
        return;
    }
    retire(*entry->update);
    entry->update = nullptr;
    forgetIfEmpty(target, *entry);
    finishRemoval();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    auto found = targets_.find(target);
    if (found == targets_.end()) {
        return;
    }
    // The entry is moved out and erased before anything is destroyed, so callbacks' destructors
    // find the target already gone. Its paused state goes with it.
    TargetEntry entry = std::move(found->second);
    targets_.erase(found);
    for (Timer* timer : entry.timers) {
        retire(*timer);
    }
    if (entry.update) {
        retire(*entry.update);
    }
    finishRemoval();
}

void Scheduler::unscheduleAll() {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (Timer* timer = timers_.at(i)) {
            retire(*timer);
        }
    }
    for (auto& bucket : updates_) {
        for (std::size_t i = 0; i < bucket.second.size(); ++i) {
            if (UpdateEntry* entry = bucket.second.at(i)) {
                retire(*entry);
            }
        }
    }
    targets_.clear();
    finishRemoval();
}

void Scheduler::pauseTarget(void* target) {
    // Creates the entry if there is none, which records the pause for timers and updates scheduled
    // later.
    TargetEntry& entry = targets_[target];
    entry.paused = true;
    for (Timer* timer : entry.timers) {
        timer->paused = true;
    }
    if (entry.update) {
        entry.update->paused = true;
    }
}

void Scheduler::resumeTarget(void* target) {
    TargetEntry* entry = findTarget(target);
    if (!entry) {
        return;
    }
    entry->paused = false;
    for (Timer* timer : entry->timers) {
        timer->paused = false;
    }
    if (entry->update) {
        entry->update->paused = false;
    }
    forgetIfEmpty(target, *entry);
}

bool Scheduler::isTargetPaused(const void* target) const {
    const TargetEntry* entry = findTarget(target);
    return entry && entry->paused;
}

void Scheduler::update(float dt) {
    walking_ = true;
    ++walkNumber_;
    runUpdates(dt);
    runTimers(dt);
    // Cleared before the removal, which does nothing during a walk. Actions and queued functions
    // run after this point, so what they unschedule is released at once.
    walking_ = false;
    finishRemoval();
    if (actionManager_) {
        actionManager_->update(dt);
    }
    runFunctionsQueuedForMainThread();
}

// By index and without erasing: callbacks may schedule (append) and remove while the walk runs.
void Scheduler::runUpdates(float dt) {
    for (auto& bucket : updates_) {
        for (std::size_t i = 0; i < bucket.second.size(); ++i) {
            UpdateEntry* entry = bucket.second.at(i);
            if (entry && !entry->paused && entry->addedInWalk != walkNumber_) {
                entry->update(dt);
            }
        }
    }
}

void Scheduler::runTimers(float dt) {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer* timer = timers_.at(i);
        if (timer && !timer->paused && timer->addedInWalk != walkNumber_) {
            // A paused timer gains no time, so it resumes with the elapsed time it had.
            timer->elapsed += dt;
            fireTimer(*timer, dt);
        }
    }
}

// Fires as often as the elapsed time allows and carries the remainder over. With delay 1, interval
// 0.5 and repeat 2, a single step of 2 seconds fires once for the delay, leaving 1, then twice for
// the interval, leaving 0; timesFired is then 3 and the timer is removed.
void Scheduler::fireTimer(Timer& timer, float dt) {
    if (timer.waitingForDelay) {
        if (!hasReached(timer.elapsed, timer.delay)) {
            return;
        }
        timer.elapsed -= timer.delay;
        timer.waitingForDelay = false;
        ++timer.timesFired;
        timer.callback(static_cast<float>(timer.delay));
    } else if (timer.interval <= 0) {
        // An interval of 0 fires once per frame with the real dt, so there is no time to catch up
        // on.
        timer.elapsed = 0;
        ++timer.timesFired;
        timer.callback(dt);
    }
    // The callback may have unscheduled or paused this timer, so its state is checked again before
    // another firing. The interval test also keeps a zero interval from looping forever.
    while (!timer.removed && !timer.paused && !timer.isFinished() && timer.interval > 0 &&
           hasReached(timer.elapsed, timer.interval)) {
        timer.elapsed -= timer.interval;
        ++timer.timesFired;
        timer.callback(static_cast<float>(timer.interval));
    }
    // A timer removed by its own callback has already left its target entry and must not be
    // removed twice.
    if (!timer.removed && timer.isFinished()) {
        removeTimer(timer);
    }
}

// After the walk or a removal call: closes up the slots (only when most are empty) and lets go of
// what was removed.
void Scheduler::finishRemoval() {
    // Tidying now could shift slots under the walk's index, and releasing could destroy a callback
    // that is still executing.
    if (walking_) {
        return;
    }
    timers_.tidy();
    for (auto bucket = updates_.begin(); bucket != updates_.end();) {
        bucket->second.tidy();
        bucket = bucket->second.empty() ? updates_.erase(bucket) : std::next(bucket);
    }
    releaseRetired();
}

// One at a time: a callback's destructor may remove more.
void Scheduler::releaseRetired() {
    while (!retiredTimers_.empty() || !retiredUpdates_.empty()) {
        if (!retiredTimers_.empty()) {
            // Popped off the list before it is destroyed at the end of this block, so a nested
            // call from its destructor sees a consistent list.
            std::unique_ptr<Timer> timer = std::move(retiredTimers_.back());
            retiredTimers_.pop_back();
        } else {
            std::unique_ptr<UpdateEntry> entry = std::move(retiredUpdates_.back());
            retiredUpdates_.pop_back();
        }
    }
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    if (!function) {
        return;
    }
    std::lock_guard<std::mutex> lock(queueMutex_);
    queuedFunctions_.push_back(std::move(function));
}

void Scheduler::runFunctionsQueuedForMainThread() {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        if (queuedFunctions_.empty()) {
            return;
        }
        // The batch is taken under the lock but run outside it, so a function can queue another
        // without deadlock; that one runs in the next update.
        runningFunctions_.swap(queuedFunctions_);
    }
    for (auto& function : runningFunctions_) {
        // An exception is logged and stops here, so the remaining functions of the batch still
        // run.
        try {
            function();
        } catch (const std::exception& error) {
            log("main-thread function failed: %s", error.what());
        } catch (...) {
            log("main-thread function failed");
        }
    }
    runningFunctions_.clear();
}

// Drops what is still waiting; a batch already swapped out for running is not affected.
void Scheduler::clearFunctionsQueuedForMainThread() {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queuedFunctions_.clear();
}

}  // namespace engine
