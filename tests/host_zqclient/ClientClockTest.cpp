#include "ScenarioRunnerFixture.h"

#include "host/scenario/ClientClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using scenariotest::busyFor;
using std::chrono::milliseconds;

// The client's time is the wall clock's, so that a wait in its work (a sleep here, a sync to the disk
// or a lock in the client) counts as its work does. Host work inside it (a stand-in picture drawn
// for the texture cache, the peer taking a request the client sends) is told by the host's own count
// and left out, as is everything outside the runs.
TEST(ClientClockTest, CountsTheClientsWorkAndWaitsLessTheHostWorkInsideIt) {
    double hostMs = 0;
    zqhost::ClientClock clock;
    clock.setHostWork([&] { return hostMs; });
    clock.run([&] {
        std::this_thread::sleep_for(milliseconds(10));
        const double start = zqhost::ClientClock::nowMs();
        std::this_thread::sleep_for(milliseconds(30));
        hostMs += zqhost::ClientClock::nowMs() - start;
    });
    std::this_thread::sleep_for(milliseconds(30));
    clock.run([] { busyFor(milliseconds(5)); });
    const double counted = clock.takeMs();
    EXPECT_GE(counted, 15);
    // Either 30 ms left in would pass this; below it is room for a loaded machine's delays.
    EXPECT_LT(counted, 45);
    EXPECT_LT(clock.takeMs(), 0.001) << "a take starts the count again";
}
