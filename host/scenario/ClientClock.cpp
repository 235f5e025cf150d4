/*
 * Reads client time as the steady clock minus the host work counted so far, so host work inside a
 * run cancels out.
 */
#include "host/scenario/ClientClock.h"

#include <chrono>

namespace zqhost {

double ClientClock::takeMs() {
    const double taken = countedMs_;
    countedMs_ = 0;
    return taken;
}

double ClientClock::nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ClientClock::clientMs() const {
    return nowMs() - (hostWorkMs_ ? hostWorkMs_() : 0);
}

}  // namespace zqhost
