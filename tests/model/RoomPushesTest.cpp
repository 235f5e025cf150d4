/*
 * Sends server pushes to the game manager and checks the rooms it holds, the scenes it opens and
 * the journal of what observers and the player were told. The fixture sits players 7 and 8 at Tiến
 * Lên room 40 as the current room and keeps Tài Xỉu room 90 beside it. push() passes a method name
 * and its data to the manager, which finds the room, updates it and then tells the observers.
 * Owner offers and invitations go one step further: the push opens a dialog or banner, and
 * pressing its button sends a request that the test reads from the peer. Several tests run a table
 * of cases on one fixture, so what a case leaves behind is still there for the next.
 */
#include "support/GameManagerFixture.h"

#include "games/tienlen/ZQTienLenGameScene.h"
#include "model/ZQMessage.h"
#include "support/NodeQueries.h"
#include "widgets/ZQDialogView.h"

#include <algorithm>
#include <optional>

namespace {

// Players and rooms have different ids, so a check cannot pass by taking a player for a room or
// one table for the other.
constexpr int32_t kMe = 7;
constexpr int32_t kOther = 8;
constexpr int32_t kTable = 40;
constexpr int32_t kTaixiuTable = 90;

// Names no players and no requirement, so a push that carries it finds the table without changing
// who sits there or the stake.
json roomOf(int32_t id, const char* code = "tienlen") {
    return {{"id", id}, {"game_code", code}, {"currency_type", "money"}};
}

json playerOf(int32_t id, const char* username) {
    return {{"id", id}, {"username", username}};
}

// A move of the signed-in player to a two-seat room as its owner; no "id" member when `id` is none.
// Still playing: the room data alone resets no round.
json ownerMoveTo(const char* code, const char* currency, const std::optional<json>& id, int64_t requirement) {
    json data = {{"game_code", code},           {"currency_type", currency}, {"requirement", requirement},
                 {"is_playing", true},          {"max_number_of_players", 2},
                 {"players", {{"0", {{"id", kMe}}}}}};
    // Added only when given, because an absent member and an explicit null are separate inputs:
    // std::nullopt leaves "id" out, while json(nullptr) sends it as null.
    if (id) data["id"] = *id;
    return data;
}

// The signed-in player and another one at a Tiến Lên table, beside a Tài Xỉu room.
class RoomPushesTest : public GameManagerTest {
public:
    // Seats are filled after the room data is applied, and the observer is registered last so that
    // it hears nothing of the set-up.
    void SetUp() override {
        GameManagerTest::SetUp();
        me = signIn(kMe);
        // The player manager's own object for id 8. Pushes that name player 8 must update this
        // object, which is why the tests can look at `other` afterwards.
        other = ZQPlayerManager::getInstance()->getPlayer(kOther);
        table = ZQRoom::create(manager->getGame("tienlen", "money"));
        table->updateWithData(roomOf(kTable));
        table->addPlayer(me, 0);
        table->addPlayer(other, 1);
        manager->setCurrentRoom(table.get());
        taixiuTable = ZQRoom::create(manager->getGame("taixiu", "money"));
        taixiuTable->updateWithData(roomOf(kTaixiuTable, "taixiu"));
        manager->setTaixiuRoom(taixiuTable.get());
        observe("A");
    }

    // The case lambdas receive the fixture by reference and reach the manager through this
    // accessor.
    ZQGameManager* gameManager() const { return manager; }

    // Only the lobby on the stack, and no current room.
    void restartInTheLobby() {
        // The old stack and the current room go before the lobby starts. A table left from an
        // earlier case would change the scene count and could pass for the room on screen.
        engine::Director::getInstance()->reset();
        manager->setCurrentRoom(nullptr);
        runLobby();
    }

    // Plain pointers that the fixture does not own. The rooms below are held by reference, so a
    // test can still look at one after the manager has dropped it.
    ZQPlayer* me = nullptr;
    ZQPlayer* other = nullptr;
    engine::RefPtr<ZQRoom> table;
    engine::RefPtr<ZQRoom> taixiuTable;
};

}  // namespace

