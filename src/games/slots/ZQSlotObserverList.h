#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

// The observers of a slot model, each once, in registration order, guarded by the list's own
// mutex. A notification walks a copy taken under the lock and calls each observer with the lock
// released, so an observer may add or remove observers (itself included) from its callback; one
// removed during the walk is not called after its removal. Observers are not owned.
template <typename Observer>
class ZQSlotObserverList {
public:
    bool add(Observer* observer) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!observer || std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) return false;
        observers_.push_back(observer);
        return true;
    }

    bool remove(Observer* observer) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = std::find(observers_.begin(), observers_.end(), observer);
        if (it == observers_.end()) return false;
        observers_.erase(it);
        return true;
    }

    bool contains(Observer* observer) const {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::find(observers_.begin(), observers_.end(), observer) != observers_.end();
    }

    std::vector<Observer*> copy() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return observers_;
    }

    template <typename Call>
    void notify(Call&& call) const {
        for (Observer* observer : copy()) {
            if (contains(observer)) call(observer);
        }
    }

private:
    mutable std::mutex mutex_;
    std::vector<Observer*> observers_;
};
