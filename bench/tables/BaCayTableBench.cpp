// The Ba Cây table redraws all of itself at every session push. Measured with nine players seated:
// one push of the draw phase (the model applies the session, then the table redraws its nine places,
// their hands, point labels and side-bet buttons), and the table's redraw alone.

#include "bench/support/AllocationCounter.h"

#include "app/ZQAppHooks.h"
#include "games/bacay/ZQBaCayGame.h"
#include "games/bacay/ZQBaCayGameScene.h"
#include "model/ZQGameManager.h"
#include "model/ZQGameRegistry.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "screen/ZQScene.h"
#include "util/ZQViewUtils.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Seats nine players in a room, opens its table and feeds it session data built as JSON, recording
// time and allocations. drawPhase() makes the data, baCayGame() readies the game, and OpenTable
// puts room and scene on screen and takes them down again in its destructor. A push enters through
// the game's socket handler and reaches the table from there, while the redraw case calls
// updateView() directly. Director, current room and game are reached through shared instances, so
// each benchmark opens its own table and checks that it exists before pushing.
constexpr int kPlayers = 9;
constexpr int32_t kMe = 1;
constexpr int32_t kBanker = 9;

// 27 different cards, exactly three for each of the nine players. Raising kPlayers needs more
// cards here, or drawPhase() would read past the end.
const std::vector<std::string>& deck() {
    static const std::vector<std::string> cards = {"s a", "h 9", "d k", "c 2", "d 3", "h 4", "s 5", "c 7", "d 8",
                                                   "h j", "s q", "c 10", "d 6", "h 6", "s 3", "c 9", "d 9", "h 2",
                                                   "s 4", "c 5", "d 7", "h 8", "s j", "c q", "d 10", "h k", "s 2"};
    return cards;
}

// The draw phase with every hand dealt; `turned` of each hand's cards up, side bets with me on
// every other seat.
json drawPhase(int turned) {
    json players = json::array();
    json pairs = json::array();
    for (int32_t id = 1; id <= kPlayers; ++id) {
        json up = json::array();
        // Lists positions within the hand, not cards: turned = 2 gives [0, 1]. It must not exceed
        // 3, the size of a hand.
        for (int i = 0; i < turned; ++i) up.push_back(i);
        // Each id owns three neighbouring cards: id 1 takes 0 to 2, id 9 takes 24 to 26.
        const size_t first = static_cast<size_t>(id - 1) * 3;
        players.push_back({{"id", id},
                           {"cards", {deck()[first], deck()[first + 1], deck()[first + 2]}},
                           {"up", up},
                           {"bet", 1000},
                           {"gc", id % 2 == 0},
                           {"co", id % 3 == 0 ? json::array({kMe}) : json::array()}});
        // Seven pairs result, for ids 2 to 8. Odd ids get a bet of 1000 from me, even ids place
        // one of 10000 with me, and only 4 and 8 are accepted. Id 3, for example, gives from 1, to
        // 3, bet 1000, not accepted.
        if (id != kMe && id != kBanker) {
            pairs.push_back({{"from", id % 2 ? kMe : id}, {"to", id % 2 ? id : kMe}, {"bet", id % 2 ? 1000 : 10000},
                             {"accepted", id % 4 == 0}, {"winner_id", 0}});
        }
    }
    return {{"phase", "draw_phase"}, {"seconds_until_next_phase", 8}, {"players_data", players}, {"pairs", pairs},
            {"gc", 4000}};
}

ZQBaCayGame* baCayGame() {
    ZQGameRegistry& registry = ZQGameRegistry::shared();
    // The registry outlives a single benchmark, so a filled roomShownBy marks the setup as done
    // and keeps the game from being added twice.
    if (!registry.roomShownBy) {
        registry.roomShownBy = ZQGameScene::roomShownBy;
        registry.addTableGame({"bacay", ZQBaCayGame::create, ZQBaCayGameScene::createScene, nullptr});
        ZQAppHooks::install();
    }
    auto* game = dynamic_cast<ZQBaCayGame*>(ZQGameManager::getInstance()->getGame("bacay", "money"));
    // Bet levels are given only while the game has none. The innermost braces are key and value,
    // the next make one level, and the outermost make bet_data a list holding that level.
    if (game && game->betEntries.empty()) {
        game->updateData({{"bet_data", {{{"min_bet", 1000}, {"max_bet", 10000}, {"owner_sell_price", 500000}}}},
                          {"draw_phase_time", 10}});
    }
    return game;
}