// The cases run in order on the same table, and the order matters: player 8 is expected to have
// bet 0 in the second case because the case that sets 700 comes after it. Player 8 leaves near the
// end, after the cases that need that seat.
TEST_F(RoomPushesTest, EachRoomEventUpdatesTheRoomAndTellsTheObservers) {
    struct Case {
        const char* method;
        json data;
        // The complete journal, in order. An empty list means that nobody was told anything, even
        // if the room was updated.
        std::vector<std::string> heard;
        // Null when the journal says enough.
        std::function<void(RoomPushesTest&)> check;
    };
    const std::string state = "A state tienlen/money room 40";
    const Case cases[] = {
        {"new_player_join_room",
         {{"room", roomOf(kTable)}, {"player", playerOf(9, "lan")}, {"index", 2}, {"bet", 300}, {"money_on_table", 5000}},
         {state},
         [](RoomPushesTest& t) {
             ASSERT_NE(t.table->getPlayer(9), nullptr);
             EXPECT_EQ(t.table->getPlayerAtIndex(2)->getUsername().asString(), "lan");
             EXPECT_EQ(t.table->getBetForPlayer(9), 300);
             EXPECT_EQ(t.table->getMoneyOnTableForPlayer(9), 5000);
         }},
        {"new_player_join_room",
         {{"room", {{"id", kTable}, {"time_until_start", 4}}}, {"player", playerOf(kOther, "x")}, {"bet", 300}},
         {},
         [](RoomPushesTest& t) {
             // Player 8 already sits here, so this join seats nobody: the bet of 300 is not taken
             // and observers are not told. The room part of the push is still applied, which the
             // start time of 4 shows.
             EXPECT_EQ(t.table->getBetForPlayer(kOther), 0);
             EXPECT_FLOAT_EQ(t.table->getTimeUntilStartGame(), 4);
         }},
        {"player_update_bet",
         {{"room", roomOf(kTable)}, {"player", playerOf(kOther, "b")}, {"bet", 700}, {"money_on_table", 9000}},
         {state},
         [](RoomPushesTest& t) {
             EXPECT_EQ(t.table->getBetForPlayer(kOther), 700);
             EXPECT_EQ(t.table->getMoneyOnTableForPlayer(kOther), 9000);
         }},
        {"player_status_change",
         {{"room", roomOf(kTable)}, {"player", playerOf(kOther, "renamed")}},
         {state},
         [](RoomPushesTest& t) { EXPECT_EQ(t.other->getUsername().asString(), "renamed"); }},
        {"player_status_change", {{"room", roomOf(kTable)}, {"player", playerOf(55, "nobody")}}, {}, nullptr},
        {"owner_ping_room",
         {{"room", roomOf(kTable)},
          {"players_data", json::array({{{"id", kMe}, {"bet", 10}, {"money_on_table", 20}},
                                        {{"id", kOther}, {"bet", 30}, {"money_on_table", 40}}})}},
         {state},
         [](RoomPushesTest& t) {
             // One field is checked for player 7 and another for player 8, so both entries of the
             // array must have been read.
             EXPECT_EQ(t.table->getBetForPlayer(kMe), 10);
             EXPECT_EQ(t.table->getMoneyOnTableForPlayer(kOther), 40);
         }},
        {"room_is_playing",
         {{"room", {{"id", kTable}, {"game_code", "tienlen"}, {"currency_type", "money"}, {"is_playing", true}}}},
         {state},
         [](RoomPushesTest& t) { EXPECT_TRUE(t.table->getIsPlaying()); }},
        {"room_requirement_change",
         {{"room", {{"id", kTable}, {"game_code", "tienlen"}, {"currency_type", "money"}, {"requirement", 5000}}}},
         {state},
         [](RoomPushesTest& t) { EXPECT_EQ(t.table->getRequirement(), 5000); }},
        {"player_leave_status_change", {{"room", roomOf(kTable)}}, {state}, nullptr},
        {"player_owner_status_change", {{"room", roomOf(kTable)}}, {state}, nullptr},
        {"room_receive_message",
         {{"room", roomOf(kTable)}, {"from_player", playerOf(kOther, "b")}, {"message", "chào %s"}},
         {"A message tienlen/money room 40"},
         [](RoomPushesTest& t) {
             ASSERT_EQ(t.table->getMessages().size(), 1u);
             // The text is stored as sent, with "%s" left alone, and the sender is the player
             // object already known and not a new one.
             EXPECT_EQ(t.table->getMessages().at(0)->getMessage().asString(), "chào %s");
             EXPECT_EQ(t.table->getMessages().at(0)->getPlayer(), t.other);
         }},
        {"player_money_change_in_room",
         {{"room_id", kTaixiuTable}, {"player_id", kMe}, {"money_on_table", 800}, {"change", -200},
          {"reason", "bet"}, {"data", {{"k", 1}}}},
         {"A money taixiu/money room 90 player 7 change -200 bet {\"k\":1}"},
         [](RoomPushesTest& t) {
             // This push names its room by a bare "room_id", which is looked for in both held
             // rooms: 90 is the Tài Xỉu room. The money is recorded there although the set-up gave
             // player 7 no seat in it.
             EXPECT_EQ(t.taixiuTable->getMoneyOnTableForPlayer(kMe), 800);
             EXPECT_NE(t.table->getMoneyOnTableForPlayer(kMe), 800);
         }},
        {"player_leave_room",
         {{"room", roomOf(kTable)}, {"player", playerOf(kOther, "b")}},
         {state},
         [](RoomPushesTest& t) {
             // When someone else leaves, the seat is emptied and observers hear a state change but
             // no leave line. The current room stays.
             EXPECT_EQ(t.table->getPlayer(kOther), nullptr);
             EXPECT_EQ(t.gameManager()->getCurrentRoom(), t.table.get());
         }},
        // Current room only: the Tài Xỉu room is not looked at.
        {"room_requirement_change", {{"room", {{"id", kTaixiuTable}, {"requirement", 5}}}}, {},
         [](RoomPushesTest& t) { EXPECT_NE(t.taixiuTable->getRequirement(), 5); }},
        // Rooms the manager does not hold, and methods it does not know.
        {"room_is_playing", {{"room", roomOf(1234)}}, {}, nullptr},
        {"room_is_playing", {{"room", {{"game_code", "tienlen"}}}}, {}, nullptr},
        {"tienlen_start_game_session", {{"room", roomOf(kTable)}}, {}, nullptr},
    };
    for (const Case& c : cases) {
        // Several cases share a method, so the trace also carries the data to tell them apart.
        SCOPED_TRACE(c.method + std::string(" ") + c.data.dump());
        journal.clear();
        push(c.method, c.data);
        EXPECT_EQ(journal, c.heard);
        if (c.check) c.check(*this);
    }
}

