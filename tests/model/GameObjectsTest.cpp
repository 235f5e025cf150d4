/*
 * Checks the manager's game objects from creation to screens: which pairs of code and currency
 * exist, what identity they carry, which scene a code opens, and how server answers and observers
 * are handled. Expected counts come from the registry and the fixture's helpers, so lines
 * registered beyond the app's own do not break them. Several tests pick a sent request by its
 * position, which relies on the creation order fixed by the first test. The last test fills a
 * registry of its own and then looks at the shared one.
 */
#include "support/GameManagerFixture.h"

#include "games/bacay/ZQBaCayGameScene.h"
#include "games/baucua/ZQBauCuaGameScene.h"
#include "games/maubinh/ZQMauBinhGameScene.h"
#include "games/roulette/ZQRouletteGameScene.h"
#include "games/sicbo/ZQSicboGameScene.h"
#include "games/sicbo/ZQSicboWheelGameScene.h"
#include "games/slots/ZQPokerSlotGameScene.h"
#include "games/taixiu/ZQTaixiuGameScene.h"
#include "games/tienlen/ZQTienLenGameScene.h"
#include "games/xidach/ZQXiDachGameScene.h"
#include "games/xito/ZQBaiXiToGameScene.h"
#include "games/xocdia/ZQXocdiaGameScene.h"
#include "model/ZQGameSceneNotPersistBetweenDisconnect.h"
#include "model/ZQMinigame.h"
#include "screen/ZQDragBtnNotShowScene.h"
#include "table/ZQMinigameScene.h"

#include <algorithm>
#include <typeinfo>

namespace {

// Turns objects into strings such as "tienlen/money", so order and content can be compared in one
// step and a failure is readable.
std::vector<std::string> pairsOf(const engine::Vector<ZQGame*>& games) {
    std::vector<std::string> pairs;
    for (ZQGame* game : games) pairs.push_back(game->getGameCode().asString() + "/" + game->getCurrencyType());
    return pairs;
}

// The order is part of the expectation: the registry must list these codes first and in this
// sequence, and request positions in later tests follow from it.
const std::vector<std::string> kTableCodes = {"tienlen", "tienlen_solo", "baicao", "xidach",  "maubinh", "roulette",
                                              "xocdia",  "bacay",        "baucua", "taixiu", "baixito"};

}  // namespace

TEST_F(GameManagerTest, StartMakesOneObjectPerCodeAndCurrencyInOrder) {
    const ZQGameRegistry& registry = ZQGameRegistry::shared();
    std::vector<std::string> registered;
    for (const ZQGameRegistry::TableGame& line : registry.getTableGames()) registered.push_back(line.code);
    // Needed before std::equal, which reads as many elements from registered as kTableCodes has
    // and would run past a shorter list.
    ASSERT_GE(registered.size(), kTableCodes.size());
    EXPECT_TRUE(std::equal(kTableCodes.begin(), kTableCodes.end(), registered.begin())) << "the app's lines first";
    // The currency is the outer loop, so the "money" objects of all codes come before the first
    // "test_money" object.
    std::vector<std::string> expected;
    for (const char* currency : {"money", "test_money"}) {
        for (const std::string& code : registered) expected.push_back(code + "/" + currency);
    }
    EXPECT_EQ(pairsOf(manager->getGames()), expected);
    ASSERT_EQ(manager->getMinigames().size(), startMinigameObjects());
    // Minigames are laid out the same way, so the size of the registry's list skips the "money"
    // half, and 3 is the place of "mntq_slot" within the second half.
    const std::size_t myNhanTest = registry.getMinigames().size() + 3;
    EXPECT_EQ(manager->getMinigames().at(0)->getGameCode().asString(), "sicbo");
    EXPECT_EQ(manager->getMinigames().at(myNhanTest)->getGameCode().asString(), "mntq_slot");
    EXPECT_EQ(manager->getMinigames().at(myNhanTest)->getCurrencyType(), "test_money");
    EXPECT_TRUE(ZQSocketClient::getInstance()->getObservers().size() >= 2u);
}

