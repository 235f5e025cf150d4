// The server moves the player to a table as its owner with "join_room_as_owner"; it may send the
// push again and again for the table the player already sees. Measured: 1 000 and 10 000 such
// pushes for one Xóc Đĩa room, a frame after each, from the lobby; and 1 000 pushes in one frame
// whose "id" is 3, absent, the text "3" or null. The counters give the scenes on the stack at the
// end, the resident memory the pushes left and the process's peak.

#include "app/ZQAppGames.h"
#include "app/ZQAppHooks.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayerManager.h"
#include "net/ZQSocketClient.h"
#include "screen/ZQLayer.h"
#include "screen/ZQScene.h"
#include "support/WritableFolder.h"
#include "util/ZQViewUtils.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

namespace {

using nlohmann::json;

constexpr int32_t kMe = 1;
constexpr float kFrame = 1.0f / 60;

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long sizePages = 0;
    long residentPages = 0;
    if (!(statm >> sizePages >> residentPages)) return 0;
    return static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakResidentMegabytes() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

enum class IdForm { kNumber, kAbsent, kText, kNull };

json ownerMove(IdForm form = IdForm::kNumber) {
    json room = {{"game_code", "xocdia"},  {"currency_type", "money"}, {"id", 3},
                 {"requirement", 100},     {"owner_id", kMe},         {"max_number_of_players", 8},
                 {"players", {{"0", {{"id", kMe}, {"username", "me"}}}}}};
    if (form == IdForm::kAbsent) room.erase("id");
    if (form == IdForm::kText) room["id"] = "3";
    if (form == IdForm::kNull) room["id"] = nullptr;
    return {{"method", "join_room_as_owner"}, {"data", room}};
}

void runLobby() {
    ZQLayer* layer = ZQLayer::create();
    layer->setName("lobby");
    engine::Director::getInstance()->runWithScene(ZQScene::createWithMainLayer(layer));
    engine::Director::getInstance()->mainLoop(kFrame);
}

void leaveToNothing() {
    ZQGameManager::getInstance()->setCurrentRoom(nullptr);
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::getInstance()->clear();
}

void installClient() {
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    ZQAppGames::install();
    ZQAppHooks::install();
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    players->setPlayer(players->getPlayer(kMe));
    ZQGameManager::getInstance();
}

// Plays the pushes from the lobby, a frame after each or all of them in one frame.
void runOwnerMoves(benchmark::State& state, const json& push, bool framePerPush) {
    engine::setLogCapture([](const std::string&) {});
    testsupport::WritableFolder folder("zq-owner-move-bench");
    installClient();
    ZQSocketClient* client = ZQSocketClient::getInstance();
    double scenes = 0;
    double grownMegabytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        runLobby();
        const double before = residentMegabytes();
        state.ResumeTiming();
        for (int64_t i = 0; i < state.range(0); ++i) {
            client->socketManagerDidReceiveMessage(nullptr, push);
            if (framePerPush) engine::Director::getInstance()->mainLoop(kFrame);
        }
        if (!framePerPush) engine::Director::getInstance()->mainLoop(kFrame);
        state.PauseTiming();
        scenes = static_cast<double>(engine::Director::getInstance()->getSceneCount());
        grownMegabytes = residentMegabytes() - before;
        leaveToNothing();
        state.ResumeTiming();
    }
    state.counters["scenes"] = scenes;
    state.counters["rss_growth_MB"] = grownMegabytes;
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::setLogCapture(nullptr);
}

void BM_OwnerMovesToTheRoomOnScreen(benchmark::State& state) { runOwnerMoves(state, ownerMove(), true); }
BENCHMARK(BM_OwnerMovesToTheRoomOnScreen)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// range(1): the form of the "id" (IdForm).
void BM_OwnerMovesInOneFrame(benchmark::State& state) {
    runOwnerMoves(state, ownerMove(static_cast<IdForm>(state.range(1))), false);
}
BENCHMARK(BM_OwnerMovesInOneFrame)
    ->ArgNames({"pushes", "id_form"})
    ->ArgsProduct({{1000}, {0, 1, 2, 3}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