// Unlike another player's departure, this one gives a leave line before the state line and ends
// the current room. The Tài Xỉu room is not affected.
TEST_F(RoomPushesTest, TheSignedInPlayerLeavingIsToldBeforeTheStateAndClearsTheCurrentRoom) {
    push("player_leave_room", {{"room", roomOf(kTable)}, {"player", playerOf(kMe, "me")}});
    EXPECT_EQ(journal, (std::vector<std::string>{"A leave tienlen/money room 40", "A state tienlen/money room 40"}));
    EXPECT_EQ(manager->getCurrentRoom(), nullptr);
    EXPECT_EQ(table->getPlayer(kMe), nullptr);
    EXPECT_EQ(manager->getTaixiuRoom(), taixiuTable.get());
}

TEST_F(RoomPushesTest, AnObserverThatLeavesDuringItsCallbackIsNotCalledAgain) {
    RecordingObserver* leaving = observe("B");
    observe("C");
    // Removes B while the manager is still going through its observers. C must not be skipped in
    // that round, and B must be gone from the next, hence three leave lines but two state lines.
    leaving->onCallback = [&] { manager->removeObserver(leaving); };
    push("player_leave_room", {{"room", roomOf(kTable)}, {"player", playerOf(kMe, "me")}});
    EXPECT_EQ(journal, (std::vector<std::string>{"A leave tienlen/money room 40", "B leave tienlen/money room 40",
                                                 "C leave tienlen/money room 40", "A state tienlen/money room 40",
                                                 "C state tienlen/money room 40"}));
}

// A change of owner writes only the banner, with no state line for observers. The name "b%n" has
// to appear unchanged, and the signed-in player is addressed as "Bạn" instead of by name.
TEST_F(RoomPushesTest, ANewOwnerOnlyUpdatesTheRoomAndShowsABanner) {
    push("new_owner_in_room", {{"room", {{"id", kTable}, {"owner_id", kOther}}}, {"player", playerOf(kOther, "b%n")}});
    EXPECT_EQ(table->getOwnerId(), kOther);
    EXPECT_EQ(journal, std::vector<std::string>{"banner b%n đã được chọn làm chủ bàn mới"});
    journal.clear();
    push("new_owner_in_room", {{"room", {{"id", kTable}, {"owner_id", kMe}}}, {"player", playerOf(kMe, "me")}});
    EXPECT_EQ(journal, std::vector<std::string>{"banner Bạn đã được chọn làm chủ bàn mới"});
    journal.clear();
    // With no owner_id the room's owner becomes 0, and as nobody was named there is no banner.
    push("new_owner_in_room", {{"room", {{"id", kTable}}}});
    EXPECT_EQ(table->getOwnerId(), 0);
    EXPECT_TRUE(journal.empty());
}

