// What the settings writes of one frame cost: the launch makes about a dozen of them, a table
// update a few.
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "support/WritableFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Arg: the settings written within the frame.
void BM_SettingsWrittenInOneFrame(benchmark::State& state) {
    engine::setLogCapture([](const std::string&) {});
    testsupport::WritableFolder folder("zq-settings-bench");
    if (folder.path().empty()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    engine::Director* director = engine::Director::getInstance();
    const int writes = static_cast<int>(state.range(0));
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < writes; ++i) settings->setIntegerForKey("key_" + std::to_string(i), round);
        director->mainLoop(1.0f / 60);
    }
    engine::UserDefault::destroyInstance();
    if (engine::UserDefault::getInstance()->getIntegerForKey("key_0") != round) state.SkipWithError("a write was lost");
    engine::UserDefault::destroyInstance();
    engine::setLogCapture(nullptr);
}
BENCHMARK(BM_SettingsWrittenInOneFrame)->Arg(1)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
