/*
 * Feeds answers to the game manager's room requests and checks the rooms it then holds, the scenes
 * it opens and what it tells its observers. A typical test sends a request through the manager,
 * looks up its id with lastRequestId() and gives answer() either a response or an error for that
 * id. The observer's lines and the screens, banners and errors shown to the player share one
 * journal, so its order is the order of the calls. A pushed scene becomes the running one only at
 * the next step(), which is why tests look at getNextScene() right after an answer. Tests about
 * screens call runLobby() first and count scenes from there.
 */
#include "support/GameManagerFixture.h"

#include "games/taixiu/ZQTaixiuGameScene.h"
#include "games/tienlen/ZQTienLenGameScene.h"
#include "games/xocdia/ZQXocdiaGameScene.h"
#include "model/ZQLog.h"

namespace {

// The signed-in player (7) sits in it: a card table without the player's seat leaves at once.
json roomAnswer(const char* code, int32_t id, const char* currency = "money") {
    // Inner lists that start with a string become JSON object members, so "players" is an object
    // that maps seat key "0" to player 7. With id 42 this is a four-seat room 42 with requirement
    // 1000.
    return {{"game_code", code},    {"currency_type", currency},     {"id", id},
            {"requirement", 1000}, {"max_number_of_players", 4}, {"players", {{"0", {{"id", 7}}}}}};
}

// Keeps the list order, so one comparison covers which rooms are listed, their order and repeated
// entries.
std::vector<int32_t> idsOf(const engine::Vector<ZQRoom*>& rooms) {
    std::vector<int32_t> ids;
    for (ZQRoom* room : rooms) ids.push_back(room->getId());
    return ids;
}

engine::Director* director() { return engine::Director::getInstance(); }

class RoomAnswersTest : public GameManagerTest {
protected:
    // The base set-up runs before the sign-in. The id has to be the one roomAnswer() seats, or the
    // table would be left as soon as it opened.
    void SetUp() override {
        GameManagerTest::SetUp();
        signIn(7);
    }
    // Looked up anew on each call. Tests compare the result with room->getGame() by pointer, so
    // the manager has to return the same object for the same code and currency.
    ZQGame* tienlen() { return manager->getGame("tienlen", "money"); }
    ZQGame* taixiu() { return manager->getGame("taixiu", "money"); }

    // The request is for Tiến Lên, but the game code in the answer decides which game is opened:
    // other tests send an xocdia room or an unknown code through this same request. To answer with
    // an error, pass an empty json as the response.
    void join(const json& response, const json& error = json()) {
        manager->quickJoinRoom(tienlen(), nullptr, nullptr);
        answer(lastRequestId("quick_join_room"), response, error);
    }

    // Null when no child has the tag or when the tagged child is of another type, so a null result
    // means there is no overlay. The scene itself must not be null.
    ZQGameScene* overlayOf(engine::Scene* scene) {
        return dynamic_cast<ZQTaixiuGameScene*>(scene->getChildByTag(ZQGameManager::kTaixiuOverlayTag));
    }
};

}  // namespace

