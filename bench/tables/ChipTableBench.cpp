// The Xóc Đĩa table redraws every bet cell at every session push. Measured: the redraw of the six
// cells with nine players' records and the chips of all the others, about 500 chip views on the
// table, once when nothing changed and once after a push in which every player moved a chip. And a
// crowded round: 1 000, 10 000, 20 000 and 100 000 listed bettors with a chip each on "e", the redraw
// that lays their chips down, the redraw that finds nothing changed and the one that sends them back,
// all the chips of one amount or (up to 20 000) every bettor's chip of an amount of its own; and with
// chips that fly in, the frame in which all their flights end and the "start_phase" redraw
// that clears the cell while they are still flying.
#include "bench/support/AllocationCounter.h"

#include "games/xocdia/ZQXDBetView.h"
#include "games/xocdia/ZQXocdiaGame.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQSocketClient.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/ActionManager.h"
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

// A chip of 777 is no chip value of the level, so it lies where it lands: what is measured is the
// cell's own work, not thousands of flights in the engine's action list. A chip of 100 is one, so it
// flies in from its bettor's seat.
constexpr int64_t kLyingChip = 777;
constexpr int64_t kFlyingChip = 100;
constexpr float kFrame = 1.0f / 60;
constexpr int kFramesInFlight = static_cast<int>(ZQChipTableBetView::kChipFlight / kFrame + 0.5f);

// The amount of a bettor's chip on "e"; 0 for none.
using ChipOf = int64_t (*)(int64_t bettor);
int64_t lyingChip(int64_t) { return kLyingChip; }
int64_t flyingChip(int64_t) { return kFlyingChip; }
int64_t noChip(int64_t) { return 0; }
// An amount of the bettor's own, no chip value either.
int64_t ownAmount(int64_t bettor) { return bettor * 1000 + kLyingChip; }

// That many bettors, ids from 100 on, in the phase given, each with the chip `chip` gives him.
json crowdedSession(int64_t bettors, ChipOf chip, const char* phase = "bet_phase") {
    json ids = json::array();
    json chips = json::object();
    int64_t total = 0;
    for (int64_t id = 100; id < 100 + bettors; ++id) {
        ids.push_back(id);
        const int64_t amount = chip(id);
        if (amount == 0) continue;
        chips[std::to_string(id)] = {{"e", std::to_string(amount) + ":1"}};
        total += amount;
    }
    return {{"phase", phase},
            {"seconds_until_next_phase", 10},
            {"players_id", ids},
            {"bet_data", {{"total", {{"e", total}}}, {"player_data", chips}}}};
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
    static void settle() { runFrames(24); }
    static void runFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) engine::Director::getInstance()->mainLoop(kFrame);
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

// The crowds measured: 1 000 to 100 000 bettors, or up to 20 000 when each has an amount of his own.
void crowds(benchmark::internal::Benchmark* bench) {
    bench->Arg(1000)->Arg(10000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
}
void crowdsUpTo20000(benchmark::internal::Benchmark* bench) {
    bench->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
}

// The cells' redraw when every bettor's chip comes, when nothing changed, and when every chip goes.
struct CrowdedTable : Table {
    explicit CrowdedTable(int64_t count, ChipOf chip = lyingChip)
        : bettors(count),
          withChips(crowdedSession(count, chip)),
          withoutChips(crowdedSession(count, noChip)),
          cleared(crowdedSession(count, noChip, "start_phase")) {}

    // Empties the cells at once, as the next round does, and lets the flights back end.
    void clear() {
        apply(cleared);
        redraw();
        settle();
    }
    // A new round in which every bettor's chip comes.
    void layDownChips() {
        clear();
        apply(withChips);
        redraw();
    }

    int64_t bettors;
    json withChips;
    json withoutChips;
    json cleared;
};

void BM_CrowdedCellChipsArrive(benchmark::State& state, ChipOf chip) {
    CrowdedTable table(state.range(0), chip);
    for (auto _ : state) {
        state.PauseTiming();
        table.clear();
        table.apply(table.withChips);
        state.ResumeTiming();
        table.redraw();
    }
    state.counters["chip views"] = static_cast<double>(table.chipViews());
    state.SetItemsProcessed(state.iterations() * table.bettors);
}
BENCHMARK_CAPTURE(BM_CrowdedCellChipsArrive, one_amount, lyingChip)->Apply(crowds);
BENCHMARK_CAPTURE(BM_CrowdedCellChipsArrive, own_amounts, ownAmount)->Apply(crowdsUpTo20000);

void BM_CrowdedCellRedrawnWithoutChange(benchmark::State& state, ChipOf chip) {
    CrowdedTable table(state.range(0), chip);
    table.apply(table.withChips);
    table.redraw();
    for (auto _ : state) table.redraw();
    state.counters["chip views"] = static_cast<double>(table.chipViews());
    state.SetItemsProcessed(state.iterations() * table.bettors);
}
BENCHMARK_CAPTURE(BM_CrowdedCellRedrawnWithoutChange, one_amount, lyingChip)->Apply(crowds);
BENCHMARK_CAPTURE(BM_CrowdedCellRedrawnWithoutChange, own_amounts, ownAmount)->Apply(crowdsUpTo20000);

void BM_CrowdedCellChipsFlyBack(benchmark::State& state, ChipOf chip) {
    CrowdedTable table(state.range(0), chip);
    size_t shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        table.layDownChips();
        shown = table.chipViews();
        table.apply(table.withoutChips);
        state.ResumeTiming();
        table.redraw();
    }
    Table::settle();
    state.counters["chip views"] = static_cast<double>(shown);
    state.SetItemsProcessed(state.iterations() * table.bettors);
}
BENCHMARK_CAPTURE(BM_CrowdedCellChipsFlyBack, one_amount, lyingChip)->Apply(crowds);
BENCHMARK_CAPTURE(BM_CrowdedCellChipsFlyBack, own_amounts, ownAmount)->Apply(crowdsUpTo20000);

// Every chip flies in, its view moving and its picture fading in: the frames up to the one in which
// the 2 x N flights end together are played untimed, then the frames until none is left are timed.
void BM_CrowdedCellFlightsInEnd(benchmark::State& state) {
    CrowdedTable table(state.range(0), flyingChip);
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    int timedFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        table.layDownChips();
        Table::runFrames(kFramesInFlight - 1);
        state.ResumeTiming();
        while (actions->getNumberOfRunningActions() > 0) {
            engine::Director::getInstance()->mainLoop(kFrame);
            ++timedFrames;
        }
    }
    state.counters["chip views"] = static_cast<double>(table.chipViews());
    state.counters["timed frames"] = benchmark::Counter(timedFrames, benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * table.bettors);
}
BENCHMARK(BM_CrowdedCellFlightsInEnd)->Apply(crowds);

// The next round's "start_phase" empties the cell a few frames after every chip began to fly in.
void BM_CrowdedCellClearedWhileChipsFly(benchmark::State& state) {
    CrowdedTable table(state.range(0), flyingChip);
    size_t flying = 0;
    for (auto _ : state) {
        state.PauseTiming();
        table.layDownChips();
        Table::runFrames(5);
        flying = engine::Director::getInstance()->getActionManager()->getNumberOfRunningActions();
        table.apply(table.cleared);
        state.ResumeTiming();
        table.redraw();
    }
    state.counters["flights"] = static_cast<double>(flying);
    state.SetItemsProcessed(state.iterations() * table.bettors);
}
BENCHMARK(BM_CrowdedCellClearedWhileChipsFly)->Apply(crowds);

}  // namespace

BENCHMARK_MAIN();
