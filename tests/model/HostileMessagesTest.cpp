// What a broken or hostile server sends, through the bridge as the platform delivers it: each
// message is refused or bounded, and the client goes on answering with everything it held intac
#include "support/GameManagerFixture.h"
#include "net/ZQJsonResponse.h"
#include "util/ZQJson.h"


namespace {

constexpr int32_t kMe = 7;
constexpr int32_t kOther = 8;
constexpr int32_t kTable = 40;

// Builds text rather than a json value, so the client's own parser meets the depth;
// nestedArrays(3) gives "[[[]]]". The brackets balance, so depth is all that is wrong.
std::string nestedArrays(int levels) {
    return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']');
}

json roomOf(int32_t id) {
    return {{"id", id}, {"game_code", "tienlen"}, {"currency_type", "money"}};
}

// The signed-in player and another one at a Tiến Lên table.
class HostileMessagesTest : public GameManagerTest {
protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        // Sign-in comes first because `me` takes seat 0 below. Player 8 gets 1000 on the table,
        // the amount that the dropped push must leave as it is.
        me = signIn(kMe);
        table = ZQRoom::create(manager->getGame("tienlen", "money"));
        table->updateWithData(roomOf(kTable));
        table->addPlayer(me, 0);
        table->addPlayer(ZQPlayerManager::getInstance()->getPlayer(kOther), 1);
        table->setMoneyOnTableForPlayer(kOther, 1000);
        manager->setCurrentRoom(table.get());
        observe("A");
    }

    // A push whose text is given as the server sent i
    void pushText(const std::string& message) {
        peer.deliverNow("responseReceiveResponseSocketDidReceiveMessage", {{"message", message}});
    }
    void answerText(const std::string& requestId, const std::string& response) {
        peer.deliverNow("responseReceiveResponseSocket", {{"requestId", requestId}, {"response", response}});
    }

    // The client still answers: a request sent now gets its answer.
    void expectStillAnswering() {
        // The callback writes to this local by reference, so the answer has to be delivered before
        // the method returns. The probe has an id of its own and does not depend on the requests a
        // case made.
        bool answered = false;
        const engine::Value id = ZQSocketClient::getInstance()->sendRequest(
            "probe", json(), nullptr,
            [&answered](ZQJsonResponse* r) { answered = ZQJson::getBool(r->getResponse(), "ok"); });
        answer(id.asString(), {{"ok", true}});
        EXPECT_TRUE(answered);
    }

    // What the client held before is still there.
    void expectStateIntact() {
        // Pointers are compared as well as ids, so a table rebuilt with the same id 40 would still
        // fail. The object counts at the end catch a game object made from a bad message.
        EXPECT_EQ(manager->getCurrentRoom(), table.get());
        EXPECT_EQ(table->getId(), kTable);
        EXPECT_EQ(table->getPlayerAtIndex(0), me);
        ASSERT_NE(table->getPlayerAtIndex(1), nullptr);
        EXPECT_EQ(table->getPlayerAtIndex(1)->getIdObject(), kOther);
        EXPECT_EQ(manager->getGames().size(), startTableGameObjects());
        EXPECT_EQ(manager->getMinigames().size(), startMinigameObjects());
    }

    ZQPlayer* me = nullptr;
    // Holds a reference for the whole test, as setCurrentRoom is given the raw pointer.
    engine::RefPtr<ZQRoom> table;
};

}  // namespace