// Lookup has to be exact in both code and currency, and a failed one must leave the lists as they
// were.
TEST_F(GameManagerTest, GetGameFindsKnownPairsAndCreatesOnlyForTableGameCodes) {
    ZQGame* solo = manager->getGame("tienlen_solo", "test_money");
    ASSERT_NE(solo, nullptr);
    EXPECT_EQ(solo->getIconImageFileName().asString(), "icon/game/tlsolo_icon.png");
    EXPECT_EQ(manager->getGames().size(), startTableGameObjects());

    // Only the currencies games are played in make game objects; they live as long as the manager.
    for (const char* currency : {"vip_point", "gold", "", "Money"}) {
        EXPECT_EQ(manager->getGame("tienlen", currency), nullptr) << currency;
        EXPECT_EQ(manager->getMinigame("sicbo", currency), nullptr) << currency;
    }
    EXPECT_TRUE(logged("no game object of tienlen in the currency \"vip_point\""));

    // Table games and minigames are separate lists: "sicbo" is found in one and not in the other,
    // and "tienlen" the other way round. "sicbo_wheel" is in neither.
    EXPECT_EQ(manager->getGame("sicbo", "money"), nullptr);
    ASSERT_NE(manager->getMinigame("sicbo", "money"), nullptr);
    EXPECT_EQ(manager->getMinigame("sicbo", "money")->getName().asString(), "SICBO");
    EXPECT_EQ(manager->getGame("sicbo_wheel", "money"), nullptr);
    EXPECT_EQ(manager->getMinigame("sicbo_wheel", "money"), nullptr);
    EXPECT_EQ(manager->getMinigame("tienlen", "money"), nullptr);
    EXPECT_EQ(manager->getGames().size(), startTableGameObjects());
    EXPECT_EQ(manager->getMinigames().size(), startMinigameObjects());

    peer.clearOutgoing();
    // One request per object gives a second view of the lists, as an object added by a failed
    // lookup would send one more.
    manager->fetchGames();
    EXPECT_EQ(peer.getSentRequests("get_game").size(), startTableGameObjects() + startMinigameObjects());
}

TEST_F(GameManagerTest, EachGameObjectCarriesItsIdentity) {
    struct Case {
        const char* code;
        const char* name;
        const char* icon;
        int seconds;
    };
    // The seconds are the values before a server description arrives; 0 stands for tienlen and
    // taixiu. The fetch test below relies on the 30 of xidach and maubinh and the 20 of roulette.
    const Case cases[] = {
        {"tienlen", "TIẾN LÊN MIỀN NAM", "icon/game/tienlen_icon.png", 0},
        {"baicao", "BÀI CÀO", "icon/game/baicao_icon.png", 5},
        {"bacay", "CÀO BA CÂY", "icon/game/bacay_icon.png", 5},
        {"baixito", "XÌ TỐ", "baixito/xi_to_icon.png", 10},
        {"xidach", "XÌ DÁCH", "icon/game/xidach_icon.png", 30},
        {"maubinh", "MẬU BINH", "icon/game/maubinh_icon.png", 30},
        {"xocdia", "XÓC ĐĨA", "icon/game/icon_xocdia.png", 20},
        {"baucua", "BẦU CUA TẾT", "icon/game/baucua_icon.png", 20},
        {"roulette", "ROULETTE", "icon/roulette_icon.png", 20},
        {"taixiu", "TÀI XỈU", "taixiu/taixiu_icon.png", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ZQGame* game = manager->getGame(c.code, "money");
        // Stops here on null, since the checks that follow read through the pointer.
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getGameCode().asString(), c.code);
        EXPECT_EQ(game->getName().asString(), c.name);
        EXPECT_EQ(game->getIconImageFileName().asString(), c.icon);
        EXPECT_EQ(game->getSecondsForEachTurn(), c.seconds);
    }
}

