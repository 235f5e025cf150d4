/*
 * Numbers requests under a lock and turns each number into a text id.
 */
#include "net/ZQRequestIdCounter.h"

#include <cstdio>

engine::Value ZQRequestIdCounter::next() {
    int32_t value;
    {
        // Only the count needs the lock; the text is built from a local copy.
        std::lock_guard<std::mutex> lock(mutex_);
        value = ++counter_;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "request_%d", value);
    return engine::Value(buffer);
}