// Goes from rooms 1, 2, 3 to rooms 3, 4. Room 3 keeps its object, moves from index 2 to index 0
// and takes requirement 2000 in place of 500, while 1 and 2 drop out and 4 is added.
TEST_F(RoomAnswersTest, ARoomListAnswerKeepsTheObjectsOfListedIdsInAnswerOrder) {
    observe("A");
    ZQGame* game = tienlen();
    manager->fetchRooms(game, engine::Value("requirement"));
    answer(lastRequestId("get_room_list"),
           {{"game_code", "tienlen"}, {"currency_type", "money"},
            {"rooms", json::array({{{"id", 1}}, {{"id", 2}}, {{"id", 3}, {"requirement", 500}}})}});
    ASSERT_EQ(idsOf(game->rooms), (std::vector<int32_t>{1, 2, 3}));
    // This reference keeps room 3 alive through the next answer. Without it a new object at the
    // same address could satisfy the pointer comparison.
    engine::RefPtr<ZQRoom> three = game->rooms.at(2);

    manager->fetchRooms(game, engine::Value("requirement"));
    answer(lastRequestId("get_room_list"), {{"game_code", "tienlen"}, {"currency_type", "money"},
                                            {"rooms", json::array({{{"id", 3}, {"requirement", 2000}}, {{"id", 4}}})}});
    EXPECT_EQ(idsOf(game->rooms), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(game->rooms.at(0), three.get());
    EXPECT_EQ(three->getRequirement(), 2000);

    // No "rooms" empties the list and still ends the refresh.
    manager->fetchRooms(game, engine::Value("requirement"));
    answer(lastRequestId("get_room_list"), {{"game_code", "tienlen"}, {"currency_type", "money"}});
    EXPECT_TRUE(game->rooms.empty());
    // One count line and then one end line for each answer, so observers see the new list before
    // they hear that the refresh is over.
    EXPECT_EQ(journal, (std::vector<std::string>{"A rooms tienlen/money count 3", "A rooms end",
                                                 "A rooms tienlen/money count 2", "A rooms end",
                                                 "A rooms tienlen/money count 0", "A rooms end"}));
}

// A newer fetch makes the older one stale even when it asks for another game. The late answer for
// tienlen fills no list and does not end the refresh; only the answer to the maubinh request does
// that.
TEST_F(RoomAnswersTest, OnlyTheLatestRoomListIsAppliedAndAnErrorOnlyEndsTheRefresh) {
    observe("A");
    manager->fetchRooms(tienlen(), engine::Value(""));
    const std::string older = lastRequestId("get_room_list");
    manager->fetchRooms(manager->getGame("maubinh", "money"), engine::Value(""));
    answer(older, {{"game_code", "tienlen"}, {"currency_type", "money"}, {"rooms", json::array({{{"id", 9}}})}});
    EXPECT_TRUE(tienlen()->rooms.empty());
    EXPECT_TRUE(journal.empty());

    answer(lastRequestId("get_room_list"), json(), {{"message", "err:server_busy"}});
    ASSERT_EQ(journal.size(), 2u);
    // With start position 0, rfind can match only at the beginning, so this checks the prefix and
    // leaves the error text open.
    EXPECT_EQ(journal[0].rfind("displayError", 0), 0u);
    EXPECT_EQ(journal[1], "A rooms end");
}

// From the lobby the stack grows from one scene to three: lobby, room list, table. Leaving the
// table can then return to the list.
TEST_F(RoomAnswersTest, AJoinFromTheLobbyPushesTheRoomListThenTheTable) {
    runLobby();
    observe("A");
    join(roomAnswer("tienlen", 42));

    ZQRoom* room = manager->getCurrentRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getId(), 42);
    EXPECT_EQ(room->getGame(), tienlen());
    EXPECT_EQ(manager->getTaixiuRoom(), nullptr);
    ASSERT_EQ(director()->getSceneCount(), 3u);
    // The table is on top of the stack but not yet running, because no step() has passed since the
    // answer. The two agree only after the step below.
    ZQGameScene* table = tableOf(director()->getNextScene());
    ASSERT_NE(dynamic_cast<ZQTienLenGameScene*>(table), nullptr);
    EXPECT_EQ(table->getRoom(), room);
    EXPECT_EQ(journal, (std::vector<std::string>{"room list tienlen", "A join tienlen/money room 42"}));

    step();
    EXPECT_EQ(director()->getRunningScene(), director()->getNextScene());
}

// The room list is already the running scene, so the join adds one scene to the two on the stack.
TEST_F(RoomAnswersTest, AJoinWithTheRoomListOnScreenPushesOnlyTheTable) {
    runLobby();
    manager->showRoomListScene(tienlen());
    step();
    journal.clear();
    join(roomAnswer("tienlen", 42));
    EXPECT_EQ(director()->getSceneCount(), 3u);
    EXPECT_NE(tableOf(director()->getNextScene()), nullptr);
    // No observer is registered in this test, so the join writes no line. A second opening of the
    // room list would show up here.
    EXPECT_TRUE(journal.empty());
}

// The room type is read when the list is opened, so it has to be set on the game first. Either
// kind of list adds one scene to the lobby.
TEST_F(RoomAnswersTest, ARoomListOfTheQuickRoomTypeIsTheBetLevelList) {
    runLobby();
    ZQGame* game = manager->getGame("xocdia", "money");
    game->setRoomType(engine::Value("quick"));
    manager->showRoomListScene(game);
    EXPECT_EQ(journal, (std::vector<std::string>{"quick list xocdia"}));
    EXPECT_EQ(director()->getSceneCount(), 2u);
}