TEST_F(GameManagerTest, GetGameSceneBuildsEachCodesTableForTheRoom) {
    using IsTable = bool (*)(ZQGameScene*);
    struct Case {
        const char* code;
        IsTable isTable;
    };
    // Codes can share a scene class: both tienlen codes open ZQTienLenGameScene, and baicao and
    // bacay both open ZQBaCayGameScene.
    const Case cases[] = {
        {"tienlen", [](ZQGameScene* t) { return dynamic_cast<ZQTienLenGameScene*>(t) != nullptr; }},
        {"tienlen_solo", [](ZQGameScene* t) { return dynamic_cast<ZQTienLenGameScene*>(t) != nullptr; }},
        {"baicao", [](ZQGameScene* t) { return dynamic_cast<ZQBaCayGameScene*>(t) != nullptr; }},
        {"bacay", [](ZQGameScene* t) { return dynamic_cast<ZQBaCayGameScene*>(t) != nullptr; }},
        {"xidach", [](ZQGameScene* t) { return dynamic_cast<ZQXiDachGameScene*>(t) != nullptr; }},
        {"maubinh", [](ZQGameScene* t) { return dynamic_cast<ZQMauBinhGameScene*>(t) != nullptr; }},
        {"roulette", [](ZQGameScene* t) { return dynamic_cast<ZQRouletteGameScene*>(t) != nullptr; }},
        {"xocdia", [](ZQGameScene* t) { return dynamic_cast<ZQXocdiaGameScene*>(t) != nullptr; }},
        {"baucua", [](ZQGameScene* t) { return dynamic_cast<ZQBauCuaGameScene*>(t) != nullptr; }},
        {"taixiu", [](ZQGameScene* t) { return dynamic_cast<ZQTaixiuGameScene*>(t) != nullptr; }},
        {"baixito", [](ZQGameScene* t) { return dynamic_cast<ZQBaiXiToGameScene*>(t) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ZQGame* game = manager->getGame(c.code, "test_money");
        // The local reference keeps the room alive while the table is built and compared.
        engine::RefPtr<ZQRoom> room = ZQRoom::create(game);
        ZQGameScene* table = tableOf(manager->getGameScene(game, room.get()));
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(c.isTable(table));
        // The Tài Xỉu layer holds its room as the Tài Xỉu room alone.
        const bool taixiu = std::string(c.code) == "taixiu";
        // The ternaries swap the two getters for taixiu: one must hold the room and the other must
        // be null, so a table that filled both would fail.
        EXPECT_EQ(taixiu ? table->getTaixiuRoom() : table->getRoom(), room.get());
        EXPECT_EQ(taixiu ? table->getRoom() : table->getTaixiuRoom(), nullptr);
        EXPECT_EQ(table->getGame(), game);
        // Neither marker class may appear on a table opened from a room, in contrast to the
        // minigame screens tested below.
        EXPECT_EQ(dynamic_cast<ZQDragBtnNotShowScene*>(table), nullptr);
        EXPECT_EQ(dynamic_cast<ZQGameSceneNotPersistBetweenDisconnect*>(table), nullptr);
    }
    EXPECT_EQ(manager->getGameScene(nullptr, nullptr), nullptr);
}

// The two marks are base classes found by dynamic_cast on the main layer, not on the scene that
// wraps it.
TEST_F(GameManagerTest, TheSicboBoardCarriesBothMarks) {
    ZQMinigame* sicbo = manager->getMinigame("sicbo", "money");
    auto* scene = dynamic_cast<ZQScene*>(manager->getMinigameScene(sicbo));
    ASSERT_NE(scene, nullptr);
    auto* board = dynamic_cast<ZQSicboGameScene*>(scene->getMainLayer());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getMinigame(), sicbo);
    EXPECT_NE(dynamic_cast<ZQDragBtnNotShowScene*>(scene->getMainLayer()), nullptr);
    EXPECT_NE(dynamic_cast<ZQGameSceneNotPersistBetweenDisconnect*>(scene->getMainLayer()), nullptr);

    // The wheel has no minigame object of its own, so its scene is created directly and given the
    // sicbo one.
    auto* wheel = dynamic_cast<ZQScene*>(ZQSicboWheelGameScene::createScene(sicbo));
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(dynamic_cast<ZQSicboWheelGameScene*>(wheel->getMainLayer()), nullptr);
    EXPECT_EQ(dynamic_cast<ZQSicboWheelGameScene*>(wheel->getMainLayer())->getMinigame(), sicbo);
}

// Requests go out for table games first and minigames after them, which makes a position in sent
// enough to name the object.
TEST_F(GameManagerTest, FetchGamesAsksForEveryObjectAndAppliesEachAnswerToItsObject) {
    peer.clearOutgoing();
    manager->fetchGames();
    std::vector<json> sent = peer.getSentRequests("get_game");
    ASSERT_EQ(sent.size(), startTableGameObjects() + startMinigameObjects());
    EXPECT_EQ(sent[0].value("params", json()), json({{"currency_type", "money"}, {"game_code", "tienlen"}}));
    // The first index after the table games belongs to the first minigame, "sicbo" in "money".
    EXPECT_EQ(sent[startTableGameObjects()].value("params", json()),
              json({{"currency_type", "money"}, {"game_code", "sicbo"}}));

    // Index 3 is xidach, the fourth code of the list, in "money". Its time becomes 45 while the
    // "test_money" object of the same code stays at 30, so an answer touches one pair alone.
    answer(sent[3].value("requestId", ""), {{"game_code", "xidach"}, {"currency_type", "money"}, {"turn_time", 45}});
    EXPECT_EQ(manager->getGame("xidach", "money")->getSecondsForEachTurn(), 45);
    EXPECT_EQ(manager->getGame("xidach", "test_money")->getSecondsForEachTurn(), 30);

    // No code, or an error: nothing changes; the error is shown.
    answer(sent[4].value("requestId", ""), {{"currency_type", "money"}, {"turn_time", 99}});
    answer(sent[5].value("requestId", ""), json(), {{"message", "err:server_busy"}});
    EXPECT_EQ(manager->getGame("maubinh", "money")->getSecondsForEachTurn(), 30);
    EXPECT_EQ(manager->getGame("roulette", "money")->getSecondsForEachTurn(), 20);
    // A single line means that the error was shown and the answer without a code was passed over
    // silently.
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].rfind("displayError", 0), 0u);
}