// The table of a nine-seat room, every seat taken, me at seat 0, on screen.
struct OpenTable {
    // The signed-in player and the current room are set before the scene is created. If the game
    // or the scene is not of the expected type, table stays null.
    OpenTable() {
        ZQViewUtils::setScreenSize(engine::Size(1136, 640));
        game = baCayGame();
        ZQPlayerManager* players = ZQPlayerManager::getInstance();
        players->setPlayer(players->getPlayer(kMe));
        json seats = json::object();
        for (int32_t id = 1; id <= kPlayers; ++id) {
            seats[std::to_string(id - 1)] = {{"id", id}, {"username", "p" + std::to_string(id)},
                                             {"currency", {{"money", 100000}}}};
        }
        room = ZQRoom::create(game);
        room->updateWithData({{"id", 3}, {"game_code", "bacay"}, {"currency_type", "money"}, {"requirement", 1000},
                              {"max_number_of_players", kPlayers}, {"number_of_players", kPlayers},
                              {"is_playing", true}, {"players", seats}, {"owner_id", kBanker},
                              {"owner", {{"id", kBanker}, {"username", "p9"}}}});
        ZQGameManager::getInstance()->setCurrentRoom(room.get());
        engine::Director::getInstance()->runWithScene(ZQBaCayGameScene::createScene(game, room.get()));
        // One frame is run before the director is asked for its running scene.
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        auto* scene = dynamic_cast<ZQScene*>(engine::Director::getInstance()->getRunningScene());
        table = scene ? dynamic_cast<ZQBaCayGameScene*>(scene->getMainLayer()) : nullptr;
    }
    ~OpenTable() {
        // The scene goes first, while the room still exists: the room member is released only
        // after this body has ended.
        engine::Director::getInstance()->reset();
        ZQGameManager::getInstance()->setCurrentRoom(nullptr);
        engine::AutoreleasePool::getInstance()->clear();
    }

    void push(const json& session) {
        // The request is built here with its own copy of the session, so that copy counts in the
        // time and allocations of a push.
        game->socketClientDidReceiveRequest({{"method", "bacay_money_change_game_session"}, {"data", session}});
    }

    // Neither game nor table is owned here; table is usable only until the director is reset.
    ZQBaCayGame* game = nullptr;
    engine::RefPtr<ZQRoom> room;
    ZQBaCayGameScene* table = nullptr;
};

// A push in which every player turns one more card up: the model and the whole table.
void BM_NineSeatTableOnOnePush(benchmark::State& state) {
    OpenTable open;
    if (!open.table) {
        state.SkipWithError("no table");
        return;
    }
    // Both sessions are built ahead of the loop, so making them is not measured.
    const json sessions[] = {drawPhase(1), drawPhase(2)};
    open.push(sessions[0]);
    // The table already shows sessions[0], so the loop starts with 1 and then alternates 1, 0, 1.
    // Every timed push thus differs from the one before, going from one card up to two or back.
    size_t next = 1;
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = allocationCount();
        open.push(sessions[next]);
        // Only the push lies between the two readings, so allocations made while clearing the pool
        // stay out of the sum. kAvgIterations later divides it by the number of iterations.
        allocations += allocationCount() - before;
        next = 1 - next;
        state.PauseTiming();
        // Emptied on every pass so that autoreleased objects do not pile up over the run, and with
        // the timer stopped so that freeing them is not counted.
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.counters["allocs_per_push"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NineSeatTableOnOnePush)->Unit(benchmark::kMicrosecond);

// The redraw alone, with nothing changed since the last one.
void BM_NineSeatTableRedraw(benchmark::State& state) {
    OpenTable open;
    if (!open.table) {
        state.SkipWithError("no table");
        return;
    }
    // All three cards of every hand are up. This push comes before the loop, so each updateView()
    // draws the same state again.
    open.push(drawPhase(3));
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = allocationCount();
        open.table->updateView();
        allocations += allocationCount() - before;
        state.PauseTiming();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.counters["allocs_per_redraw"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NineSeatTableRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
