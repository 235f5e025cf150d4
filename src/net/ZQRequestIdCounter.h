#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <mutex>

// The request counter of a transport proxy with its lock: "request_1", "request_2", ... never reset.
class ZQRequestIdCounter {
public:
    engine::Value next();

private:
    int32_t counter_ = 0;
    std::mutex mutex_;
};