// The flag lives in the player manager, not in the game manager. One push is aimed at a room and
// the other at all observers, and both are dropped before anything is stored or told.
TEST_F(RoomPushesTest, PushesAreDroppedDuringMaintenance) {
    ZQPlayerManager::getInstance()->setIsMantenance(true);
    push("room_receive_message", {{"room", roomOf(kTable)}, {"from_player", playerOf(kOther, "b")}, {"message", "hi"}});
    push("jackpot_change", {{"code", "bacay"}, {"value", 5}});
    EXPECT_TRUE(table->getMessages().empty());
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoomPushesTest, AJackpotChangeHandsEveryObserverTheSameObject) {
    RecordingObserver* first = observers.front().get();
    RecordingObserver* second = observe("B");
    push("jackpot_change", {{"code", "bacay"}, {"currency_type", "money"}, {"value", 12345}});
    EXPECT_EQ(journal, (std::vector<std::string>{"A jackpot bacay 12345", "B jackpot bacay 12345"}));
    // Compares pointers: both observers receive one shared object, not a copy each. The manager
    // does not add it to its own jackpotList.
    EXPECT_EQ(first->jackpots[0], second->jackpots[0]);
    EXPECT_TRUE(manager->jackpotList.empty());
}

TEST_F(RoomPushesTest, JoiningAsOwnerMakesANewCurrentRoomAndOpensItsTable) {
    runLobby();
    // The owner sits at the new table (a table without the player's seat leaves at once).
    push("join_room_as_owner", {{"game_code", "tienlen_solo"}, {"currency_type", "money"}, {"id", 61},
                                {"max_number_of_players", 2}, {"players", {{"0", {{"id", kMe}}}}}});
    ASSERT_NE(manager->getCurrentRoom(), nullptr);
    // The fixture still holds room 40, so the new room cannot have its address and the comparison
    // is reliable.
    EXPECT_NE(manager->getCurrentRoom(), table.get());
    EXPECT_EQ(manager->getCurrentRoom()->getId(), 61);
    // The code tienlen_solo opens the same scene class as tienlen. No step() has run, so the table
    // is looked up as the next scene.
    EXPECT_NE(dynamic_cast<ZQTienLenGameScene*>(tableOf(engine::Director::getInstance()->getNextScene())), nullptr);
    EXPECT_EQ(journal.back(), "A join tienlen_solo/money room 61");

    // A game the client does not know is dropped with a log line.
    journal.clear();
    push("join_room_as_owner", {{"game_code", "poker"}, {"currency_type", "money"}, {"id", 62}});
    EXPECT_EQ(manager->getCurrentRoom()->getId(), 61);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(logged("join as owner for an unknown game dropped"));
}

// The server may send the move again for the table the player already sees: that room takes the
// push as an update (a room still playing keeps its round); a move to any other room opens a table
// of its own.
TEST_F(RoomPushesTest, AJoinAsOwnerForTheRoomOnScreenUpdatesItInsteadOfOpeningItAgain) {
    struct Case {
        const char* name;
        const char* code;
        const char* currency;
        int32_t id;
        // True when the push must open a table of its own, false when it must update the room on
        // screen.
        bool moves;
    };
    // A room is identified by game, currency and id together. Each case that moves differs from
    // tienlen_solo/money 61 in exactly one of the three.
    const Case cases[] = {
        {"the room on screen", "tienlen_solo", "money", 61, false},
        {"another room of its game", "tienlen_solo", "money", 62, true},
        {"its id at the other currency", "tienlen_solo", "test_money", 61, true},
        {"its id in another game", "tienlen", "money", 61, true},
    };
    // With logs heard, a round ended by the update would add a line and break the one-line journal
    // expected for the room on screen.
    observers.front()->hearsLogs = true;
    engine::Director* director = engine::Director::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartInTheLobby();
        push("join_room_as_owner", ownerMoveTo("tienlen_solo", "money", json(61), 500));
        ZQRoom* shown = manager->getCurrentRoom();
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(tableOf(director->getNextScene())->getRoom(), shown);
        const size_t scenes = director->getSceneCount();

        // The update is sent twice, with requirement 2000 and then 2001, so the second one must be
        // applied too and not be taken for a repeat. A move is sent once, because a second push
        // would find its room already on screen.
        for (int repeat = 0; repeat < (c.moves ? 1 : 2); ++repeat) {
            journal.clear();
            push("join_room_as_owner", ownerMoveTo(c.code, c.currency, json(c.id), 2000 + repeat));
            ZQRoom* current = manager->getCurrentRoom();
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(tableOf(director->getNextScene())->getRoom(), current);
            const std::string join =
                std::string("A join ") + c.code + "/" + c.currency + " room " + std::to_string(c.id);
            if (c.moves) {
                EXPECT_NE(current, shown);
                EXPECT_EQ(director->getSceneCount(), scenes + 1);
                // Only the last line is compared, since opening a table can write other lines
                // before the join.
                EXPECT_EQ(journal.back(), join);
            } else {
                EXPECT_EQ(current, shown);
                EXPECT_EQ(director->getSceneCount(), scenes);
                EXPECT_EQ(shown->getRequirement(), 2000 + repeat);
                // No round-end line: the round on screen goes on.
                EXPECT_EQ(journal, std::vector<std::string>{join});
            }
        }
    }
}