// Two requests are open at once and the answers arrive in the order asked. The first is outdated
// by then and must change neither the list nor the observers.
TEST_F(GameManagerTest, OnlyTheLatestJackpotAnswerIsAppliedAndEachObserverGetsItsOwnObjects) {
    RecordingObserver* first = observe("A");
    RecordingObserver* second = observe("B");
    manager->getJackpotData();
    const std::string older = lastRequestId("get_jackpot_data");
    manager->getJackpotData();
    const std::string latest = lastRequestId("get_jackpot_data");
    ASSERT_NE(older, latest);

    // The sicbo pool of 5000000000 does not fit 32 bits, so a narrowing on the way to the
    // observers would change the journal.
    const json results = json::array({{{"code", "bacay"}, {"value", 100}},
                                      {{"code", "sicbo"}, {"value", 5000000000LL}},
                                      {{"code", "poker_slot"}, {"value", 7}}});
    answer(older, {{"results", json::array({{{"code", "stale"}, {"value", 1}}})}});
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(manager->jackpotList.empty());

    answer(latest, {{"results", results}});
    EXPECT_EQ(manager->jackpotList, std::vector<json>(results.begin(), results.end()));
    // The walk goes observer by observer: A receives the three jackpots in the order of the answer
    // before B receives its first.
    EXPECT_EQ(journal, (std::vector<std::string>{"A jackpot bacay 100", "A jackpot sicbo 5000000000",
                                                 "A jackpot poker_slot 7", "B jackpot bacay 100",
                                                 "B jackpot sicbo 5000000000", "B jackpot poker_slot 7"}));
    // Different addresses for the same jackpot show that a change one observer makes to its object
    // cannot reach the other.
    EXPECT_NE(first->jackpots[0], second->jackpots[0]);

    // An error is shown and keeps the list.
    journal.clear();
    manager->getJackpotData();
    // The failed answer leaves the three entries in place, so a busy server does not empty what is
    // on display.
    answer(lastRequestId("get_jackpot_data"), json(), {{"message", "err:server_busy"}});
    EXPECT_EQ(manager->jackpotList.size(), 3u);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].rfind("displayError", 0), 0u);
}

TEST_F(GameManagerTest, ObserversAreListedOnceAndOneRemovedDuringAWalkIsNotCalledAgain) {
    RecordingObserver* first = observe("A");
    RecordingObserver* second = observe("B");
    RecordingObserver* third = observe("C");
    // A second registration is refused with false, and the count of 3 confirms that B is not
    // listed twice.
    EXPECT_FALSE(manager->addObserver(second));
    EXPECT_EQ(manager->getObservers().size(), 3u);

    // A takes itself and C off the list during its callback; B is still called.
    first->onCallback = [&] {
        manager->removeObserver(first);
        manager->removeObserver(third);
    };
    ZQGame* game = manager->getGame("tienlen", "money");
    manager->notifyLeaveRoom(game, nullptr);
    manager->notifyLeaveRoom(game, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"A leave tienlen/money", "B leave tienlen/money",
                                                 "B leave tienlen/money"}));
    // C is already off the list, so removing it again reports false and does no harm.
    EXPECT_FALSE(manager->removeObserver(third));
}

