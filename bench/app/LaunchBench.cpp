// The client's own start-up: from the application's launch to the end of its first frame, with a
// fresh writable folder (the first run on a phone) and with the folder an earlier run left.
#include "app/ZQApplication.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "support/ClientFixture.h"
#include "support/FakePlatformPeer.h"
#include "support/WritableFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

void tearDownClient(FakePlatformPeer& peer) {
    peer.waitIdle();
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::getInstance()->clear();
    testsupport::destroyClientSingletons();
    engine::Director::getInstance()->reset();
    engine::UserDefault::destroyInstance();
    engine::AutoreleasePool::getInstance()->clear();
}

// Seconds from run() to the end of the first frame.
double launchToFirstFrame(FakePlatformPeer& peer) {
    std::optional<ZQApplication> application;
    application.emplace();
    const auto start = Clock::now();
    const bool launched = application->run() == 0;
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    tearDownClient(peer);
    application.reset();
    return launched ? seconds : -1;
}

// Arg 1: a fresh writable folder for every launch; 0: one folder kept from launch to launch.
void BM_LaunchToFirstFrame(benchmark::State& state) {
    engine::setLogCapture([](const std::string&) {});
    engine::FileUtils::getInstance()->addSearchPath(std::string(ZQ_SOURCE_DIR) + "/assets");
    const bool fresh = state.range(0) == 1;
    std::optional<testsupport::WritableFolder> kept;
    if (!fresh) kept.emplace("zq-launch-bench");
    FakePlatformPeer peer;
    launchToFirstFrame(peer);  // the first launch loads the fonts and pictures of the process
    for (auto _ : state) {
        std::optional<testsupport::WritableFolder> folder;
        if (fresh) folder.emplace("zq-launch-bench");
        const double seconds = launchToFirstFrame(peer);
        if (seconds < 0) {
            state.SkipWithError("the application did not launch");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.SetLabel(fresh ? "fresh folder" : "kept folder");
    engine::setLogCapture(nullptr);
}
BENCHMARK(BM_LaunchToFirstFrame)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