// A move whose "id" does not read as a room id still moves the player: the new room keeps a new
// room's id 0, so the first such move opens its table and every later one updates that table. An id
// that reads as 9 is the room 9 on screen.
TEST_F(RoomPushesTest, AJoinAsOwnerWithoutAReadableIdOpensOneTableAndThenUpdatesIt) {
    struct Case {
        const char* name;
        std::optional<json> id;  // none: the member is absent
        bool moves;
    };
    // The text "9" is not converted to a number and therefore moves the player, while the number
    // 9.5 reads as 9 and names the room already shown.
    const Case cases[] = {
        {"no id", std::nullopt, true}, {"a text", json("9"), true}, {"null", json(nullptr), true},
        {"9", json(9), false},         {"9.5", json(9.5), false},
    };
    auto ownerMove = [](const std::optional<json>& id, int64_t requirement) {
        return ownerMoveTo("tienlen_solo", "money", id, requirement);
    };
    const std::optional<json> unreadable[] = {std::nullopt, json("9"), json(nullptr)};
    engine::Director* director = engine::Director::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartInTheLobby();
        push("join_room_as_owner", ownerMove(json(9), 500));
        // Holding a reference keeps room 9 alive after the move, so the new room cannot reuse its
        // address and look like the same one.
        engine::RefPtr<ZQRoom> nine = manager->getCurrentRoom();
        ASSERT_NE(nine.get(), nullptr);
        const size_t scenes = director->getSceneCount();

        push("join_room_as_owner", ownerMove(c.id, 1000));
        engine::RefPtr<ZQRoom> moved = manager->getCurrentRoom();
        ASSERT_NE(moved.get(), nullptr);
        EXPECT_EQ(tableOf(director->getNextScene())->getRoom(), moved.get());
        EXPECT_EQ(moved->getRequirement(), 1000);
        if (!c.moves) {
            EXPECT_EQ(moved.get(), nine.get());
            EXPECT_EQ(director->getSceneCount(), scenes);
            continue;
        }
        EXPECT_NE(moved.get(), nine.get());
        EXPECT_EQ(moved->getId(), 0);
        // Exactly one scene more than with room 9 on screen. The later pushes must leave this
        // count as it is.
        EXPECT_EQ(director->getSceneCount(), scenes + 1);
        // Every unreadable form names that same room 0 from now on.
        int64_t requirement = 2000;
        for (const std::optional<json>& id : unreadable) {
            push("join_room_as_owner", ownerMove(id, requirement));
            EXPECT_EQ(manager->getCurrentRoom(), moved.get());
            EXPECT_EQ(moved->getRequirement(), requirement);
            EXPECT_EQ(director->getSceneCount(), scenes + 1);
            // The requirement goes 2000, 3000, 4000, so each push has to reach the room for its
            // check to hold, whichever form the id had.
            requirement += 1000;
        }
    }
}

