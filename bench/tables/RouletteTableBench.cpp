// The Roulette table's two hot paths: bringing every player's chips in line with a session update
// (nine colours of about 200 chips each, the fullest table), and one touch move of a bet dragged over
// the zoom table, through the event dispatcher to the scene and its hit test.

#include "bench/support/AllocationCounter.h"

#include "games/roulette/ZQRouletteChipData.h"
#include "games/roulette/ZQRouletteGame.h"
#include "games/roulette/ZQRouletteGameScene.h"
#include "games/roulette/ZQRouletteTableView.h"
#include "games/roulette/ZQRouletteZoomTableView.h"
#include "model/ZQBetEntry.h"
#include "model/ZQGameManager.h"
#include "model/ZQGameRegistry.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "screen/ZQScene.h"
#include "table/ZQRouletteBigChipView.h"
#include "util/ZQViewUtils.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

void step() {
    engine::Director::getInstance()->mainLoop(1.0f / 60);
}

// Every bet kind of the table once: 151 codes.
std::vector<std::string> everyBet() {
    std::vector<std::string> codes;
    for (int n = 0; n <= 36; ++n) codes.push_back(std::to_string(n));
    for (int a = 1; a <= 33; ++a) codes.push_back(std::to_string(a) + ";" + std::to_string(a + 3));
    for (int a = 1; a <= 35; ++a) {
        if (a % 3 != 0) codes.push_back(std::to_string(a) + ";" + std::to_string(a + 1));
    }
    for (int a = 1; a <= 34; a += 3) codes.push_back(std::to_string(a) + "-" + std::to_string(a + 2));
    for (int a = 1; a <= 32; ++a) {
        if (a % 3 != 0) {
            codes.push_back(std::to_string(a) + ";" + std::to_string(a + 1) + ";" + std::to_string(a + 3) + ";" +
                            std::to_string(a + 4));
        }
    }
    for (int a = 1; a <= 31; a += 3) codes.push_back(std::to_string(a) + "-" + std::to_string(a + 5));
    for (const char* code : {"1-12", "13-24", "25-36", "col1", "col2", "col3", "1-18", "19-36", "even", "odd",
                             "red", "black"}) {
        codes.push_back(code);
    }
    return codes;
}

// About 200 chips of one player in the server form: every bet kind, the first ones twice.
json fullTable(int amountShift) {
    const std::vector<std::string> codes = everyBet();
    json form = json::object();
    for (size_t i = 0; i < 200; ++i) {
        const int64_t amount = 1000 * (1 + static_cast<int64_t>(i % 4) + amountShift);
        form[std::to_string(amount)].push_back(codes[i % codes.size()]);
    }
    return form;
}

engine::Vector<ZQRouletteChipData*> nineColours(int amountShift = 0) {
    engine::Vector<ZQRouletteChipData*> players;
    for (int color = 0; color < 9; ++color) {
        ZQRouletteChipData* data = ZQRouletteChipData::create();
        data->updateWithData(fullTable(amountShift));
        data->setColor(static_cast<ZQRouletteChipColor>(color));
        data->isCurrentPlayer = color == 1;
        players.pushBack(data);
    }
    return players;
}

ZQRouletteGame* rouletteGame() {
    ZQGameRegistry& registry = ZQGameRegistry::shared();
    if (!registry.roomShownBy) {
        registry.roomShownBy = ZQGameScene::roomShownBy;
        registry.addTableGame({"roulette", ZQRouletteGame::create, ZQRouletteGameScene::createScene, nullptr});
    }
    auto* game = dynamic_cast<ZQRouletteGame*>(ZQGameManager::getInstance()->getGame("roulette", "money"));
    if (game && game->betEntries.empty()) {
        ZQBetEntry* level = ZQBetEntry::create();
        level->setMinBet(1000);
        level->setChipValues({1000, 5000, 10000, 50000, 100000});
        game->betEntries.pushBack(level);
    }
    return game;
}

