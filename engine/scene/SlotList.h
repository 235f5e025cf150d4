#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Items in the order they were added, each knowing its `slot`. Taking one out leaves its slot empty
// (null) instead of shifting the others, so a walk by index stays valid while items go; tidy() drops
// the trailing empty slots and closes up the rest in one pass once they are more than half, so that
// taking an item out costs amortised constant time. T has a `std::size_t slot` member.
template <typename T>
class SlotList {
public:
    std::size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    // Null for an empty slot.
    T* at(std::size_t index) const { return slots_[index].get(); }

    void add(std::unique_ptr<T> item) {
        item->slot = slots_.size();
        slots_.push_back(std::move(item));
    }

    std::unique_ptr<T> take(T& item) {
        ++vacant_;
        return std::move(slots_[item.slot]);
    }

    // Not while the slots are walked by index: closing up moves items.
    void tidy() {
        while (!slots_.empty() && !slots_.back()) {
            slots_.pop_back();
            --vacant_;
        }
        if (vacant_ * 2 <= slots_.size()) {
            return;
        }
        slots_.erase(std::remove(slots_.begin(), slots_.end(), nullptr), slots_.end());
        vacant_ = 0;
        for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
            slots_[slot]->slot = slot;
        }
    }

private:
    std::vector<std::unique_ptr<T>> slots_;
    std::size_t vacant_ = 0;
};

}  // namespace engine
