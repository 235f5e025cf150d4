#include "host/scenario/ClientClock.h"

#include "host/platform/ThreadClock.h"

namespace zqhost {

double ClientClock::takeMs() {
    const double taken = countedMs_;
    countedMs_ = 0;
    return taken;
}

double ClientClock::clientMs() const {
    return ThreadClock::cpuMs() - (hostWorkMs_ ? hostWorkMs_() : 0);
}

}  // namespace zqhost
