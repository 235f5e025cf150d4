#include "bench/support/AllocationCounter.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "games/slots/ZQPokerSlotLogic.h"
#include "games/slots/ZQPokerSlotReelView.h"
#include "games/slots/ZQPokerSlotReelsView.h"
#include "games/slots/ZQPokerSlotReelsViewDelegate.h"
#include "games/slots/ZQQueenSlotLogic.h"
#include "util/ZQViewUtils.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

constexpr float kFrame = 1.0f / 60;

const char* gameCodeOf(int skin) {
    return skin == 0 ? "" : "queen_slot";
}

ZQSlotGrid resultOf(int skin) {
    return skin == 0 ? ZQPokerSlotLogic::getRandomReels() : ZQQueenSlotLogic::getRandomReels();
}

// A grid on a running scene of the 2340x1080 screen.
ZQPokerSlotReelsView* startGrid(int skin) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    ZQViewUtils::setScreenSize(engine::Size(2340, 1080));
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    ZQPokerSlotReelsView* grid = ZQPokerSlotReelsView::create(gameCodeOf(skin));
    scene->addChild(grid);
    grid->updateReels(resultOf(skin));
    director->mainLoop(kFrame);
    return grid;
}

class CountingDelegate : public ZQPokerSlotReelsViewDelegate {
public:
    void didFinishSpinning(ZQPokerSlotReelsView*) override { ++finished; }
    int finished = 0;
};

// One 1/30 s tick of the five columns while they spin without a result: the filler cells move and
// one of them per column takes a new symbol on most ticks.
void BM_ReelTickWhileFiveReelsSpin(benchmark::State& state) {
    ZQPokerSlotReelsView* grid = startGrid(static_cast<int>(state.range(0)));
    grid->spin();
    auto tick = [grid] {
        for (ZQPokerSlotReelView* column : grid->getColumns()) column->updateAnimation(ZQPokerSlotReelView::kTickInterval);
    };
    // The filler's names reach their longest and every symbol has been drawn once.
    for (int i = 0; i < 400; ++i) tick();
    const uint64_t before = allocationCount();
    int64_t ticks = 0;
    for (auto _ : state) {
        tick();
        ++ticks;
    }
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before) / static_cast<double>(ticks));
    state.SetLabel(state.range(0) == 0 ? "poker" : "fruit");
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_ReelTickWhileFiveReelsSpin)->Arg(0)->Arg(1);

// The frames of a whole spin whose answer arrives at once: from the press to the fifth column's end
// (about 208 frames of 1/60 s), the result taken by the grid and the lines prepared.
void BM_WholeSpinFrames(benchmark::State& state) {
    const int skin = static_cast<int>(state.range(0));
    ZQPokerSlotReelsView* grid = startGrid(skin);
    CountingDelegate delegate;
    grid->setDelegate(&delegate);
    const ZQSlotGrid result = resultOf(skin);
    const std::vector<nlohmann::json> lines = {nlohmann::json{
        {"betline", "betline1"}, {"hand_type", "flush"}, {"reel_highlight", {true, true, true, true, true}}}};
    engine::Director* director = engine::Director::getInstance();
    int64_t frames = 0;
    int64_t spins = 0;
    const uint64_t before = allocationCount();
    for (auto _ : state) {
        const int finishedBefore = delegate.finished;
        grid->spin();
        grid->updateView(false, true, result, lines, 0, 20);
        while (delegate.finished == finishedBefore) {
            director->mainLoop(kFrame);
            ++frames;
        }
        ++spins;
    }
    state.counters["frames_per_spin"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(spins));
    state.counters["allocs_per_spin"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before) / static_cast<double>(spins));
    state.SetLabel(skin == 0 ? "poker" : "fruit");
    director->reset();
    engine::AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_WholeSpinFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
