#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace zqhost {

// The platform layer's own thread: hands each posted envelope to the client's exported bridge
// entry, one after another in the order posted, exactly as the device's platform thread does.
class HostPlatformThread {
public:
    HostPlatformThread();
    ~HostPlatformThread();
    HostPlatformThread(const HostPlatformThread&) = delete;
    HostPlatformThread& operator=(const HostPlatformThread&) = delete;

    void post(std::string envelope);
    // Blocks until everything posted so far has gone through the entry.
    void waitIdle();
    std::size_t getDeliveredCount() const;

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::string> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::size_t delivered_ = 0;
    std::thread thread_;
};

}  // namespace zqhost