// Two offers arrive before the player answers. The dialog text is built from each offer, but the
// manager keeps only the latest, so pressing OK asks for room 32 and not 31.
TEST_F(RoomPushesTest, TheOwnerOfferAsksAndConfirmsTheNewestOffer) {
    push("ask_join_as_owner", {{"room_id", 31}, {"number_of_players", 2}, {"requirement", 500}});
    push("ask_join_as_owner", {{"room_id", 32}, {"number_of_players", 3}, {"requirement", 1000}});
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[1],
              "dialog Sang phòng khác làm cái | Hiện phòng mức cược 1000 với 3 người chơi đang chưa có nhà cái. "
              "Bạn có muốn sang phòng đó làm cái? | Không | Đồng ý");

    // The manager itself is the dialog's delegate. The presses are made directly on it with no
    // dialog object, so it has to work from the offer it stored.
    ASSERT_EQ(presenter->dialogDelegate, manager);
    peer.clearOutgoing();
    presenter->dialogDelegate->didPressCancel(nullptr);
    EXPECT_TRUE(peer.getSentRequests("accept_owner_other_room").empty());
    presenter->dialogDelegate->didPressOk(nullptr);
    std::vector<json> sent = peer.getSentRequests("accept_owner_other_room");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("params", json()).value("to_room_id", 0), 32);
    // The request also names the room the player would leave, which is the current one.
    EXPECT_EQ(sent[0].value("params", json()).value("room_id", 0), kTable);

    journal.clear();
    answer(sent[0].value("requestId", ""), json(), {{"message", "err:not_allowed"}});
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].rfind("displayError", 0), 0u);

    // With no current room there is nothing to leave, so OK sends nothing even though an offer was
    // made earlier.
    manager->setCurrentRoom(nullptr);
    peer.clearOutgoing();
    manager->didPressOk(nullptr);
    EXPECT_TRUE(peer.getSentRequests("accept_owner_other_room").empty());
}

// The offer for room 31 is the last one that could be read. A dropped offer opens no dialog and
// does not overwrite it, so OK still asks for 31 at the end.
TEST_F(RoomPushesTest, AnOwnerOfferWhoseRoomIdCannotBeReadIsDropped) {
    push("ask_join_as_owner", {{"room_id", 31}, {"number_of_players", 2}, {"requirement", 500}});
    // JSON texts, with a null pointer for an absent member; the cast gives the list one element
    // type. The value 4294967296 is 2 to the power of 32, too large for 32 bits: cut down to size
    // it would become 0.
    for (const char* roomId : {static_cast<const char*>(nullptr), "null", "\"32\"", "32.5", "4294967296", "{}"}) {
        SCOPED_TRACE(roomId ? roomId : "no room_id");
        journal.clear();
        json offer = {{"number_of_players", 3}, {"requirement", 1000}};
        if (roomId) offer["room_id"] = json::parse(roomId);
        const size_t linesBefore = log.size();
        push("ask_join_as_owner", offer);
        EXPECT_TRUE(journal.empty());
        // Each dropped offer leaves exactly one log line, which is then the last one.
        ASSERT_EQ(log.size(), linesBefore + 1);
        EXPECT_NE(log.back().find("ask_join_as_owner: the room id is not a 32-bit integer; the offer is dropped"),
                  std::string::npos)
            << log.back();
    }
    peer.clearOutgoing();
    presenter->dialogDelegate->didPressOk(nullptr);
    std::vector<json> sent = peer.getSentRequests("accept_owner_other_room");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("params", json()).value("to_room_id", 0), 31);
}

// The push only shows a banner and leaves the current room alone. The join request goes out when
// the button is pressed, with the id and game code from the invitation.
TEST_F(RoomPushesTest, AnInvitationBannerJoinsTheRoomWhenItsButtonIsPressed) {
    runLobby();
    push("player_receive_invitation_to_room",
         {{"room", {{"id", 77}, {"game_code", "maubinh"}, {"currency_type", "money"}}},
          {"from_player", playerOf(12, "hoa")}});
    ASSERT_EQ(journal, std::vector<std::string>{"invitation room 77 from hoa"});
    EXPECT_EQ(manager->getCurrentRoom(), table.get());

    journal.clear();
    peer.clearOutgoing();
    presenter->answerInvitation(ZQMessageBannerActionPressBtn);
    std::vector<json> sent = peer.getSentRequests("join_room");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("params", json()).value("room_id", 0), 77);
    EXPECT_EQ(sent[0].value("params", json()).value("game_code", ""), "maubinh");

    answer(sent[0].value("requestId", ""), {{"id", 77}, {"game_code", "maubinh"}, {"currency_type", "money"}});
    // The waiting display appears with the request and is gone before the room list opens.
    // Observers hear of the join last.
    EXPECT_EQ(journal, (std::vector<std::string>{"hud shown", "hud hidden", "room list maubinh",
                                                 "A join maubinh/money room 77"}));
    EXPECT_EQ(manager->getCurrentRoom()->getId(), 77);

    // Dismissed: nothing is sent. An unknown game: no banner.
    journal.clear();
    peer.clearOutgoing();
    push("player_receive_invitation_to_room", {{"room", roomOf(78)}, {"from_player", playerOf(12, "hoa")}});
    presenter->answerInvitation(ZQMessageBannerActionDismiss);
    EXPECT_TRUE(peer.getSentRequests("join_room").empty());
    push("player_receive_invitation_to_room",
         {{"room", {{"id", 79}, {"game_code", "poker"}}}, {"from_player", playerOf(12, "hoa")}});
    // One line for both pushes: the known game showed its banner, and the one for poker was
    // dropped with a log line.
    EXPECT_EQ(journal, std::vector<std::string>{"invitation room 78 from hoa"});
    EXPECT_TRUE(logged("invitation to a room of an unknown game dropped"));
}

