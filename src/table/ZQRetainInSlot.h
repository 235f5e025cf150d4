#pragma once

// A view's member that holds a reference: `slot` takes a reference to `value` and drops the one to
// the object it held before; nothing happens when it already holds `value`.
template <typename T>
void ZQRetainInSlot(T*& slot, T* value) {
    if (value == slot) {
        return;
    }
    if (value) {
        value->retain();
    }
    if (slot) {
        slot->release();
    }
    slot = value;
}
