#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// Stands in for a mutex where only the main thread adds, removes and notifies.
struct ZQMainThreadOnly {
    void lock() {}
    void unlock() {}
};

// Observers, each once, in registration order; not owned. The list is an immutable shared vector
// that adding and removing replace, so a notification walks the list as it was when it began
// without copying it and without a lock, and an observer may add or remove observers (itself
// included) from its callback. One removed during the walk is not called after its removal: only
// then, when the count of removals moved since the walk began, is the list searched for the next
// one. `Lock` is std::mutex for a list that other threads change (the socket client's); the lists
// that only the main thread touches take no lock.
template <typename Observer, typename Lock = ZQMainThreadOnly>
class ZQObserverList {
public:
    // The list at one moment and the removals made until then.
    struct Snapshot {
        std::shared_ptr<const std::vector<Observer*>> observers;
        uint64_t removals = 0;
    };

    // False for null and for an observer already listed.
    bool add(Observer* observer) {
        std::lock_guard<Lock> guard(lock_);
        if (!observer || listed(*observers_, observer)) return false;
        auto next = std::make_shared<std::vector<Observer*>>(*observers_);
        next->push_back(observer);
        observers_ = std::move(next);
        return true;
    }

    bool remove(Observer* observer) {
        std::lock_guard<Lock> guard(lock_);
        if (!observer || !listed(*observers_, observer)) return false;
        auto next = std::make_shared<std::vector<Observer*>>();
        next->reserve(observers_->size() - 1);
        std::copy_if(observers_->begin(), observers_->end(), std::back_inserter(*next),
                     [observer](Observer* kept) { return kept != observer; });
        observers_ = std::move(next);
        removals_.fetch_add(1, std::memory_order_release);
        return true;
    }

    bool contains(Observer* observer) const {
        std::lock_guard<Lock> guard(lock_);
        return listed(*observers_, observer);
    }

    std::vector<Observer*> copy() const { return *snapshot().observers; }

    Snapshot snapshot() const {
        std::lock_guard<Lock> guard(lock_);
        return Snapshot{observers_, removals_.load(std::memory_order_acquire)};
    }

    template <typename Call>
    void notify(Call&& call) const {
        notifyEach(snapshot(), call);
    }

    // Walks a snapshot taken earlier (before a request's own callback ran, say) the same way.
    template <typename Call>
    void notifyEach(const Snapshot& taken, Call&& call) const {
        for (Observer* observer : *taken.observers) {
            if (removals_.load(std::memory_order_acquire) != taken.removals && !contains(observer)) continue;
            call(observer);
        }
    }

private:
    static bool listed(const std::vector<Observer*>& observers, Observer* observer) {
        return std::find(observers.begin(), observers.end(), observer) != observers.end();
    }

    mutable Lock lock_;
    std::shared_ptr<const std::vector<Observer*>> observers_ = std::make_shared<const std::vector<Observer*>>();
    std::atomic<uint64_t> removals_{0};
};