void BM_SetDataNineColoursUnchanged(benchmark::State& state) {
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    engine::RefPtr<ZQRouletteTableView> table = ZQRouletteTableView::create({730, 310}, 1000, rouletteGame());
    const engine::Vector<ZQRouletteChipData*> players = nineColours();
    table->setData(players);
    const uint64_t before = allocationCount();
    for (auto _ : state) {
        table->setData(players);
        benchmark::DoNotOptimize(table.get());
    }
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["chips"] = static_cast<double>(table->getGridNode()->getChildrenCount());
}
BENCHMARK(BM_SetDataNineColoursUnchanged)->Unit(benchmark::kMicrosecond);

// Every chip changes its amount: one merging chip per bet and colour.
void BM_SetDataNineColoursAllRaised(benchmark::State& state) {
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    const engine::Vector<ZQRouletteChipData*> first = nineColours(0);
    const engine::Vector<ZQRouletteChipData*> raised = nineColours(4);
    const uint64_t before = allocationCount();
    for (auto _ : state) {
        state.PauseTiming();
        engine::RefPtr<ZQRouletteTableView> table = ZQRouletteTableView::create({730, 310}, 1000, rouletteGame());
        table->setData(first);
        state.ResumeTiming();
        table->setData(raised);
        state.PauseTiming();
        table = nullptr;
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SetDataNineColoursAllRaised)->Unit(benchmark::kMillisecond);

// The same raise on a table that has played before: the chips of the earlier merges are done with
// and rest for the next ones. The raises alternate with the first amounts, each flown to its end.
void BM_SetDataNineColoursAllRaisedOnAPlayedTable(benchmark::State& state) {
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    const engine::Vector<ZQRouletteChipData*> first = nineColours(0);
    const engine::Vector<ZQRouletteChipData*> raised = nineColours(4);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    ZQRouletteTableView* table = ZQRouletteTableView::create({730, 310}, 1000, rouletteGame());
    scene->addChild(table);
    step();
    const auto settle = [] {
        for (int i = 0; i < 40; ++i) step();
    };
    table->setData(first);
    settle();
    table->setData(raised);
    settle();
    bool raise = false;
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = allocationCount();
        table->setData(raise ? raised : first);
        allocations += allocationCount() - before;
        state.PauseTiming();
        raise = !raise;
        settle();
        state.ResumeTiming();
    }
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["chips"] = static_cast<double>(table->getGridNode()->getChildrenCount());
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_SetDataNineColoursAllRaisedOnAPlayedTable)->Unit(benchmark::kMillisecond);