TEST_F(RoomPushesTest, AJoinOnASeatTheTableDoesNotHaveOrWhoseSeatCannotBeReadIsRefused) {
    // Four seats make 0 to 3 the valid indexes. The requirement of 1000 shows whether a refused
    // push still changed the room, since each push carries 5000.
    table->setMaxNumberOfPlayers(4);
    table->setRequirement(1000);
    const struct {
        const char* index;  // the member's JSON text; null: no "index"
        // Part of the expected line. The first case of each kind also checks that the join is said
        // to be ignored.
        const char* logLine;
    } cases[] = {
        {"4", "seat 4 is not one of the room's 4; the join is ignored"},
        {"-1", "seat -1 is not one of the room's 4"},
        {"1000000", "seat 1000000 is not one of the room's 4"},
        {nullptr, "the seat index is not a 32-bit integer; the join is ignored"},
        {"null", "the seat index is not a 32-bit integer"},
        {"\"2\"", "the seat index is not a 32-bit integer"},
        {"2.5", "the seat index is not a 32-bit integer"},
        {"0.5", "the seat index is not a 32-bit integer"},
        {"2.0", "the seat index is not a 32-bit integer"},
        {"4294967296", "the seat index is not a 32-bit integer"},
        {"true", "the seat index is not a 32-bit integer"},
        {"[1]", "the seat index is not a 32-bit integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index ? c.index : "no index");
        journal.clear();
        json room = roomOf(kTable);
        room["requirement"] = 5000;
        json data = {{"room", room}, {"player", playerOf(9, "lan")}, {"bet", 300}};
        // Parsing the text keeps the JSON type: 2.0 stays a floating-point number and "2" a
        // string. Both are refused, although each could be turned into seat 2.
        if (c.index) data["index"] = json::parse(c.index);
        const size_t linesBefore = log.size();
        push("new_player_join_room", data);
        ASSERT_EQ(log.size(), linesBefore + 1);
        EXPECT_NE(log.back().find(c.logLine), std::string::npos) << log.back();
        EXPECT_EQ(table->getPlayer(9), nullptr);
        // Seat 0 is the one to watch, because an index wrongly read as 0 would put player 9 in the
        // signed-in player's place.
        EXPECT_EQ(table->getPlayerAtIndex(0), me);
        EXPECT_EQ(table->getBetForPlayer(9), 0);
        // The seat is judged before the room data is applied, so a refused join changes nothing at
        // all, including the requirement.
        EXPECT_EQ(table->getRequirement(), 1000);
        EXPECT_TRUE(journal.empty());
    }
    // Seat 3 is the last valid one. The same player is accepted there, so the refusals above left
    // nothing behind that blocks a later join.
    push("new_player_join_room", {{"room", roomOf(kTable)}, {"player", playerOf(9, "lan")}, {"index", 3}});
    EXPECT_EQ(table->getPlayerAtIndex(3), ZQPlayerManager::getInstance()->getPlayer(9));
}

// Seat keys are read from their leading digits; a key with none names no seat, in a room push as in
// a room answer, and must not take seat 0 from the signed-in player.
TEST_F(RoomPushesTest, APlayersKeyWithoutLeadingDigitsIsSkipped) {
    const struct {
        const char* key;
        // Only digits at the very start count: "3x" gives seat 3, while "x3" and " 2" with its
        // leading space give none.
        int32_t seat;  // where player 9 sits; -1: not seated
    } keys[] = {{"abc", -1}, {"", -1}, {"-", -1}, {"x3", -1}, {" 2", -1}, {"3x", 3}, {"2", 2}};
    // Each path applies the same room data and returns the room that received it: the fixture's
    // table for a push, the manager's current room for an answer.
    const struct {
        const char* name;
        std::function<ZQRoom*(const json& room)> apply;
    } paths[] = {
        {"room push",
         [this](const json& room) {
             push("room_is_playing", {{"room", room}});
             return table.get();
         }},
        {"room answer",
         [this](const json& room) {
             manager->quickJoinRoom(table->getGame(), nullptr, nullptr);
             answer(lastRequestId("quick_join_room"), room);
             return manager->getCurrentRoom();
         }},
    };
    for (const auto& path : paths) {
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(path.name) + " key \"" + k.key + "\"");
            json room = roomOf(kTable);
            room["max_number_of_players"] = 4;
            // Player 7 has the proper key "0" in the same object, so a key wrongly read as 0 would
            // compete for that seat.
            room["players"] = {{"0", playerOf(kMe, "me")}, {k.key, playerOf(9, "lan")}};
            const size_t linesBefore = log.size();
            ZQRoom* applied = path.apply(room);
            ASSERT_NE(applied, nullptr);
            EXPECT_EQ(applied->getPlayerAtIndex(0), me);
            ZQPlayer* lan = applied->getPlayer(9);
            EXPECT_EQ(lan ? applied->getIndexOfPlayer(lan) : -1, k.seat);
            // The log grows over all the cases, so only lines added since linesBefore are
            // searched. The line counts the players left out, here one.
            const bool skipped = std::any_of(log.begin() + linesBefore, log.end(), [](const std::string& line) {
                return line.find("1 players on seats that are not among the room's") != std::string::npos;
            });
            // Works both ways: a skipped player must be logged, and a seated one must not be.
            EXPECT_EQ(skipped, k.seat < 0);
        }
    }
}

