// The two card tables' hot paths: the full redraw of a four-seat Tiến Lên table on one session
// push (the model reads the push, every seat, the pile, the banner and the buttons are drawn again),
// and in the Mậu Binh arrangement panel the time from a card's release over another card to the
// upload of the new arrangement being sent (hit test, swap, hand labels, upload).

#include "bench/support/AllocationCounter.h"

#include "cards/ZQCard.h"
#include "games/maubinh/ZQMauBinhGame.h"
#include "games/maubinh/ZQMauBinhGameScene.h"
#include "games/maubinh/ZQOrganizeCardsView.h"
#include "games/tienlen/ZQTienLenGame.h"
#include "games/tienlen/ZQTienLenGameScene.h"
#include "model/ZQGameManager.h"
#include "model/ZQGameRegistry.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "screen/ZQScene.h"
#include "table/ZQCardSprite.h"
#include "util/ZQViewUtils.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

constexpr int32_t kMe = 7;
const std::vector<int32_t> kSeated = {kMe, 8, 9, 10};

void run(double seconds) {
    for (double passed = 0; passed < seconds; passed += 1.0 / 60) engine::Director::getInstance()->mainLoop(1.0f / 60);
}

void registerGames() {
    ZQGameRegistry& registry = ZQGameRegistry::shared();
    if (registry.roomShownBy) return;
    registry.roomShownBy = ZQGameScene::roomShownBy;
    registry.addTableGame({"tienlen", ZQTienLenGame::create, ZQTienLenGameScene::createScene, nullptr});
    registry.addTableGame({"maubinh", ZQMauBinhGame::create, ZQMauBinhGameScene::createScene, nullptr});
}

json seats() {
    json players = json::object();
    for (size_t i = 0; i < kSeated.size(); ++i) {
        players[std::to_string(i)] = {{"id", kSeated[i]},
                                      {"username", "p" + std::to_string(kSeated[i])},
                                      {"currency", {{"money", 1000000}}}};
    }
    return players;
}

json sessionPush(const std::string& code, const char* which, const json& data) {
    return {{"method", code + "_money_" + which + "_game_session"}, {"data", data}};
}

// A four-seat room of the game with the signed-in player seated, its table on screen.
template <typename Game, typename Table>
struct OpenTable {
    explicit OpenTable(const std::string& code) {
        ZQViewUtils::setScreenSize(engine::Size(1136, 640));
        registerGames();
        ZQPlayerManager* players = ZQPlayerManager::getInstance();
        players->setPlayer(players->getPlayer(kMe));
        game = dynamic_cast<Game*>(ZQGameManager::getInstance()->getGame(code, "money"));
        if (!game) return;
        room = ZQRoom::create(game);
        room->updateWithData({{"id", 30},
                              {"game_code", code},
                              {"currency_type", "money"},
                              {"requirement", 1000},
                              {"max_number_of_players", 4},
                              {"is_playing", true},
                              {"players", seats()}});
        ZQGameManager::getInstance()->setCurrentRoom(room.get());
        engine::Director::getInstance()->runWithScene(Table::createScene(game, room.get()));
        run(0.05);
        auto* scene = dynamic_cast<ZQScene*>(engine::Director::getInstance()->getRunningScene());
        table = scene ? dynamic_cast<Table*>(scene->getMainLayer()) : nullptr;
    }
    ~OpenTable() {
        engine::Director::getInstance()->reset();
        ZQGameManager::getInstance()->setCurrentRoom(nullptr);
        engine::AutoreleasePool::getInstance()->clear();
    }

    Game* game = nullptr;
    engine::RefPtr<ZQRoom> room;
    Table* table = nullptr;
};

json players(const std::vector<int32_t>& ids) {
    json items = json::array();
    for (int32_t id : ids) items.push_back({{"id", id}});
    return items;
}