// The overlay goes on the top scene when there is no current room or when its table is on screen,
// and the stack does not grow. With a current room whose table is not on screen, the answer brings
// back the room list and the table instead, two scenes more, and puts the overlay on neither the
// table nor the lobby.
TEST_F(RoomAnswersTest, ATaixiuJoinAddsTheOverlayToWhatThePlayerSees) {
    struct Case {
        const char* name;
        bool currentRoom;
        bool tableOnScreen;
    };
    const Case cases[] = {{"lobby", false, false}, {"table on screen", true, true}, {"table not on screen", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is set up once for all three cases, so the stack and the current room of the
        // previous case are cleared here.
        director()->reset();
        manager->setCurrentRoom(nullptr);
        ZQScene* lobby = runLobby();
        if (c.currentRoom) {
            engine::RefPtr<ZQRoom> room = ZQRoom::create(tienlen());
            room->updateWithData(roomAnswer("tienlen", 5));
            manager->setCurrentRoom(room.get());
            if (c.tableOnScreen) {
                director()->pushScene(manager->getGameScene(tienlen(), room.get()));
                step();
            }
        }
        // Counted after the case is set up: 2 with the table on screen, 1 in the other two cases.
        // The checks below compare growth and not a fixed total.
        const size_t scenesBefore = director()->getSceneCount();

        manager->quickJoinRoom(taixiu(), nullptr, nullptr);
        answer(lastRequestId("quick_join_room"), roomAnswer("taixiu", 77));

        ASSERT_NE(manager->getTaixiuRoom(), nullptr);
        EXPECT_EQ(manager->getTaixiuRoom()->getId(), 77);
        EXPECT_EQ(manager->getCurrentRoom() != nullptr, c.currentRoom);
        engine::Scene* top = director()->getNextScene();
        if (c.currentRoom && !c.tableOnScreen) {
            // From the lobby the room list comes first, so that leaving the table returns to it.
            EXPECT_EQ(director()->getSceneCount(), scenesBefore + 2);
            EXPECT_EQ(tableOf(top)->getRoom(), manager->getCurrentRoom());
            EXPECT_EQ(overlayOf(top), nullptr);
            EXPECT_EQ(overlayOf(lobby), nullptr);
        } else {
            EXPECT_EQ(director()->getSceneCount(), scenesBefore);
            ASSERT_NE(overlayOf(top), nullptr);
            EXPECT_EQ(overlayOf(top)->getTaixiuRoom(), manager->getTaixiuRoom());
        }
    }
}

// The player's data can restore a table and a Tài Xỉu room in one answer: the table is pushed once
// and the overlay lands on it, although the running scene only switches at the next frame.
TEST_F(RoomAnswersTest, RestoringATableAndATaixiuRoomInOneFramePushesTheTableOnceWithTheOverlay) {
    runLobby();
    manager->showRoomListScene(tienlen());
    step();
    engine::RefPtr<ZQRoom> room = ZQRoom::create(tienlen());
    room->updateWithData(roomAnswer("tienlen", 6));
    manager->setCurrentRoom(room.get());
    // Pushes the table while the room list is still the running scene, and no step() follows
    // before the second call. That call has to recognise the table as the next scene, or it would
    // push it again and make the count 4.
    manager->showGameSceneForCurrentRoom();
    engine::RefPtr<ZQRoom> taixiuRoom = ZQRoom::create(taixiu());
    taixiuRoom->setGameCode(engine::Value("taixiu"));
    manager->setTaixiuRoom(taixiuRoom.get());
    manager->showGameSceneForCurrentRoom();

    EXPECT_EQ(director()->getSceneCount(), 3u);
    engine::Scene* top = director()->getNextScene();
    EXPECT_EQ(tableOf(top)->getRoom(), room.get());
    ASSERT_NE(overlayOf(top), nullptr);

    // Once more: the overlay is already there.
    manager->showGameSceneForCurrentRoom();
    step();
    EXPECT_EQ(director()->getSceneCount(), 3u);
    int overlays = 0;
    // getChildByTag() returns a single child and could not reveal a second overlay, so the
    // children are counted. Each comparison adds 0 or 1.
    for (engine::Node* child : top->getChildren()) overlays += child->getTag() == ZQGameManager::kTaixiuOverlayTag;
    EXPECT_EQ(overlays, 1);
}

// joinRoom and joinRoomByRequirement are different requests but share one notion of the latest
// join. The late answer for room 1 still runs its own callback, yet it sets no current room, opens
// no scene and tells no observer.
TEST_F(RoomAnswersTest, AnAnswerToAnOlderJoinReachesItsCallerOnly) {
    runLobby();
    observe("A");
    std::vector<std::string> callbacks;
    manager->joinRoom(tienlen(), ZQRoom::create(tienlen()), nullptr, [&](ZQJsonResponse*) {
        callbacks.push_back("first, current room " + std::string(manager->getCurrentRoom() ? "set" : "none"));
    });
    const std::string older = lastRequestId("join_room");
    manager->joinRoomByRequirement(tienlen(), 1000, nullptr, [&](ZQJsonResponse*) {
        callbacks.push_back("second, current room " + std::string(manager->getCurrentRoom() ? "set" : "none"));
    });

    answer(older, roomAnswer("tienlen", 1));
    EXPECT_EQ(manager->getCurrentRoom(), nullptr);
    EXPECT_EQ(director()->getSceneCount(), 1u);
    EXPECT_TRUE(journal.empty());

    answer(lastRequestId("join_room_by_requirement"), roomAnswer("tienlen", 2));
    ASSERT_NE(manager->getCurrentRoom(), nullptr);
    EXPECT_EQ(manager->getCurrentRoom()->getId(), 2);
    // The second answer is accepted, and its callback still sees no current room: callbacks run
    // before the manager takes over the joined room.
    EXPECT_EQ(callbacks, (std::vector<std::string>{"first, current room none", "second, current room none"}));
    EXPECT_EQ(journal.back(), "A join tienlen/money room 2");
}

// Covers a game code the manager has no game for and an answer that is an array and so has no
// members to read. Both leave the lobby as the only scene.
TEST_F(RoomAnswersTest, AnAnswerForAnUnknownGameChangesNothing) {
    runLobby();
    observe("A");
    join(roomAnswer("sicbo_wheel", 3));
    join(json::array({1, 2}));
    EXPECT_EQ(manager->getCurrentRoom(), nullptr);
    EXPECT_EQ(director()->getSceneCount(), 1u);
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoomAnswersTest, AJoinErrorForAPlayerAlreadySeatedOpensThatTable) {
    runLobby();
    observe("A");
    for (const char* message : {"err:already_in_room", "err:already_in_another_room"}) {
        SCOPED_TRACE(message);
        journal.clear();
        // The error's details hold a room in the same form as a join answer. The request was for
        // tienlen/money, but the table that opens is the xocdia/test_money one from the details.
        // In the second pass that room is already the current one.
        join(json(), {{"message", message}, {"details", roomAnswer("xocdia", 8, "test_money")}});
        ASSERT_NE(manager->getCurrentRoom(), nullptr);
        EXPECT_EQ(manager->getCurrentRoom()->getGame(), manager->getGame("xocdia", "test_money"));
        EXPECT_NE(dynamic_cast<ZQXocdiaGameScene*>(tableOf(director()->getNextScene())), nullptr);
        EXPECT_EQ(journal.back(), "A join xocdia/test_money room 8");
    }
}

TEST_F(RoomAnswersTest, OtherJoinErrorsAreShownToThePlayer) {
    struct Case {
        json details;
        const char* message;
        const char* shown;
    };
    // The amount 5000 is shown as 5.000, and a second_message from the server replaces the built
    // text altogether. The duration is put in as it came: "%s%n" must appear unchanged and must
    // not be taken for a format.
    const Case cases[] = {
        {{{"need", 5000}}, "err:requirement_not_meet", "error banner BẠN CẦN NẠP 5.000 GEM ĐỂ THAM GIA ĐẶT CƯỢC"},
        {{{"need", 5000}, {"second_message", "Nạp thêm để chơi"}}, "err:requirement_not_meet",
         "error banner Nạp thêm để chơi"},
        {{{"duration", "5 phút"}}, "err:maintenance_start_soon",
         "banner Hệ thống sẽ bảo trì sau 5 phút nữa / Bạn không thể thực hiện hành động này"},
        {{{"duration", "%s%n"}}, "err:maintenance_start_soon",
         "banner Hệ thống sẽ bảo trì sau %s%n nữa / Bạn không thể thực hiện hành động này"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        journal.clear();
        join(json(), {{"message", c.message}, {"details", c.details}});
        EXPECT_EQ(journal, std::vector<std::string>{c.shown});
    }
    journal.clear();
    // An error with no wording of its own and no details goes to the general error display. As
    // with the errors above, the player does not get a current room.
    join(json(), {{"message", "err:room_full"}});
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].rfind("displayError", 0), 0u);
    EXPECT_EQ(manager->getCurrentRoom(), nullptr);
}

