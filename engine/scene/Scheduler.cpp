#include "engine/scene/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/FrameTime.h"

#include <algorithm>
#include <exception>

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
    bool removed = false;
    // Scheduled during a walk: not ticked until the next frame.
    bool fresh = false;

    bool isFinished() const { return repeat != REPEAT_FOREVER && timesFired > repeat; }
};

struct Scheduler::UpdateEntry {
    void* target = nullptr;
    int priority = 0;
    Callback update;
    bool paused = false;
    bool removed = false;
    bool fresh = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key) {
    if (!callback) {
        return;
    }
    if (Timer* existing = findTimer(key, target)) {
        removeTimer(*existing);
    }
    auto timer = std::make_unique<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    timer->waitingForDelay = delay > 0;
    timer->paused = paused || isTargetPaused(target);
    timer->fresh = walking_;
    timers_.push_back(std::move(timer));
}

void Scheduler::schedule(Callback callback, void* target, float interval, bool paused, const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* timer = findTimer(key, target)) {
        removeTimer(*timer);
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
    for (const auto& timer : timers_) {
        if (!timer->removed && timer->target == target && timer->key == key) {
            return timer.get();
        }
    }
    return nullptr;
}

// A timer removed during the walk may be the one running; it is erased after the walk.
void Scheduler::removeTimer(Timer& timer) {
    timer.removed = true;
    needsCompaction_ = true;
    if (!walking_) {
        compact();
    }
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, Callback update) {
    unscheduleUpdate(target);
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->update = std::move(update);
    entry->paused = paused || isTargetPaused(target);
    entry->fresh = walking_;
    auto position = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                     [](int p, const std::unique_ptr<UpdateEntry>& other) { return p < other->priority; });
    if (walking_) {
        // Keep the walk's indices valid: new entries go last and are sorted in at compaction.
        position = updates_.end();
    }
    updates_.insert(position, std::move(entry));
    needsCompaction_ = needsCompaction_ || walking_;
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto& entry : updates_) {
        if (!entry->removed && entry->target == target) {
            entry->removed = true;
            needsCompaction_ = true;
        }
    }
    if (!walking_) {
        compact();
    }
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto& timer : timers_) {
        if (timer->target == target) {
            timer->removed = true;
            needsCompaction_ = true;
        }
    }
    unscheduleUpdate(target);
    pausedTargets_.erase(target);
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_) {
        timer->removed = true;
    }
    for (auto& entry : updates_) {
        entry->removed = true;
    }
    needsCompaction_ = true;
    pausedTargets_.clear();
    if (!walking_) {
        compact();
    }
}

void Scheduler::pauseTarget(void* target) {
    pausedTargets_.insert(target);
    for (auto& timer : timers_) {
        if (timer->target == target) {
            timer->paused = true;
        }
    }
    for (auto& entry : updates_) {
        if (entry->target == target) {
            entry->paused = true;
        }
    }
}

void Scheduler::resumeTarget(void* target) {
    pausedTargets_.erase(target);
    for (auto& timer : timers_) {
        if (timer->target == target) {
            timer->paused = false;
        }
    }
    for (auto& entry : updates_) {
        if (entry->target == target) {
            entry->paused = false;
        }
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    return pausedTargets_.count(target) != 0;
}

void Scheduler::update(float dt) {
    walking_ = true;
    runUpdates(dt);
    runTimers(dt);
    walking_ = false;
    compact();
    if (actionManager_) {
        actionManager_->update(dt);
    }
    runFunctionsQueuedForMainThread();
}

void Scheduler::runUpdates(float dt) {
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry& entry = *updates_[i];
        if (!entry.removed && !entry.paused && !entry.fresh) {
            entry.update(dt);
        }
    }
}

void Scheduler::runTimers(float dt) {
    // Index walk: callbacks may schedule (append) while it runs.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer& timer = *timers_[i];
        if (!timer.removed && !timer.paused && !timer.fresh) {
            timer.elapsed += dt;
            fireTimer(timer, dt);
        }
    }
}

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
        timer.elapsed = 0;
        ++timer.timesFired;
        timer.callback(dt);
    }
    while (!timer.removed && !timer.paused && !timer.isFinished() && timer.interval > 0 &&
           hasReached(timer.elapsed, timer.interval)) {
        timer.elapsed -= timer.interval;
        ++timer.timesFired;
        timer.callback(static_cast<float>(timer.interval));
    }
    if (!timer.removed && timer.isFinished()) {
        removeTimer(timer);
    }
}

void Scheduler::compact() {
    for (auto& timer : timers_) {
        timer->fresh = false;
    }
    if (!needsCompaction_) {
        return;
    }
    needsCompaction_ = false;
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& timer) { return timer->removed; }),
                  timers_.end());
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const auto& entry) { return entry->removed; }),
                   updates_.end());
    for (auto& entry : updates_) {
        entry->fresh = false;
    }
    std::stable_sort(updates_.begin(), updates_.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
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
        runningFunctions_.swap(queuedFunctions_);
    }
    for (auto& function : runningFunctions_) {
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

void Scheduler::clearFunctionsQueuedForMainThread() {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queuedFunctions_.clear();
}

}  // namespace engine
