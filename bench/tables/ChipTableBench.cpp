// The Xóc Đĩa table redraws every bet cell at every session push. Measured: the redraw of the six
// cells with nine players' records and the chips of all the others, about 500 chip views on the
// table, once when nothing changed and once after a push in which every player moved a chip. And a
// crowded round: 1 000, 10 000, 20 000 and 100 000 listed bettors with a chip each on "e", the redraw
// that flies their chips in, the redraw that finds nothing changed and the one that sends them back.
#include "bench/support/AllocationCounter.h"

#include "games/xocdia/ZQXDBetView.h"
#include "games/xocdia/ZQXocdiaGame.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQSocketClient.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

const std::vector<std::string>& codes() {
    static const std::vector<std::string> all{"e", "o", "4h", "4t", "1h3t", "1t3h"};
    return all;
}

// Nine players with eight chips on every cell (432 chips) and the others' 66; in the moved form every
// player has one chip of 100 fewer on "e" and one of 500 more on "o".
json session(bool moved) {
    json chips = json::object();
    for (int player = 1; player <= 9; ++player) {
        json own = json::object();
        for (const std::string& code : codes()) {
            int hundreds = 3, fives = 3;
            if (moved && code == "e") --hundreds;
            if (moved && code == "o") ++fives;
            own[code] = "100:" + std::to_string(hundreds) + ";500:" + std::to_string(fives) + ";1000:1;5000:1";
        }
        chips[std::to_string(player)] = own;
    }
    chips["0"] = {{"e", "100:20;1000:5"}, {"o", "100:20;1000:5"}, {"4h", "500:8"}, {"4t", "500:8"}};
    json ids = json::array();
    for (int player = 1; player <= 9; ++player) ids.push_back(player);
    return {{"phase", "bet_phase"},
            {"seconds_until_next_phase", 10},
            {"players_id", ids},
            {"bet_data", {{"total", {{"e", 90000}, {"o", 90000}}}, {"player_data", chips}}}};
}

// That many bettors, ids from 100 on, with a chip of 100 each on "e" or, `withChips` false, none.
json crowdedSession(int64_t bettors, bool withChips) {
    json ids = json::array();
    json chips = json::object();
    for (int64_t id = 100; id < 100 + bettors; ++id) {
        ids.push_back(id);
        if (withChips) chips[std::to_string(id)] = {{"e", "100:1"}};
    }
    return {{"phase", "bet_phase"},
            {"seconds_until_next_phase", 10},
            {"players_id", ids},
            {"bet_data", {{"total", {{"e", 100 * bettors}}}, {"player_data", chips}}}};
}

struct Table {
    Table() {
        engine::Director::getInstance()->reset();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        ZQPlayerManager::getInstance()->setPlayer(ZQPlayerManager::getInstance()->getPlayer(1));
        game = ZQXocdiaGame::create();
        game->updateData({{"bet_data", {{{"min_bet", 100}, {"chip_values", {100, 500, 1000, 5000, 10000}}}}}});
        room = ZQRoom::create(game.get());
        room->updateWithData({{"id", 1}, {"requirement", 100}});
        for (int player = 0; player <= 9; ++player) seats[player] = engine::Vec2(100.0f * player, 40);
        float x = 300;
        for (const std::string& code : codes()) {
            engine::RefPtr<ZQXDBetView> cell(ZQXDBetView::create(code));
            cell->setPosition(x, 300);
            scene->addChild(cell.get());
            cells.push_back(cell);
            x += 150;
        }
    }
    ~Table() {
        cells.clear();
        room.reset();
        game.reset();
        engine::Director::getInstance()->reset();
        ZQPlayerManager::destroyInstance();
        ZQSocketClient::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
    }

    void apply(bool moved) { game->updateSession(session(moved)); }
    void apply(const json& data) { game->updateSession(data); }
    void redraw() {
        for (const auto& cell : cells) cell->updateView(game.get(), room.get(), seats);
    }
    size_t chipViews() const {
        size_t count = 0;
        for (const auto& cell : cells) count += cell->getChipViews().size();
        return count;
    }
    // Lets the chips' flights end, so that the ones sent back leave the cells.
    static void settle() {
        for (int frame = 0; frame < 24; ++frame) engine::Director::getInstance()->mainLoop(1.0f / 60);
    }

    engine::Scene* scene = nullptr;
    engine::RefPtr<ZQXocdiaGame> game;
    engine::RefPtr<ZQRoom> room;
    std::vector<engine::RefPtr<ZQXDBetView>> cells;
    ZQChipTableBetView::SeatPoints seats;
};

void BM_SixCellsRedrawnWithoutChange(benchmark::State& state) {
    Table table;
    table.apply(false);
    table.redraw();
    Table::settle();
    const uint64_t before = allocationCount();
    for (auto _ : state) table.redraw();
    state.counters["allocs/redraw"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["chip views"] = static_cast<double>(table.chipViews());
}
BENCHMARK(BM_SixCellsRedrawnWithoutChange)->Unit(benchmark::kMicrosecond);

void BM_SixCellsRedrawnAfterEveryPlayerMovedAChip(benchmark::State& state) {
    Table table;
    table.apply(false);
    table.redraw();
    Table::settle();
    bool moved = false;
    uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        moved = !moved;
        table.apply(moved);
        const uint64_t before = allocationCount();
        state.ResumeTiming();
        table.redraw();
        state.PauseTiming();
        allocations += allocationCount() - before;
        Table::settle();
        state.ResumeTiming();
    }
    state.counters["allocs/redraw"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["chip views"] = static_cast<double>(table.chipViews());
}
BENCHMARK(BM_SixCellsRedrawnAfterEveryPlayerMovedAChip)->Unit(benchmark::kMicrosecond);

// Each redraw of a crowded cell: chips arriving, the same chips again, and all of them leaving.
enum class CrowdedRedraw { Arrive, Unchanged, Leave };

void crowdedRound(benchmark::State& state, CrowdedRedraw measured) {
    Table table;
    const int64_t bettors = state.range(0);
    const json withChips = crowdedSession(bettors, true);
    const json withoutChips = crowdedSession(bettors, false);
    size_t shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        table.apply(withoutChips);
        table.redraw();
        Table::settle();
        table.apply(withChips);
        if (measured != CrowdedRedraw::Arrive) {
            table.redraw();
            Table::settle();
            shown = table.chipViews();
            if (measured == CrowdedRedraw::Leave) table.apply(withoutChips);
        }
        state.ResumeTiming();
        table.redraw();
        if (measured == CrowdedRedraw::Arrive) shown = table.chipViews();
    }
    state.counters["chip views"] = static_cast<double>(shown);
    state.SetItemsProcessed(state.iterations() * bettors);
}

void BM_CrowdedCellChipsFlyIn(benchmark::State& state) { crowdedRound(state, CrowdedRedraw::Arrive); }
BENCHMARK(BM_CrowdedCellChipsFlyIn)->Arg(1000)->Arg(10000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CrowdedCellRedrawnWithoutChange(benchmark::State& state) { crowdedRound(state, CrowdedRedraw::Unchanged); }
BENCHMARK(BM_CrowdedCellRedrawnWithoutChange)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

void BM_CrowdedCellChipsFlyBack(benchmark::State& state) { crowdedRound(state, CrowdedRedraw::Leave); }
BENCHMARK(BM_CrowdedCellChipsFlyBack)->Arg(1000)->Arg(10000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
