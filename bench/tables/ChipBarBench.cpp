// A bet level lists the chip values of its chip bar; the server may list many. Measured: the Xóc Đĩa
// and the Roulette table built for a room whose level has 1 000, 10 000 or 100 000 chip values (the
// scene's initialiser, which lays out the chip bar), and the first frame that shows it.

#include "app/ZQAppHooks.h"
#include "games/roulette/ZQRouletteGame.h"
#include "games/roulette/ZQRouletteGameScene.h"
#include "games/xocdia/ZQXocdiaGame.h"
#include "games/xocdia/ZQXocdiaGameScene.h"
#include "model/ZQGameManager.h"
#include "model/ZQGameRegistry.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "screen/ZQScene.h"
#include "util/ZQViewUtils.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace {

using nlohmann::json;

constexpr int32_t kMe = 1;
constexpr int64_t kLevel = 100;

using SceneFactory = ZQScene* (*)(ZQGame*, ZQRoom*);

ZQGame* gameWithChips(const std::string& code, int64_t count) {
    ZQGameRegistry& registry = ZQGameRegistry::shared();
    if (!registry.roomShownBy) {
        registry.roomShownBy = ZQGameScene::roomShownBy;
        registry.addTableGame({"xocdia", ZQXocdiaGame::create, ZQXocdiaGameScene::createScene, nullptr});
        registry.addTableGame({"roulette", ZQRouletteGame::create, ZQRouletteGameScene::createScene, nullptr});
        ZQAppHooks::install();
    }
    ZQGame* game = ZQGameManager::getInstance()->getGame(code, "money");
    json values = json::array();
    for (int64_t i = 1; i <= count; ++i) values.push_back(kLevel * i);
    if (game) game->updateData({{"bet_data", {{{"min_bet", kLevel}, {"chip_values", values}}}}});
    return game;
}

void openTable(benchmark::State& state, const std::string& code, SceneFactory createScene) {
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    ZQGame* game = gameWithChips(code, state.range(0));
    if (!game) {
        state.SkipWithError("no game");
        return;
    }
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    players->setPlayer(players->getPlayer(kMe));
    engine::RefPtr<ZQRoom> room(ZQRoom::create(game));
    room->updateWithData({{"id", 3}, {"game_code", code}, {"currency_type", "money"}, {"requirement", kLevel},
                          {"players", {{"0", {{"id", kMe}, {"username", "me"}}}}}});
    ZQGameManager::getInstance()->setCurrentRoom(room.get());
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        director->runWithScene(createScene(game, room.get()));
        director->mainLoop(1.0f / 60);
        state.PauseTiming();
        director->reset();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    ZQGameManager::getInstance()->setCurrentRoom(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_XocdiaTableWithChipValues(benchmark::State& state) {
    openTable(state, "xocdia", ZQXocdiaGameScene::createScene);
}
BENCHMARK(BM_XocdiaTableWithChipValues)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RouletteTableWithChipValues(benchmark::State& state) {
    openTable(state, "roulette", ZQRouletteGameScene::createScene);
}
BENCHMARK(BM_RouletteTableWithChipValues)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
