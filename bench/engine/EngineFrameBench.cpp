#include "bench/support/AllocationCounter.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

// N nodes with one action each, run straight on the action manager: a crowded table's chips in flight.
struct ActionTargets {
    explicit ActionTargets(int64_t count) {
        startScene();
        for (int64_t i = 0; i < count; ++i) {
            nodes.emplace_back(engine::Node::create());
        }
    }
    ~ActionTargets() {
        manager()->removeAllActions();
        nodes.clear();
        Director::getInstance()->reset();
        engine::AutoreleasePool::getInstance()->clear();
    }
    static engine::ActionManager* manager() { return Director::getInstance()->getActionManager(); }
    // Each node gets an action lasting `seconds`; the actions are handed back in the nodes' order.
    std::vector<engine::Action*> start(float seconds) {
        std::vector<engine::Action*> actions;
        actions.reserve(nodes.size());
        for (const auto& node : nodes) {
            engine::Action* action = engine::MoveBy::create(seconds, Vec2(1, 0));
            manager()->addAction(action, node.get(), false);
            actions.push_back(action);
        }
        engine::AutoreleasePool::getInstance()->clear();
        return actions;
    }

    std::vector<engine::RefPtr<engine::Node>> nodes;
};

// The action walk of the frame in which every one of the N actions ends.
void BM_ActionsAllEndingInOneFrame(benchmark::State& state) {
    ActionTargets targets(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        targets.start(kFrame / 2);
        state.ResumeTiming();
        ActionTargets::manager()->update(kFrame);
    }
    state.counters["left running"] = static_cast<double>(ActionTargets::manager()->getNumberOfRunningActions());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ActionsAllEndingInOneFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The N actions stopped one at a time between frames, by their node (stopAllActions, a node's
// cleanup) or by the action itself (stopAction).
void BM_ActionsStoppedOneByOne(benchmark::State& state) {
    ActionTargets targets(state.range(0));
    const bool byAction = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<engine::Action*> actions = targets.start(1.0f);
        state.ResumeTiming();
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (byAction) {
                ActionTargets::manager()->removeAction(actions[i]);
            } else {
                ActionTargets::manager()->removeAllActionsFromTarget(targets.nodes[i].get());
            }
        }
    }
    state.counters["left running"] = static_cast<double>(ActionTargets::manager()->getNumberOfRunningActions());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ActionsStoppedOneByOne)
    ->ArgNames({"targets", "byAction"})
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// N nodes, each with a timer and an update, on one layer of a running scene (stacked tables), torn
// down between frames: the layer taken out with cleanup (each node paused, its timers and update
// removed, then let go), or each node's update and timer unscheduled one at a time.
void BM_TimedNodesTornDown(benchmark::State& state) {
    engine::Scene* scene = startScene();
    const bool oneByOne = state.range(1) != 0;
    int ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* layer = engine::Node::create();
        scene->addChild(layer);
        std::vector<engine::Node*> nodes;
        for (int64_t i = 0; i < state.range(0); ++i) {
            auto* node = engine::Node::create();
            layer->addChild(node);
            node->schedule([&ticks](float) { ++ticks; }, 0.5f, "countdown");
            node->scheduleUpdate();
            nodes.push_back(node);
        }
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
        if (oneByOne) {
            for (engine::Node* node : nodes) {
                node->unscheduleUpdate();
                node->unschedule("countdown");
            }
        }
        layer->removeFromParentAndCleanup(true);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    benchmark::DoNotOptimize(ticks);
    Director::getInstance()->reset();
}
BENCHMARK(BM_TimedNodesTornDown)
    ->ArgNames({"nodes", "oneByOne"})
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