// Screens are opened with the "test_money" object, and the layer must hold that same object, so a
// slot cannot end up playing in the other currency.
TEST_F(GameManagerTest, EachSlotSkinHasItsOwnScreenWithBothMarks) {
    for (const char* code : {"poker_slot", "queen_slot", "mntq_slot"}) {
        SCOPED_TRACE(code);
        ZQMinigame* slot = manager->getMinigame(code, "test_money");
        auto* scene = dynamic_cast<ZQScene*>(manager->getMinigameScene(slot));
        ASSERT_NE(scene, nullptr);
        auto* layer = dynamic_cast<ZQMinigameScene*>(scene->getMainLayer());
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getMinigame(), slot);
        EXPECT_NE(dynamic_cast<ZQDragBtnNotShowScene*>(layer), nullptr);
        EXPECT_NE(dynamic_cast<ZQGameSceneNotPersistBetweenDisconnect*>(layer), nullptr);
    }
    // The loop checks just the common base class; this pins the concrete screen for "poker_slot".
    EXPECT_NE(dynamic_cast<ZQPokerSlotGameScene*>(
                  dynamic_cast<ZQScene*>(manager->getMinigameScene(manager->getMinigame("poker_slot", "money")))
                      ->getMainLayer()),
              nullptr);
    EXPECT_EQ(manager->getMinigameScene(nullptr), nullptr);
}

// A local registry is filled with small lines, so each option can be checked apart from the
// others.
TEST_F(GameManagerTest, TheRegistryTellsWhatEachLineOffers) {
    using Table = ZQGameRegistry::TableGame;
    using Minigame = ZQGameRegistry::Minigame;
    ZQGameRegistry registry;
    auto overlay = [](ZQGame*, ZQRoom*) -> engine::Node* { return nullptr; };
    // The place is given out of order, 2 before 1, and twice for 2, so the result shows both the
    // sorting by place and the tie kept in line order: a, then c, then d.
    registry.addTableGame(Table{"c", nullptr, nullptr}.tileAt(2).withHelp());
    registry.addTableGame(Table{"a", nullptr, nullptr}.tileAt(1).withBankerQueue());
    registry.addTableGame(Table{"d", nullptr, nullptr}.tileAt(2));
    // This line has an overlay function and no place, so it must be missing from the lobby tiles.
    registry.addTableGame(Table{"hidden", nullptr, nullptr, overlay});
    // One minigame can be offered under several entry codes. The line "n" names none and so
    // contributes no entry.
    registry.addMinigame(Minigame{"m", nullptr, nullptr}.offeredAs({"m", "m_wheel"}).withHelp());
    registry.addMinigame(Minigame{"n", nullptr, nullptr});

    EXPECT_EQ(registry.lobbyTileCodes(), (std::vector<std::string>{"a", "c", "d"})) << "by place, then line order";
    EXPECT_EQ(registry.minigameEntryCodes(), (std::vector<std::string>{"m", "m_wheel"}));
    for (const char* code : {"c", "m"}) EXPECT_TRUE(registry.hasHelp(code)) << code;
    // Help belongs to the code of the line: "m_wheel" is offered as an entry of "m" but does not
    // inherit its help. The unknown "x" gives false rather than an error.
    for (const char* code : {"a", "n", "m_wheel", "x"}) EXPECT_FALSE(registry.hasHelp(code)) << code;
    EXPECT_TRUE(registry.hasBankerQueue("a"));
    EXPECT_FALSE(registry.hasBankerQueue("c"));
    EXPECT_TRUE(registry.isOverlay("hidden"));
    EXPECT_FALSE(registry.isOverlay("a"));
    // A minigame's code is not an overlay either, so the question can be put for codes of both
    // kinds.
    EXPECT_FALSE(registry.isOverlay("m"));

    // The app's lines: the banker list on the two banker tables, Tài Xỉu the one overlay.
    const ZQGameRegistry& app = ZQGameRegistry::shared();
    // Walks the whole shared list, so a new line that gains a banker queue or an overlay has to be
    // added to these conditions.
    for (const ZQGameRegistry::TableGame& line : app.getTableGames()) {
        EXPECT_EQ(app.hasBankerQueue(line.code), line.code == "xocdia" || line.code == "roulette") << line.code;
        EXPECT_EQ(app.isOverlay(line.code), line.code == "taixiu") << line.code;
    }
}
