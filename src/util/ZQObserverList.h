#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

// Stands in for a mutex where only the main thread adds, removes and notifies.
struct ZQMainThreadOnly {
    void lock() {}
    void unlock() {}
};

// Observers, each once, in registration order; not owned. A notification walks a copy and calls
// each observer that is still listed when its turn comes, so an observer may add or remove
// observers (itself included) from its callback, and one removed during the walk is not called
// after its removal. `Lock` is std::mutex for a list that other threads change (the socket client's);
// the lists that only the main thread touches take no lock.
template <typename Observer, typename Lock = ZQMainThreadOnly>
class ZQObserverList {
public:
    // False for null and for an observer already listed.
    bool add(Observer* observer) {
        std::lock_guard<Lock> guard(lock_);
        if (!observer || std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) return false;
        observers_.push_back(observer);
        return true;
    }

    bool remove(Observer* observer) {
        std::lock_guard<Lock> guard(lock_);
        auto it = std::find(observers_.begin(), observers_.end(), observer);
        if (it == observers_.end()) return false;
        observers_.erase(it);
        return true;
    }

    bool contains(Observer* observer) const {
        std::lock_guard<Lock> guard(lock_);
        return std::find(observers_.begin(), observers_.end(), observer) != observers_.end();
    }

    std::vector<Observer*> copy() const {
        std::lock_guard<Lock> guard(lock_);
        return observers_;
    }

    template <typename Call>
    void notify(Call&& call) const {
        notifyEach(copy(), call);
    }

    // Walks a copy taken earlier (before a request's own callback ran, say) the same way.
    template <typename Call>
    void notifyEach(const std::vector<Observer*>& snapshot, Call&& call) const {
        for (Observer* observer : snapshot) {
            if (contains(observer)) call(observer);
        }
    }

private:
    mutable Lock lock_;
    std::vector<Observer*> observers_;
};
