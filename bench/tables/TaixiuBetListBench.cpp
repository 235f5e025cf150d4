// A Tài Xỉu round push lists every bettor of a side ("amount:count:id:type:name:change" entries). The
// model finds each bettor's record by id: the cost of a push should grow with the number of bettors,
// once when they all bet for the first time (a record made for each) and once when they are known.

#include "games/taixiu/ZQTaixiuGame.h"

#include "engine/base/AutoreleasePool.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using nlohmann::json;

json sideOfBettors(int64_t bettors) {
    std::string entries;
    for (int64_t id = 1; id <= bettors; ++id) {
        if (!entries.empty()) entries += ';';
        entries += "1000:1:" + std::to_string(id) + ":p:player" + std::to_string(id) + ":0";
    }
    return {{"tai", entries}};
}

void BM_TaixiuPushOfNewBettors(benchmark::State& state) {
    const json push = sideOfBettors(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::RefPtr<ZQTaixiuGame> game(ZQTaixiuGame::create());
        state.ResumeTiming();
        game->updatePlayerTotalBet(push, false);
        benchmark::DoNotOptimize(game->getBetTaiPlayers().size());
        state.PauseTiming();
        game.reset();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TaixiuPushOfNewBettors)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_TaixiuPushOfKnownBettors(benchmark::State& state) {
    const json push = sideOfBettors(state.range(0));
    engine::RefPtr<ZQTaixiuGame> game(ZQTaixiuGame::create());
    game->updatePlayerTotalBet(push, false);
    for (auto _ : state) {
        game->updatePlayerTotalBet(push, false);
        benchmark::DoNotOptimize(game->getBetTaiPlayers().size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TaixiuPushOfKnownBettors)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
