#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/SlotList.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class ActionManager;

// Runs everything that happens on simulated time, once per frame, in this order: the per-target
// update callbacks (Node::scheduleUpdate), the keyed timers, the actions, then the functions queued
// with performFunctionInMainThread. Targets are opaque pointers; they need not be nodes.
//
// A timer fires when its accumulated time reaches its delay (first firing) or its interval (later
// firings). When a frame is longer than the interval the timer catches up: it fires once for every
// whole interval that has passed, in that frame, and keeps the remainder for the next frame. Each
// firing receives the time it stands for: the frame time for interval 0, else the delay or interval.
// Something scheduled during a frame's walk first runs in the next frame.
class Scheduler : public Ref {
public:
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler() override;

    // Fires after `delay`, then `repeat` more times every `interval`. A key already scheduled for the
    // target is replaced. `paused` applies unless the target is already paused (then it stays paused).
    void schedule(Callback callback, void* target, float interval, unsigned int repeat, float delay, bool paused,
                  const std::string& key);
    // Every `interval` seconds until unscheduled.
    void schedule(Callback callback, void* target, float interval, bool paused, const std::string& key);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // Calls `update(dt)` every frame before the timers; lower priorities first, then order of scheduling.
    void scheduleUpdate(void* target, int priority, bool paused, Callback update);
    void unscheduleUpdate(void* target);

    // Removes the target's timers and update callback and forgets that it was paused.
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // Thread-safe. Runs `function` on the main thread inside the next frame, in the order queued;
    // functions queued while the queue runs wait for the frame after.
    void performFunctionInMainThread(std::function<void()> function);
    // Runs the queued functions now (the director's frame calls it; so does a stopped director).
    void runFunctionsQueuedForMainThread();
    // Drops queued functions that have not run (tests).
    void clearFunctionsQueuedForMainThread();

    void setActionManager(ActionManager* actionManager) { actionManager_ = actionManager; }

    // One frame of simulated time.
    void update(float dt);

private:
    struct Timer;
    struct UpdateEntry;
    // What one target holds: its timers in the order scheduled, its update, whether it is paused.
    // Kept while it holds something or is paused.
    struct TargetEntry {
        std::vector<Timer*> timers;
        UpdateEntry* update = nullptr;
        bool paused = false;
    };

    void runUpdates(float dt);
    void runTimers(float dt);
    void fireTimer(Timer& timer, float dt);
    TargetEntry* findTarget(const void* target);
    const TargetEntry* findTarget(const void* target) const;
    static Timer* findTimer(const TargetEntry& entry, const std::string& key);
    void removeTimer(Timer& timer);
    void forgetIfEmpty(const void* target, const TargetEntry& entry);
    void retire(Timer& timer);
    void retire(UpdateEntry& entry);
    void finishRemoval();
    void releaseRetired();

    SlotList<Timer> timers_;
    // By priority, each in the order scheduled.
    std::map<int, SlotList<UpdateEntry>> updates_;
    std::unordered_map<const void*, TargetEntry> targets_;
    // Removed, let go after the walk or the removal call: the running callback may be one of them.
    std::vector<std::unique_ptr<Timer>> retiredTimers_;
    std::vector<std::unique_ptr<UpdateEntry>> retiredUpdates_;
    bool walking_ = false;
    uint64_t walkNumber_ = 0;
    ActionManager* actionManager_ = nullptr;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> queuedFunctions_;
    std::vector<std::function<void()>> runningFunctions_;
};

}  // namespace engine