TEST_F(HostileMessagesTest, EachHostileMessageLeavesTheClientAnsweringAndItsStateIntact) {
    struct Case {
        const char* what;
        std::function<void()> send;
        std::function<void()> check;
        // Text that some log line must contain, or null when the case expects none in particular.
        const char* logLine;
    };
    const Case cases[] = {
        {"an answer nested 100 000 deep gives the waiting room list an error answer",
         [this] {
             // The list request must be waiting when the bad text arrives, because the answer is
             // matched by the request's id. The observer must then hear an error followed by the
             // end of the request.
             manager->fetchRooms(manager->getGame("tienlen", "money"), engine::Value("requirement"));
             answerText(lastRequestId("get_room_list"), "{\"rooms\":" + nestedArrays(100000) + "}");
         },
         [this] {
             ASSERT_EQ(journal.size(), 2u);
             // With position 0, rfind matches only at the start, so this tests the prefix and
             // leaves the error text open.
             EXPECT_EQ(journal[0].rfind("displayError ", 0), 0u);
             EXPECT_EQ(journal[1], "A rooms end");
         },
         "the request gets an error answer"},
        {"a push nested 100 000 deep is dropped",
         [this] {
             // Apart from its depth the push is well formed: it names table 40 and player 8, so
             // applying it would turn the 1000 on the table into 5.
             pushText("{\"method\":\"player_update_bet\",\"data\":{\"room\":{\"id\":40},\"player\":{\"id\":8},"
                      "\"money_on_table\":5,\"x\":" + nestedArrays(100000) + "}}");
         },
         [this] {
             EXPECT_EQ(table->getMoneyOnTableForPlayer(kOther), 1000);
             EXPECT_TRUE(journal.empty());
         },
         "dropped a push nested too deep"},
        {"3 000 000 000 on the table is kept whole",
         [this] {
             // 3000000000 is above the signed 32-bit limit of 2147483647; narrowed to an int32_t
             // it would become -1294967296.
             push("player_money_change_in_room", {{"room_id", kTable}, {"player_id", kOther},
                                                  {"money_on_table", 3000000000}, {"change", 3000000000},
                                                  {"reason", "win"}});
             push("player_update_bet", {{"room", roomOf(kTable)}, {"player", {{"id", kOther}}}, {"bet", 3000000000},
                                        {"money_on_table", 3000000000}});
         },
         [this] {
             EXPECT_EQ(table->getMoneyOnTableForPlayer(kOther), 3000000000);
             EXPECT_EQ(table->getBetForPlayer(kOther), 3000000000);
             ASSERT_FALSE(journal.empty());
             EXPECT_EQ(journal.front(), "A money tienlen/money room 40 player 8 change 3000000000 win null");
         },
         nullptr},
        {"20 000 000 seats are held at a bound no table reaches",
         [this] {
             json room = roomOf(kTable);
             room["max_number_of_players"] = 20000000;
             room["number_of_players"] = 20000000;
             push("room_is_playing", {{"room", room}});
         },
         [this] {
             EXPECT_EQ(table->getMaxNumberOfPlayers(), ZQRoom::kMaxSeats);
             EXPECT_EQ(table->getNumberOfPlayers(), ZQRoom::kMaxSeats);
             // The seats made, and so every walk over them, stay within the bound.
             EXPECT_LE(table->getSeats().size(), static_cast<size_t>(ZQRoom::kMaxSeats));
             EXPECT_EQ(table->getIndexOfPlayer(me), 0);
             EXPECT_EQ(table->getIndexOfPlayer(ZQPlayerManager::getInstance()->getPlayer(99)), -1);
         },
         "\"max_number_of_players\" of 20000000 held within 0..100"},
        {"an unknown currency makes no game object",
         [this] {
             // Three ways in are tried: a list answer, an invitation and a join as owner. Each has
             // a known game code, so only the currency can be the reason for refusal.
             ZQGame* game = manager->getGame("tienlen", "money");
             manager->fetchRooms(game, engine::Value("requirement"));
             answer(lastRequestId("get_room_list"),
                    {{"game_code", "tienlen"}, {"currency_type", "gold"}, {"rooms", json::array({{{"id", 1}}})}});
             push("player_receive_invitation_to_room",
                  {{"room", {{"id", 5}, {"game_code", "tienlen"}, {"currency_type", "diamond"}}},
                   {"from_player", {{"id", kOther}}}});
             push("join_room_as_owner", {{"id", 6}, {"game_code", "tienlen"}, {"currency_type", "ruby"}});
         },
         [this] {
             // Room 1 of the answer is not stored, yet the request still ends. The invitation and
             // the join leave no line in the journal.
             EXPECT_TRUE(manager->getGame("tienlen", "money")->rooms.empty());
             EXPECT_EQ(journal, (std::vector<std::string>{"A rooms end"}));
         },
         "in the currency \"gold\""},
    };
    // The cases share one table, so their order counts: the dropped push expects 1000 for player 8
    // and has to run before the case that sets 3000000000. Journal and log are emptied each time,
    // as the checks look at whole lists.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        log.clear();
        c.send();
        c.check();
        if (c.logLine) {
            EXPECT_TRUE(logged(c.logLine)) << c.logLine;
        }
        expectStillAnswering();
        expectStateIntact();
    }
}

// The server's pushes are objects, but whatever the socket brings goes to every observer: the
// managers and every game object, with a table joined, read no member of a value that is no
// object, and only the socket client says that the push has no method.
TEST_F(HostileMessagesTest, APushThatIsNoObjectReachesEveryObserverAndChangesNothing) {
    struct Seen : ZQSocketClientObserver {
        std::vector<std::string> pushes;
        void socketClientDidReceiveRequest(const json& message) override { pushes.push_back(message.dump()); }
    } seen;
    // With few observers registered the test would pass while proving little, so it stops here.
    ASSERT_GE(ZQSocketClient::getInstance()->getObservers().size(), 30u);
    ZQSocketClient::getInstance()->addObserver(&seen);
    // The texts are compact JSON, so dump() gives them back unchanged and the lists can be
    // compared directly. The second holds a known method name inside an array, where it must not
    // be found.
    const std::vector<std::string> pushes = {"[1,2]", "[{\"method\":\"player_update_bet\"}]", "\"jackpot_change\"",
                                             "5", "true", "null"};
    log.clear();
    for (const std::string& text : pushes) pushText(text);
    // The observer is a local registered by address, so it has to leave the list before the test
    // ends.
    ZQSocketClient::getInstance()->removeObserver(&seen);
    EXPECT_EQ(seen.pushes, pushes);
    EXPECT_TRUE(journal.empty());
    // The loop rejects any other complaint, and the count below asks for one line for each of the
    // six pushes.
    for (const std::string& line : log) {
        EXPECT_NE(line.find("a push without a text \"method\""), std::string::npos) << line;
    }
    EXPECT_EQ(log.size(), pushes.size());
    expectStillAnswering();
    expectStateIntact();
}
