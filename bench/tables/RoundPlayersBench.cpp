// A round push lists the ids of the round's players ("players_id"); the bet tables keep one round
// record per id. Measured: one session update of Xóc Đĩa and of Roulette whose list keeps half of
// the records of the one before, drops the other half and brings as many new ids, at 1 000,
// 10 000 and 100 000 ids, and the look-up of every listed id afterwards.
#include "games/roulette/ZQRouletteGame.h"
#include "games/xocdia/ZQXocdiaGame.h"

#include "engine/base/AutoreleasePool.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdint>

namespace {

using nlohmann::json;

json playersFrom(int64_t first, int64_t count) {
    json ids = json::array();
    for (int64_t id = first; id < first + count; ++id) ids.push_back(id);
    return {{"players_id", ids}};
}

template <typename Game>
void roundPushes(benchmark::State& state, Game* game) {
    const int64_t count = state.range(0);
    const json sessions[] = {playersFrom(1, count), playersFrom(1 + count / 2, count)};
    game->updateSession(sessions[0]);
    size_t next = 1;
    for (auto _ : state) {
        game->updateSession(sessions[next]);
        next = 1 - next;
        benchmark::DoNotOptimize(game->players.size());
        state.PauseTiming();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

template <typename Game>
void lookUps(benchmark::State& state, Game* game) {
    const int64_t count = state.range(0);
    game->updateSession(playersFrom(1, count));
    for (auto _ : state) {
        for (int32_t id = 1; id <= count; ++id) benchmark::DoNotOptimize(game->getPlayer(id));
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_XocdiaRoundPush(benchmark::State& state) {
    engine::RefPtr<ZQXocdiaGame> game(ZQXocdiaGame::create());
    roundPushes(state, game.get());
}
BENCHMARK(BM_XocdiaRoundPush)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RouletteRoundPush(benchmark::State& state) {
    engine::RefPtr<ZQRouletteGame> game(ZQRouletteGame::create());
    roundPushes(state, game.get());
}
BENCHMARK(BM_RouletteRoundPush)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_XocdiaGetPlayerOfEveryId(benchmark::State& state) {
    engine::RefPtr<ZQXocdiaGame> game(ZQXocdiaGame::create());
    lookUps(state, game.get());
}
BENCHMARK(BM_XocdiaGetPlayerOfEveryId)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