// A table that has shown nothing yet gets the full nine colours: 1,800 chips are made.
void BM_SetDataNineColoursFromEmpty(benchmark::State& state) {
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    const engine::Vector<ZQRouletteChipData*> players = nineColours();
    for (auto _ : state) {
        state.PauseTiming();
        engine::RefPtr<ZQRouletteTableView> table = ZQRouletteTableView::create({730, 310}, 1000, rouletteGame());
        state.ResumeTiming();
        table->setData(players);
        state.PauseTiming();
        table = nullptr;
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SetDataNineColoursFromEmpty)->Unit(benchmark::kMillisecond);

// The zoom table's share of a move: the hit test of the pick square and the lighting of its fields.
void BM_ZoomTableHighlightMove(benchmark::State& state) {
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    engine::RefPtr<ZQRouletteZoomTableView> zoom = ZQRouletteZoomTableView::create({1136, 640}, 1000, rouletteGame());
    std::vector<engine::Rect> path;
    for (int i = 0; i < 64; ++i) path.emplace_back(100 + 14 * i, 100 + 5 * (i % 60), 40, 40);
    size_t next = 0;
    const uint64_t before = allocationCount();
    for (auto _ : state) {
        zoom->highlightByRect(path[next]);
        next = (next + 1) % path.size();
    }
    state.counters["allocs_per_move"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ZoomTableHighlightMove);

// The scene of a room in which the signed-in player may bet, with the zoom table open.
struct OpenTable {
    OpenTable() {
        ZQViewUtils::setScreenSize(engine::Size(1136, 640));
        game = rouletteGame();
        ZQPlayerManager* players = ZQPlayerManager::getInstance();
        players->setPlayer(players->getPlayer(7));
        room = ZQRoom::create(game);
        room->updateWithData({{"id", 60},
                              {"game_code", "roulette"},
                              {"currency_type", "money"},
                              {"requirement", 1000},
                              {"players", {{"0", {{"id", 7}}}}}});
        ZQGameManager::getInstance()->setCurrentRoom(room.get());
        game->updateSession({{"roll", ""},
                             {"duration_utils_end_game", 20},
                             {"players_id", {7}},
                             {"ready_data", {{"7", false}}},
                             {"chip_data", {{"7", fullTable(0)}}}});
        engine::Director::getInstance()->runWithScene(ZQRouletteGameScene::createScene(game, room.get()));
        step();
        auto* scene = dynamic_cast<ZQScene*>(engine::Director::getInstance()->getRunningScene());
        table = scene ? dynamic_cast<ZQRouletteGameScene*>(scene->getMainLayer()) : nullptr;
        if (table) table->showZoomTable();
    }
    ~OpenTable() {
        engine::Director::getInstance()->reset();
        ZQGameManager::getInstance()->setCurrentRoom(nullptr);
        engine::AutoreleasePool::getInstance()->clear();
    }

    ZQRouletteGame* game = nullptr;
    engine::RefPtr<ZQRoom> room;
    ZQRouletteGameScene* table = nullptr;
};

// One move of a chip dragged from the chip bar across the zoom table: the indicator follows the
// finger and the fields under it are lit.
void BM_TouchMoveOverTheZoomTable(benchmark::State& state) {
    OpenTable open;
    if (!open.table || open.table->getBigChipViews().empty()) {
        state.SkipWithError("the table did not open");
        return;
    }
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    ZQRouletteBigChipView* chip = open.table->getBigChipViews().at(0);
    const engine::Vec2 start = chip->convertToWorldSpace(engine::Vec2(35, 35));
    dispatcher->dispatchTouchBegan(1, start);
    // A path over the grid: across the rows of numbers and down over the dozens and even chances.
    std::vector<engine::Vec2> path;
    for (int i = 0; i < 64; ++i) path.emplace_back(120 + 14 * i, 120 + 3 * (i % 40));
    size_t next = 0;
    dispatcher->dispatchTouchMoved(1, path[next++]);
    const uint64_t before = allocationCount();
    for (auto _ : state) {
        dispatcher->dispatchTouchMoved(1, path[next]);
        next = (next + 1) % path.size();
    }
    state.counters["allocs_per_move"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before), benchmark::Counter::kAvgIterations);
    dispatcher->dispatchTouchCancelled(1, path[next]);
}
BENCHMARK(BM_TouchMoveOverTheZoomTable)->Unit(benchmark::kMicrosecond);

// The same move staying over one bet: nothing changes on the table.
void BM_TouchMoveWithinOneBet(benchmark::State& state) {
    OpenTable open;
    if (!open.table || open.table->getBigChipViews().empty()) {
        state.SkipWithError("the table did not open");
        return;
    }
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchTouchBegan(1, {532, 377});
    dispatcher->dispatchTouchMoved(1, {531, 377});
    const uint64_t before = allocationCount();
    int wiggle = 0;
    for (auto _ : state) {
        dispatcher->dispatchTouchMoved(1, {530.0f + static_cast<float>(wiggle), 377});
        wiggle = (wiggle + 1) % 4;
    }
    state.counters["allocs_per_move"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before), benchmark::Counter::kAvgIterations);
    dispatcher->dispatchTouchCancelled(1, {530, 377});
}
BENCHMARK(BM_TouchMoveWithinOneBet)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
