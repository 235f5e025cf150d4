#pragma once

#include <ctime>

namespace zqhost {

// The processor time of the calling thread, whatever else the machine is doing: what the host tests
// keep a handler busy for when they want a frame to cost work rather than a wait.
class ThreadClock {
public:
    // In milliseconds.
    static double cpuMs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }
};

}  // namespace zqhost
