#include "ScenarioRunnerFixture.h"

#include "host/scenario/ClientClock.h"

#include <gtest/gtest.h>

#include <chrono>

using scenariotest::busyFor;
using std::chrono::milliseconds;

// Host work inside the client's (a stand-in picture drawn for the texture cache, the peer taking a
// request the client sends) is told by the host's own count and left out of the client's time.
TEST(ClientClockTest, CountsTheClientsWorkLessTheHostWorkInsideIt) {
    double hostMs = 0;
    zqhost::ClientClock clock;
    clock.setHostWork([&] { return hostMs; });
    clock.run([&] {
        busyFor(milliseconds(10));
        const double start = zqhost::ThreadClock::cpuMs();
        busyFor(milliseconds(30));
        hostMs += zqhost::ThreadClock::cpuMs() - start;
    });
    busyFor(milliseconds(30));
    clock.run([] { busyFor(milliseconds(5)); });
    const double counted = clock.takeMs();
    EXPECT_GE(counted, 15);
    EXPECT_LT(counted, 25);
    EXPECT_LT(clock.takeMs(), 0.001) << "a take starts the count again";
}
