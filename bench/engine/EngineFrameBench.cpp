#include "bench/support/AllocationCounter.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using engine::Director;
using engine::Vec2;

constexpr float kFrame = 1.0f / 60;

engine::Scene* startScene() {
    Director::getInstance()->reset();
    auto* scene = engine::Scene::create();
    Director::getInstance()->runWithScene(scene);
    return scene;
}

void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Director::getInstance()->mainLoop(kFrame);
    }
}

// A busy scene: 100 panels of 100 nodes, 2 000 of them moving to and fro without end,
// 500 of them with a countdown timer.
void BM_BusySceneFrame(benchmark::State& state) {
    engine::Scene* scene = startScene();
    int timerTicks = 0;
    int made = 0;
    for (int panel = 0; panel < 100; ++panel) {
        auto* container = engine::Node::create();
        container->setPosition(static_cast<float>(panel % 10) * 100, static_cast<float>(panel / 10) * 60);
        scene->addChild(container, panel % 3);
        for (int i = 0; i < 100; ++i, ++made) {
            auto* node = engine::Node::create();
            node->setContentSize(engine::Size(20, 20));
            node->setPosition(static_cast<float>(i % 10) * 8, static_cast<float>(i / 10) * 6);
            container->addChild(node, i % 4);
            if (made % 5 == 0) {
                auto* wobble = engine::Sequence::create(engine::MoveBy::create(0.5f, Vec2(4, 0)),
                                                        engine::MoveBy::create(0.5f, Vec2(-4, 0)), nullptr);
                node->runAction(engine::RepeatForever::create(wobble));
            }
            if (made % 20 == 0) {
                node->schedule([&timerTicks](float) { ++timerTicks; }, 0.1f, "countdown");
            }
        }
    }
    runFrames(120);  // every buffer at its working size

    uint64_t before = allocationCount();
    for (auto _ : state) {
        Director::getInstance()->mainLoop(kFrame);
    }
    uint64_t allocations = allocationCount() - before;
    state.counters["nodes"] = 100 + made;
    state.counters["actions"] = static_cast<double>(Director::getInstance()->getActionManager()->getNumberOfRunningActions());
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(timerTicks);
    Director::getInstance()->reset();
}
BENCHMARK(BM_BusySceneFrame)->Unit(benchmark::kMicrosecond);

// One tap over 500 scene-graph listeners that all decline, so every one of them is asked.
void BM_TouchOverListeners(benchmark::State& state) {
    engine::Scene* scene = startScene();
    int asked = 0;
    for (int i = 0; i < 500; ++i) {
        auto* node = engine::Node::create();
        scene->addChild(node, i % 7);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [&asked](engine::Touch*, engine::Event*) {
            ++asked;
            return false;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
    runFrames(2);

    engine::EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    uint64_t before = allocationCount();
    for (auto _ : state) {
        dispatcher->dispatchTouchBegan(1, Vec2(100, 100));
        dispatcher->dispatchTouchEnded(1, Vec2(100, 100));
    }
    uint64_t allocations = allocationCount() - before;
    state.counters["listeners_asked_per_touch"] =
        benchmark::Counter(static_cast<double>(asked), benchmark::Counter::kAvgIterations);
    state.counters["allocations_per_touch"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    Director::getInstance()->reset();
}
BENCHMARK(BM_TouchOverListeners)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