// Each push has a value of the wrong type: text for a number, a number for an object, an array for
// the whole data. Two of them name room 40 correctly, so the reading goes on to the broken member.
// None may throw, unseat the signed-in player or change the current room.
TEST_F(RoomPushesTest, MalformedPushesChangeNothing) {
    const std::vector<std::pair<std::string, json>> pushes = {
        {"player_money_change_in_room", {{"room_id", "90"}}},
        {"new_player_join_room", {{"room", "x"}}},
        {"room_receive_message", {{"room", roomOf(kTable)}, {"from_player", 5}, {"message", 3}}},
        {"owner_ping_room", {{"room", roomOf(kTable)}, {"players_data", "none"}}},
        {"ask_join_as_owner", json::array()},
        {"jackpot_change", "text"},
    };
    for (const auto& [method, data] : pushes) {
        SCOPED_TRACE(method);
        push(method, data);
    }
    EXPECT_EQ(table->getPlayer(kMe), me);
    EXPECT_EQ(manager->getCurrentRoom(), table.get());
}

// Without a presenter of its own the manager falls back to the default one, which adds a real
// dialog to the running scene. The lobby has to run first so that there is a scene to take it.
TEST_F(RoomPushesTest, TheDefaultOwnerOfferDialogReachesTheManager) {
    manager->setPresenter(nullptr);
    ZQScene* lobby = runLobby();
    push("ask_join_as_owner", {{"room_id", 33}, {"number_of_players", 1}, {"requirement", 200}});
    ZQDialogView* dialog = nullptr;
    for (engine::Node* child : lobby->getChildren()) {
        // The dialog is found by its type among the lobby's direct children.
        if (auto* found = dynamic_cast<ZQDialogView*>(child)) dialog = found;
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getType(), ZQDialogViewType::Confirmation);
    EXPECT_EQ(dialog->getDelegate(), manager);

    peer.clearOutgoing();
    // Goes through the dialog's own button handler, so the whole path is covered: dialog,
    // delegate, then a request that names room 33.
    dialog->okPressed();
    std::vector<json> sent = peer.getSentRequests("accept_owner_other_room");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("params", json()).value("to_room_id", 0), 33);
}

TEST_F(RoomPushesTest, TheDefaultPresenterShowsTheBannerOnTheRunningScreen) {
    manager->setPresenter(nullptr);
    ZQScene* lobby = runLobby();
    push("new_owner_in_room", {{"room", {{"id", kTable}, {"owner_id", kMe}}}, {"player", playerOf(kMe, "me")}});
    step();
    // Searches the lobby for a node whose text contains the banner's wording, after one step() has
    // let a frame pass.
    EXPECT_NE(testsupport::findContainingText(lobby, "Bạn đã được chọn làm chủ bàn mới"), nullptr);
}