TEST_F(RoomAnswersTest, ABetChangeTellsTheHeldRoomsAndNeedsACurrentRoom) {
    observe("A");
    bool called = false;
    // Drops what the set-up sent, so the empty list below speaks for this updateBet() call alone.
    peer.clearOutgoing();
    manager->updateBet(2000, nullptr, [&](ZQJsonResponse*) { called = true; });
    EXPECT_TRUE(peer.getSentRequests("update_bet").empty());

    engine::RefPtr<ZQRoom> room = ZQRoom::create(tienlen());
    room->setId(4);
    manager->setCurrentRoom(room.get());
    manager->updateBet(2000, nullptr, [&](ZQJsonResponse*) { called = true; });
    answer(lastRequestId("update_bet"), json::object());
    EXPECT_TRUE(called);
    EXPECT_EQ(journal, std::vector<std::string>{"A bet tienlen/money room 4"});

    engine::RefPtr<ZQRoom> taixiuRoom = ZQRoom::create(taixiu());
    taixiuRoom->setId(9);
    manager->setTaixiuRoom(taixiuRoom.get());
    journal.clear();
    manager->updateBet(3000, nullptr, nullptr);
    answer(lastRequestId("update_bet"), json::object());
    // One answer tells the observers about both held rooms, the current room first and then the
    // Tài Xỉu room.
    EXPECT_EQ(journal, (std::vector<std::string>{"A bet tienlen/money room 4", "A bet taixiu/money room 9"}));
}

