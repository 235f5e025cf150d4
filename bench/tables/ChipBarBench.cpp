// A bet level lists the chip values of its chip bar; the server may list many. Measured: the Xóc Đĩa
// and the Roulette table built for a room whose level has 1 000, 10 000 or 100 000 chip values (the
// scene's initialiser, which lays out the chip bar), and the first frame that shows it; and leaving
// such a table after its first frame (the scene and its chip bar with their tap listeners torn down).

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

// Readies the game and the room of the table for the state's number of chip values; null when the
// game is not there.
engine::RefPtr<ZQRoom> roomWithChips(benchmark::State& state, const std::string& code) {
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    ZQGame* game = gameWithChips(code, state.range(0));
    if (!game) {
        state.SkipWithError("no game");
        return engine::RefPtr<ZQRoom>();
    }
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    players->setPlayer(players->getPlayer(kMe));
    engine::RefPtr<ZQRoom> room(ZQRoom::create(game));
    room->updateWithData({{"id", 3}, {"game_code", code}, {"currency_type", "money"}, {"requirement", kLevel},
                          {"players", {{"0", {{"id", kMe}, {"username", "me"}}}}}});
    ZQGameManager::getInstance()->setCurrentRoom(room.get());
    return room;
}

void showTable(ZQRoom* room, SceneFactory createScene) {
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(createScene(room->getGame(), room));
    director->mainLoop(1.0f / 60);
}

void leaveTable() {
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::getInstance()->clear();
}

void finish(benchmark::State& state) {
    ZQGameManager::getInstance()->setCurrentRoom(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void openTable(benchmark::State& state, const std::string& code, SceneFactory createScene) {
    engine::RefPtr<ZQRoom> room = roomWithChips(state, code);
    if (!room) return;
    for (auto _ : state) {
        showTable(room.get(), createScene);
        state.PauseTiming();
        leaveTable();
        state.ResumeTiming();
    }
    finish(state);
}

void closeTable(benchmark::State& state, const std::string& code, SceneFactory createScene) {
    engine::RefPtr<ZQRoom> room = roomWithChips(state, code);
    if (!room) return;
    for (auto _ : state) {
        state.PauseTiming();
        showTable(room.get(), createScene);
        state.ResumeTiming();
        leaveTable();
    }
    finish(state);
}

void BM_XocdiaTableWithChipValues(benchmark::State& state) {
    openTable(state, "xocdia", ZQXocdiaGameScene::createScene);
}
BENCHMARK(BM_XocdiaTableWithChipValues)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RouletteTableWithChipValues(benchmark::State& state) {
    openTable(state, "roulette", ZQRouletteGameScene::createScene);
}
BENCHMARK(BM_RouletteTableWithChipValues)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_XocdiaTableLeftWithChipValues(benchmark::State& state) {
    closeTable(state, "xocdia", ZQXocdiaGameScene::createScene);
}
BENCHMARK(BM_XocdiaTableLeftWithChipValues)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RouletteTableLeftWithChipValues(benchmark::State& state) {
    closeTable(state, "roulette", ZQRouletteGameScene::createScene);
}
BENCHMARK(BM_RouletteTableLeftWithChipValues)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