// One change push of a round in play: another seat's move lands on the pile (each push alternates
// between one and two moves, so that the pile and the previous move change every time).
void BM_TienLenFourSeatRedrawOnOnePush(benchmark::State& state) {
    OpenTable<ZQTienLenGame, ZQTienLenGameScene> open("tienlen");
    if (!open.table) {
        state.SkipWithError("the table did not open");
        return;
    }
    const json hand = {"s 3", "d 3", "c 5", "h 7", "s 8", "d 9", "c 10", "h j", "s q", "d q", "c k", "h a", "s 2"};
    open.game->socketClientDidReceiveRequest(sessionPush(
        "tienlen", "start",
        {{"players_data", players(kSeated)}, {"player_ids_in_round", kSeated}, {"cards", hand},
         {"current_player_id_turn", 8}, {"turn_time", 20}}));
    run(0.5);
    const json pushes[] = {
        sessionPush("tienlen", "change",
                    {{"current_player_id_turn", 9}, {"turn_time", 20}, {"owner_id_of_cards_on_table", 8},
                     {"player_ids_in_round", kSeated}, {"all_moves_of_current_turn", {{"s 4", "h 4"}}}}),
        sessionPush("tienlen", "change",
                    {{"current_player_id_turn", 10}, {"turn_time", 20}, {"owner_id_of_cards_on_table", 9},
                     {"player_ids_in_round", kSeated},
                     {"all_moves_of_current_turn", {{"s 4", "h 4"}, {"c 6", "d 6"}}}}),
    };
    size_t next = 0;
    long allocations = 0;
    for (auto _ : state) {
        const uint64_t before = allocationCount();
        open.game->socketClientDidReceiveRequest(pushes[next]);
        allocations += allocationCount() - before;
        next = 1 - next;
        state.PauseTiming();
        run(ZQTienLenGameScene::kMoveSeconds + 0.05);
        state.ResumeTiming();
    }
    state.counters["allocs_per_push"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TienLenFourSeatRedrawOnOnePush)->Unit(benchmark::kMicrosecond);

// The same push again: nothing moves, the table is only drawn again.
void BM_TienLenFourSeatRedrawOfAnUnchangedPush(benchmark::State& state) {
    OpenTable<ZQTienLenGame, ZQTienLenGameScene> open("tienlen");
    if (!open.table) {
        state.SkipWithError("the table did not open");
        return;
    }
    const json change = sessionPush(
        "tienlen", "change",
        {{"current_player_id_turn", 9}, {"turn_time", 20}, {"owner_id_of_cards_on_table", 8},
         {"player_ids_in_round", kSeated}, {"all_moves_of_current_turn", {{"s 4", "h 4"}}}});
    open.game->socketClientDidReceiveRequest(sessionPush(
        "tienlen", "start",
        {{"players_data", players(kSeated)}, {"player_ids_in_round", kSeated},
         {"cards", {"s 3", "d 3", "c 5", "h 7", "s 8"}}, {"current_player_id_turn", 8}, {"turn_time", 20}}));
    open.game->socketClientDidReceiveRequest(change);
    run(0.5);
    for (auto _ : state) open.game->socketClientDidReceiveRequest(change);
}
BENCHMARK(BM_TienLenFourSeatRedrawOfAnUnchangedPush)->Unit(benchmark::kMicrosecond);

// A card dragged onto a card of another row and released there: the swap, the hand labels and the
// upload request handed to the platform, measured from the release.
void BM_MauBinhReleaseToUploadSent(benchmark::State& state) {
    OpenTable<ZQMauBinhGame, ZQMauBinhGameScene> open("maubinh");
    if (!open.table) {
        state.SkipWithError("the table did not open");
        return;
    }
    json playersData = json::array();
    for (int32_t id : kSeated) playersData.push_back({{"id", id}, {"turn_time", 60}, {"finish_organizing_cards", false}});
    const json hand = {"s a", "h a", "c 3", "c 5", "s 7", "h 9", "d j", "c k", "d 2", "h 2", "s 2", "c 2", "d 8"};
    open.game->socketClientDidReceiveRequest(
        sessionPush("maubinh", "start", {{"players_data", playersData}, {"cards", hand}}));
    run(0.3);
    ZQOrganizeCardsView* panel = open.table->getOrganizeCardsView();
    if (!panel) {
        state.SkipWithError("the arrangement did not open");
        return;
    }
    engine::RefPtr<ZQCard> moving = ZQCard::create("s a");
    engine::RefPtr<ZQCard> target = ZQCard::create("c 5");
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto centreOf = [](ZQCardSprite* sprite) {
        return sprite->convertToWorldSpace(engine::Vec2(sprite->getContentSize().width / 2,
                                                        sprite->getContentSize().height / 2));
    };
    int64_t swaps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const ZQCardRows before = panel->getParts();
        ZQCardSprite* card = panel->findCardSpriteOfCard(moving.get());
        ZQCardSprite* onto = panel->findCardSpriteOfCard(target.get());
        const engine::Vec2 from = centreOf(card);
        const engine::Vec2 to = centreOf(onto);
        dispatcher->dispatchTouchBegan(1, from);
        dispatcher->dispatchTouchMoved(1, (from + to) * 0.5f);
        dispatcher->dispatchTouchMoved(1, to);
        state.ResumeTiming();
        dispatcher->dispatchTouchEnded(1, to);
        state.PauseTiming();
        run(ZQOrganizeCardsView::kSnapSeconds + 0.05);
        if (panel->getParts() != before) ++swaps;
        state.ResumeTiming();
    }
    // Each release swapped the two cards (and so sent an upload).
    state.counters["swaps_per_release"] =
        benchmark::Counter(static_cast<double>(swaps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MauBinhReleaseToUploadSent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
