// 500 distinct pictures asked for at once, as a lobby of avatars or a batch run does: the cost of
// asking on the main thread, the main-thread time of the completions (decode, texture, cache file),
// the worst frame among them, and the heap in use at the peak.
#include "support/PictureServer.h"

#include "bridge/NDKHelper.h"
#include "net/ZQImageManager.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/Director.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kPictures = 500;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The allocator counts large blocks it maps on their own in hblkhd and not in uordblks, so both
// are added; otherwise big picture buffers could be absent from the peak.
std::size_t heapInUse() {
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Silences the log and the platform messages for its lifetime. The benchmark declares it first, so
// it is destroyed last and covers the picture server's shutdown as well.
struct Quiet {
    Quiet() {
        engine::setLogCapture([](const std::string&) {});
        NDKHelper::setPlatformSink([](const std::string&) {});
    }
    ~Quiet() {
        NDKHelper::setPlatformSink(nullptr);
        engine::setLogCapture(nullptr);
    }
};

std::string freshWritableFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zq-pictures-bench-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, which is why it gets the writable data(). An
    // empty result means that no folder could be made.
    if (!::mkdtemp(pattern.data())) return std::string();
    return pattern + "/";
}

// range(0): 0 for 4x3 pictures, 1 for 128x128 avatars; range(1): 1 for ".png" names (kept as cache
// files too), 0 for ".gif" names (memory only), to show what the file cache costs.
void BM_FiveHundredDistinctPictures(benchmark::State& state) {
    Quiet quiet;
    PictureServer server;
    std::string folder = std::string(state.range(0) == 0 ? "/pic/" : "/avatar/");
    std::string extension = state.range(1) == 1 ? ".png" : ".gif";
    std::string writable = freshWritableFolder();
    engine::FileUtils::getInstance()->setWritablePath(writable);
    double completionMs = 0;
    double worstFrameMs = 0;
    double wallMs = 0;
    double peakHeapMiB = 0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        std::vector<std::string> urls;
        for (int i = 0; i < kPictures; ++i) {
            // The round is part of the name, so a later round never asks for an earlier one's
            // picture and cannot be served from its cache files: picture 7 of round 2 is
            // "2-7.png".
            urls.push_back(server.url(folder + std::to_string(round) + "-" + std::to_string(i) + extension));
        }
        int answered = 0;
        // Taken after the addresses are built, so their strings do not count towards the peak.
        std::size_t baseline = heapInUse();
        std::size_t peak = baseline;

        Clock::time_point start = Clock::now();
        ZQImageManager* images = ZQImageManager::getInstance();
        for (const std::string& url : urls) {
            images->downloadImage(engine::Value(url), nullptr,
                                  [&answered](engine::Texture2D*, const engine::Value&) { ++answered; });
        }
        // The reported time is only that of the 500 requests, given in seconds as the library
        // expects. What follows is reported through the counters.
        state.SetIterationTime(millisecondsSince(start) / 1000);
        peak = std::max(peak, heapInUse());

        Clock::time_point deadline = Clock::now() + std::chrono::seconds(60);
        while (answered < kPictures && Clock::now() < deadline) {
            Clock::time_point frame = Clock::now();
            engine::Director::getInstance()->mainLoop(1 / 60.f);
            // Read before the heap is sampled and the thread sleeps, so neither counts as frame
            // time. Every frame is added to the sum, including those in which no picture arrived.
            double frameMs = millisecondsSince(frame);
            completionMs += frameMs;
            worstFrameMs = std::max(worstFrameMs, frameMs);
            // The heap is sampled between frames, so a rise and fall within one frame does not
            // show in the peak.
            peak = std::max(peak, heapInUse());
            // The short pause leaves the processor to the transfers without holding the loop to a
            // real 60 frames per second, which would stretch the wall time.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        wallMs += millisecondsSince(start);
        peakHeapMiB = std::max(peakHeapMiB, static_cast<double>(peak - baseline) / (1024.0 * 1024.0));
        // The loop is not left here, so the clean-up below also follows a round that ran out of
        // time.
        if (answered < kPictures) state.SkipWithError("not every picture was answered within 60 s");

        // Drops the round's textures, manager and released objects so that they do not weigh on
        // the next round's baseline.
        engine::TextureCache::getInstance()->removeAllTextures();
        ZQImageManager::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
    }
    // At least 1, so the divisions hold even if no round ran. The completion and wall times are
    // means per round; the worst frame and the peak heap are the highest of all rounds.
    double rounds = static_cast<double>(std::max(round, 1));
    state.counters["completions_main_thread_ms"] = completionMs / rounds;
    state.counters["worst_frame_ms"] = worstFrameMs;
    state.counters["wall_ms"] = wallMs / rounds;
    state.counters["peak_heap_MiB"] = peakHeapMiB;
    engine::HttpClient::destroyInstance();
    engine::Director::getInstance()->reset();
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the benchmark.
    std::filesystem::remove_all(writable, ignored);
}

// The second and third cases differ only in the extension, so the difference between them is the
// cost of the cache files.
BENCHMARK(BM_FiveHundredDistinctPictures)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 0})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
