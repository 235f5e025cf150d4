// What the settings writes of one frame cost: the launch makes about a dozen of them, a table
// update a few; a burst of pushes may flush hundreds of times in one frame.
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "support/WritableFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace {

// Runs the frames in a fresh writable folder; false (and the benchmark skipped) when there is none
// or a write was lost.
void inSettingsFolder(benchmark::State& state, const std::function<int()>& frames) {
    engine::setLogCapture([](const std::string&) {});
    testsupport::WritableFolder folder("zq-settings-bench");
    if (folder.path().empty()) {
        state.SkipWithError("no scratch folder");
    } else {
        const int round = frames();
        engine::UserDefault::destroyInstance();
        if (engine::UserDefault::getInstance()->getIntegerForKey("key_0") != round) state.SkipWithError("a write was lost");
        engine::UserDefault::destroyInstance();
    }
    engine::setLogCapture(nullptr);
}

// Arg: the settings written within the frame.
void BM_SettingsWrittenInOneFrame(benchmark::State& state) {
    inSettingsFolder(state, [&state] {
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        const int writes = static_cast<int>(state.range(0));
        int round = 0;
        for (auto _ : state) {
            ++round;
            for (int i = 0; i < writes; ++i) settings->setIntegerForKey("key_" + std::to_string(i), round);
            engine::Director::getInstance()->mainLoop(1.0f / 60);
        }
        return round;
    });
}
BENCHMARK(BM_SettingsWrittenInOneFrame)->Arg(1)->Arg(12)->Unit(benchmark::kMicrosecond);

// Arg: the flushes within the frame, each after a change, as a push handler does. The time is the
// engine thread's (wall clock and processor); the device sync they lead to runs beside it, in the
// frame's own time and in the gap before the next.
void BM_FlushesInOneFrame(benchmark::State& state) {
    inSettingsFolder(state, [&state] {
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        settings->setIntegerForKey("key_0", 0);
        for (int i = 1; i < 20; ++i) settings->setStringForKey("key_" + std::to_string(i), "a setting of the client");
        const int flushes = static_cast<int>(state.range(0));
        int round = 0;
        for (auto _ : state) {
            for (int i = 0; i < flushes; ++i) {
                settings->setIntegerForKey("key_0", ++round);
                settings->flush();
            }
            engine::Director::getInstance()->mainLoop(1.0f / 60);
            // The next frame comes 1/60 s later, as on the device.
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
            state.ResumeTiming();
        }
        return round;
    });
}
BENCHMARK(BM_FlushesInOneFrame)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