// The error "err:player_not_in_room" is handled as a completed leave: the seat is emptied, the
// current room is cleared, and observers hear the leave before the state, with no error shown.
// Another error such as "err:busy" is displayed and leaves the player where they are.
TEST_F(RoomAnswersTest, PlayerNotInRoomOnALeaveRegistrationTakesThePlayerOffTheTable) {
    runLobby();
    observe("A");
    ZQPlayer* me = signIn(7);
    engine::RefPtr<ZQRoom> room = ZQRoom::create(tienlen());
    room->setId(4);
    room->addPlayer(me, 0);
    manager->setCurrentRoom(room.get());

    manager->registerLeave(tienlen(), room.get(), nullptr, nullptr);
    answer(lastRequestId("register_leave"), json(), {{"message", "err:busy"}});
    EXPECT_EQ(manager->getCurrentRoom(), room.get());
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].rfind("displayError", 0), 0u);

    journal.clear();
    manager->registerLeave(tienlen(), room.get(), nullptr, nullptr);
    answer(lastRequestId("register_leave"), json(), {{"message", "err:player_not_in_room"}});
    EXPECT_EQ(manager->getCurrentRoom(), nullptr);
    // The room can still be examined because the test holds its own reference after the manager
    // has let go of it.
    EXPECT_EQ(room->getPlayer(7), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"A leave tienlen/money room 4", "A state tienlen/money room 4"}));
}

TEST_F(RoomAnswersTest, AddLogNeedsACurrentRoom) {
    observe("A")->hearsLogs = true;
    manager->addLog(ZQLog::create());
    EXPECT_TRUE(journal.empty());
    engine::RefPtr<ZQRoom> room = ZQRoom::create(tienlen());
    manager->setCurrentRoom(room.get());
    manager->addLog(ZQLog::create());
    EXPECT_EQ(room->getLogs().size(), 1u);
    // The line says room 0 because the room was created without an id. The log added before there
    // was a current room is not kept for later: the room has one log.
    EXPECT_EQ(journal, std::vector<std::string>{"A logs tienlen/money room 0"});
}
