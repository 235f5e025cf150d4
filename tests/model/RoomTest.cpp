/*
 * Feeds JSON room objects to a ZQRoom and checks what its getters, its seats and the attached game
 * show afterwards. Each test starts with a fresh CountingGame and a room tied to it, then drives
 * the room through updateWithData or the seat methods. Players come from the manager, so comparing
 * pointers with getPlayer shows that the room hands out the manager's own records. The game
 * records resets and sessions, which is how the tests see what the room passes on. Several tests
 * send updates in sequence, and the later expectations rest on the state the earlier ones left.
 */
#include "ModelFixture.h"

#include "engine/base/Log.h"
#include "model/ZQPlayer.h"
#include "model/ZQRoom.h"

#include <algorithm>
#include <cstdint>
#include <limits>

class RoomTest : public ModelFixture {
protected:
    // The fixture takes its own reference to the game and the room, so both live until TearDown
    // whatever the test does. TearDown gives the references back before the base fixture is taken
    // down.
    void SetUp() override {
        ModelFixture::SetUp();
        game = CountingGame::create();
        game->retain();
        room = ZQRoom::create(game);
        room->retain();
    }
    void TearDown() override {
        room->release();
        game->release();
        ModelFixture::TearDown();
    }

    static json player(int id, const char* name) { return json{{"id", id}, {"username", name}}; }

    // Makes the manager's own record for this id the signed-in player. The token goes on first, so
    // the record already carries one when setPlayer receives it.
    void signIn(int id) {
        ZQPlayer* me = manager()->getPlayer(id);
        me->setToken(engine::Value("t"));
        manager()->setPlayer(me);
    }

    CountingGame* game = nullptr;
    ZQRoom* room = nullptr;
};

TEST_F(RoomTest, AppliesTheRoomObject) {
    room->updateWithData(json::parse(R"({"id": 12, "name": "Bàn 12", "max_number_of_players": 4,
        "number_of_players": 2, "requirement": 1000, "time_until_start": 5.5, "is_vip": true,
        "game_code": "tienlen", "currency_type": "money", "is_playing": false, "owner_id": 3,
        "owner": {"id": 3, "username": "chu"}, "register_owner_ids": [4, 5], "will_not_be_owner_next_round": true,
        "register_leave_ids": [3], "bets": {"3": 500, "4x": 7, "abc": 2}, "moneys_on_table": {"3": 9000000000},
        "players": {"0": {"id": 3, "username": "chu"}, "1": {"id": 4, "username": "khach"}},
        "has_password": true, "password": "secret"})"));
    EXPECT_EQ(room->getId(), 12);
    EXPECT_EQ(room->getName().asString(), "Bàn 12");
    EXPECT_EQ(room->getRequirement(), 1000);
    EXPECT_FLOAT_EQ(room->getTimeUntilStartGame(), 5.5f);
    EXPECT_TRUE(room->getIsVip());
    // The owner is the manager's record for id 3, the same object that sits on seat 0, so a change
    // to that player shows in both places.
    EXPECT_EQ(room->getOwner(), manager()->getPlayer(3));
    EXPECT_EQ(room->getOwner()->getUsername().asString(), "chu");
    EXPECT_TRUE(room->isOwner(3));
    EXPECT_EQ(room->getRegisterOwnerIds().size(), 2u);
    EXPECT_TRUE(room->getWillNotBeOwnerNextRound());
    EXPECT_TRUE(room->getIsRegisterLeave(3));
    EXPECT_FALSE(room->getIsRegisterLeave(4));
    EXPECT_EQ(room->getBetForPlayer(3), 500);
    // Bet keys are read as the number they start with: "4x" counts for player 4, and "abc", which
    // has no leading digits, counts for player 0.
    EXPECT_EQ(room->getBetForPlayer(4), 7);
    EXPECT_EQ(room->getBetForPlayer(0), 2);
    // 9000000000 does not fit in 32 bits, so this fails if the amount is narrowed anywhere between
    // the JSON and the getter.
    EXPECT_EQ(room->getMoneyOnTableForPlayer(3), 9000000000);
    EXPECT_EQ(room->getPlayerAtIndex(1), manager()->getPlayer(4));
    EXPECT_TRUE(room->getHasPassword());
    EXPECT_EQ(room->getPassword().asString(), "secret");
    // One update with is_playing false resets the game once, however many other members it
    // carries.
    EXPECT_EQ(game->resets, 1);
}

TEST_F(RoomTest, SeatsFollowTheListedPlayersAndLeaveUnlistedRecordsAlone) {
    ZQPlayer* p = manager()->getPlayer(1);
    ZQPlayer* r = manager()->getPlayer(2);
    ZQPlayer* s = manager()->getPlayer(3);
    r->updateData(player(2, "r"));
    s->updateData(player(3, "s"));
    room->addPlayer(p, 0);
    room->addPlayer(r, 1);
    room->addPlayer(s, 2);
    // Seats 0 and 2 are listed. Seat 0 keeps player 1, whose record is renamed in place to "p2";
    // seat 1 is emptied because it is missing from the list; seat 2 passes from player 3 to player
    // 9.
    room->updateWithData(json::parse(R"({"players": {"0": {"id": 1, "username": "p2"},
                                                      "2": {"id": 9, "username": "q"}}})"));
    EXPECT_EQ(room->getPlayerAtIndex(0), p);
    EXPECT_EQ(p->getUsername().asString(), "p2");
    EXPECT_EQ(room->getPlayerAtIndex(1), nullptr);
    EXPECT_EQ(room->getPlayerAtIndex(2), manager()->getPlayer(9));
    EXPECT_EQ(manager()->getPlayer(9)->getUsername().asString(), "q");
    // Losing a seat changes the room and not the player: the records of 2 and 3 keep their names.
    EXPECT_EQ(r->getUsername().asString(), "r");
    EXPECT_EQ(s->getUsername().asString(), "s");

    // A missing, empty, null or array "players" leaves the seats alone, so an empty list does not
    // mean an empty room. The four updates go to the same room, and a seat cleared by one would
    // still be missing in the next.
    for (const char* players : {R"({})", R"({"players": {}})", R"({"players": null})", R"({"players": [1]})"}) {
        SCOPED_TRACE(players);
        room->updateWithData(json::parse(players));
        EXPECT_EQ(room->getPlayerAtIndex(0), p);
        EXPECT_EQ(room->getPlayerAtIndex(2), manager()->getPlayer(9));
    }
}

TEST_F(RoomTest, PlayersOnSeatsPastTheRoomsSeatsAreIgnoredWithOneLogLine) {
    std::vector<std::string> lines;
    // The capture writes into a local vector, so the previous one is kept here and put back before
    // the vector goes out of scope.
    const engine::LogCapture before =
        engine::setLogCapture([&lines](const std::string& line) { lines.push_back(line); });
    // With four seats the valid indexes are 0 to 3. Seat 4 is the first one past the end, -1 lies
    // below the start, and 2147483647 is the largest 32-bit index, where adding one would
    // overflow.
    room->updateWithData(json::parse(R"({"max_number_of_players": 4, "players": {"0": {"id": 1, "username": "a"},
        "3": {"id": 2, "username": "b"}, "4": {"id": 3, "username": "c"}, "-1": {"id": 4, "username": "d"},
        "2147483647": {"id": 5, "username": "e"}}})"));
    engine::setLogCapture(before);
    EXPECT_EQ(room->getPlayerAtIndex(0), manager()->getPlayer(1));
    EXPECT_EQ(room->getPlayerAtIndex(3), manager()->getPlayer(2));
    for (int32_t id : {3, 4, 5}) EXPECT_EQ(room->getPlayer(id), nullptr) << id;
    EXPECT_EQ(room->getIndexOfPlayer(manager()->getPlayer(2)), 3);
    // The ignored players are counted and reported together: three of them give one line with the
    // number 3, not three lines.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("3 players on seats") != std::string::npos; }),
              1);
}

TEST_F(RoomTest, OwnerFollowsOwnerIdAndTheOwnerObject) {
    room->updateWithData(json::parse(R"({"owner_id": 3, "owner": {"id": 3, "username": "a"}})"));
    ZQPlayer* first = room->getOwner();
    // Without this stop, a null owner would make the later comparison with first pass for the
    // wrong reason.
    ASSERT_NE(first, nullptr);

    // An owner_id alone moves the id but not the owner object. The two questions then differ:
    // isOwner(3) still follows the object, while getIsOwnerForPlayer follows the id and is true
    // for 4.
    room->updateWithData(json::parse(R"({"owner_id": 4})"));
    EXPECT_EQ(room->getOwnerId(), 4);
    EXPECT_EQ(room->getOwner(), first);
    EXPECT_TRUE(room->isOwner(3));
    EXPECT_FALSE(room->getIsOwnerForPlayer(3));
    EXPECT_TRUE(room->getIsOwnerForPlayer(4));

    // The reverse case is not symmetrical: an owner object without owner_id leaves no owner and
    // the id 0, although the object names player 3.
    room->updateWithData(json::parse(R"({"owner": {"id": 3, "username": "a"}})"));
    EXPECT_EQ(room->getOwner(), nullptr);
    EXPECT_EQ(room->getOwnerId(), 0);
}

TEST_F(RoomTest, TheRoundReachesTheGameOnlyFromTheRoomThePlayerIsIn) {
    // A round that is on but has no session object gives the game neither a reset nor a session.
    room->updateWithData(json::parse(R"({"is_playing": true})"));
    EXPECT_EQ(game->resets, 0);
    room->updateWithData(json::parse(R"({"is_playing": false})"));
    // A missing is_playing counts as false, so this empty update brings the second reset after the
    // explicit false above.
    room->updateWithData(json::parse(R"({})"));
    EXPECT_EQ(game->resets, 2);
    room->updateWithData(json::parse(R"({"is_playing": true, "session": {"turn": 3}})"));
    ASSERT_EQ(game->sessions.size(), 1u);
    EXPECT_EQ(game->sessions[0].at("turn"), 3);

    // A listed room shares the game but must not disturb its round. It still applies its own
    // members, as id 99 shows, while the counts stay at one session and two resets.
    ZQRoom* listed = ZQRoom::createListed(game);
    listed->updateWithData(json::parse(R"({"id": 99, "is_playing": true, "session": {"turn": 1}})"));
    listed->updateWithData(json::parse(R"({"id": 99, "is_playing": false})"));
    EXPECT_EQ(game->sessions.size(), 1u);
    EXPECT_EQ(game->resets, 2);
    EXPECT_EQ(listed->getId(), 99);
}

TEST_F(RoomTest, CountdownBetsAndPasswordFollowTheirRules) {
    // The countdown is also accepted under the key "time_untils_start", next to the
    // "time_until_start" used in the first test.
    room->updateWithData(json::parse(R"({"time_untils_start": 7, "bets": {"1": 10}, "password": "p"})"));
    EXPECT_FLOAT_EQ(room->getTimeUntilStartGame(), 7.0f);
    // Members differ in what their absence means: the countdown falls from 7 to 0 and the password
    // becomes empty, but the bets stay, so player 1 still has 10.
    room->updateWithData(json::parse(R"({})"));
    EXPECT_FLOAT_EQ(room->getTimeUntilStartGame(), 0.0f);
    EXPECT_EQ(room->getBetForPlayer(1), 10);
    EXPECT_EQ(room->getPassword().asString(), "");
    // To drop the bets an update has to carry an empty object; player 1 then goes from 10 to 0.
    room->updateWithData(json::parse(R"({"bets": {}})"));
    EXPECT_EQ(room->getBetForPlayer(1), 0);
}

TEST_F(RoomTest, WrongTypedMembersLeaveTheRoomAsItWas) {
    room->updateWithData(json::parse(R"({"id": 12, "name": "A", "max_number_of_players": 4,
        "number_of_players": 2, "requirement": 1000, "is_vip": true, "game_code": "tienlen",
        "currency_type": "money", "owner_id": 3, "owner": {"id": 3}, "register_leave_ids": [3],
        "bets": {"3": 5}, "players": {"0": {"id": 3}}, "has_password": true})"));
    // Each member here has a type the room does not expect, or is null. Contrast this with
    // absence: a missing owner_id clears the owner, but here owner 3 stays. The same holds for
    // "bets" as an array, which keeps the 5, and for "players" whose entries hold no usable
    // player, which leaves seat 0 taken.
    room->updateWithData(json::parse(R"({"id": "12", "name": 1, "max_number_of_players": "four",
        "number_of_players": [], "requirement": {}, "is_vip": "maybe", "game_code": 5, "currency_type": null,
        "owner_id": "3", "owner": 1, "register_leave_ids": "3", "bets": [5], "moneys_on_table": "x",
        "players": {"1": {"name": "no id"}, "0": "nobody"}, "has_password": [], "session": null})"));
    EXPECT_EQ(room->getId(), 12);
    EXPECT_EQ(room->getName().asString(), "A");
    EXPECT_EQ(room->getMaxNumberOfPlayers(), 4);
    EXPECT_EQ(room->getRequirement(), 1000);
    EXPECT_TRUE(room->getIsVip());
    EXPECT_EQ(room->getGameCode().asString(), "tienlen");
    EXPECT_EQ(room->getCurrencyType(), "money");
    EXPECT_EQ(room->getOwnerId(), 3);
    EXPECT_TRUE(room->isOwner(3));
    EXPECT_TRUE(room->getIsRegisterLeave(3));
    EXPECT_EQ(room->getBetForPlayer(3), 5);
    EXPECT_EQ(room->getPlayerAtIndex(0), manager()->getPlayer(3));
    EXPECT_TRUE(room->getHasPassword());
    // A top-level value that is not an object changes nothing either, and must not throw.
    room->updateWithData(json::parse("[]"));
    room->updateWithData(json::parse("\"room\""));
    EXPECT_EQ(room->getId(), 12);
}

TEST_F(RoomTest, SidesCountFromTheSignedInPlayersSeat) {
    signIn(100);
    room->setMaxNumberOfPlayers(4);
    // Seats 0 to 3 get players 1, 2, 100 and 4, which puts the signed-in player on seat 2.
    for (int seat = 0; seat < 4; ++seat) room->addPlayer(manager()->getPlayer(seat == 2 ? 100 : seat + 1), seat);
    // The signed-in player gets the highest side, 3. Going up from seat 2 the side falls by one
    // per seat and wraps after the last: seat 3 has 2, seat 0 has 1 and seat 1 has 0.
    EXPECT_EQ(room->getSideOfPlayer(100), 3);
    EXPECT_EQ(room->getSideOfPlayer(4), 2);
    EXPECT_EQ(room->getSideOfPlayer(1), 1);
    EXPECT_EQ(room->getSideOfPlayer(2), 0);
    // An id without a seat still gets a side, here the same 1 as player 1.
    EXPECT_EQ(room->getSideOfPlayer(55), 1);

    // Now the signed-in player watches without a seat. Sides are still given but no longer differ
    // for each seat: seats 1 and 3 both have 1.
    room->removePlayer(manager()->getPlayer(100));
    room->addPlayer(manager()->getPlayer(3), 2);
    EXPECT_EQ(room->getSideOfPlayer(1), 2);
    EXPECT_EQ(room->getSideOfPlayer(2), 1);
    EXPECT_EQ(room->getSideOfPlayer(3), 0);
    EXPECT_EQ(room->getSideOfPlayer(4), 1);
    // A player without a seat has index -1, and seat lookups add the seat they ask for. Working
    // out the sides must therefore not leave an entry for -1 in the map.
    EXPECT_EQ(room->getSeats().count(-1), 0u);
}

TEST_F(RoomTest, SeatLookupsAddEmptySeatsAndIndexesIgnoreNullPlayers) {
    // Looking at a seat is not a pure read: asking for seat 5 adds an empty entry for it, which
    // the count below confirms.
    EXPECT_EQ(room->getPlayerAtIndex(5), nullptr);
    EXPECT_EQ(room->getSeats().count(5), 1u);
    room->setMaxNumberOfPlayers(3);
    // Empty seats hold null, yet a null player must not be found on one of them.
    EXPECT_EQ(room->getIndexOfPlayer(nullptr), -1);
    room->addPlayer(manager()->getPlayer(8), 1);
    EXPECT_EQ(room->getIndexOfPlayer(manager()->getPlayer(8)), 1);
    room->removePlayer(manager()->getPlayer(8));
    EXPECT_EQ(room->getIndexOfPlayer(manager()->getPlayer(8)), -1);
    // Removing a player empties his seat but keeps its entry in the map.
    EXPECT_EQ(room->getSeats().count(1), 1u);
}

TEST_F(RoomTest, RequirementIsComparedExactlyEvenForLargeBalances) {
    ZQPlayer* me = manager()->getPlayer(1);
    // A player meets the requirement when balance plus extra reaches requirement times multiplier:
    // with 100 and 10 the threshold is 1000, so 900 + 100 passes and 999 fails.
    struct Case {
        int64_t balance;
        // Added to the balance before the comparison. One case adds 5 to the largest 64-bit
        // balance, and the sum must not wrap to a negative number.
        int64_t extra;
        // Half the largest 64-bit value times 10 leaves the 64-bit range and must still compare as
        // larger than any balance. The smallest value gives a negative threshold, which a balance
        // of 0 meets.
        int64_t requirement;
        // The multipliers used are exact in binary, so the thresholds are too: 3000000000 × 1.5 is
        // 4500000000, and one less fails. A multiplier of 0 makes the threshold 0, which 0 meets
        // and -1 does not.
        float multiplier;
        bool meets;
    } cases[] = {
        {1000, 0, 100, 10.0f, true},
        {999, 0, 100, 10.0f, false},
        {900, 100, 100, 10.0f, true},
        // A 32-bit float cannot tell these balances apart from the requirement.
        {100000000 - 1, 0, 10000000, 10.0f, false},
        {int64_t{2000000000} * 10 - 1, 0, 2000000000, 10.0f, false},
        {int64_t{2000000000} * 10, 0, 2000000000, 10.0f, true},
        {150, 0, 100, 1.5f, true},
        {149, 0, 100, 1.5f, false},
        {std::numeric_limits<int64_t>::max(), 5, 1, 1.0f, true},
        // Requirements past the 32-bit range, up to where requirement × multiplier passes any balance.
        {int64_t{4500000000}, 0, 3000000000, 1.5f, true},
        {int64_t{4500000000} - 1, 0, 3000000000, 1.5f, false},
        {std::numeric_limits<int64_t>::max(), 0, std::numeric_limits<int64_t>::max() / 2, 10.0f, false},
        {std::numeric_limits<int64_t>::max(), 0, std::numeric_limits<int64_t>::max(), 0.5f, true},
        {0, 0, std::numeric_limits<int64_t>::min(), 10.0f, true},
        {0, 0, 100, 0.0f, true},
        {-1, 0, 100, 0.0f, false},
    };
    // One player, room and game serve all cases, so each pass overwrites the three values the
    // check depends on.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.extra));
        me->setMoney(c.balance, "money");
        room->setRequirement(c.requirement);
        game->setRequirementMultiplier(c.multiplier);
        EXPECT_EQ(room->isPlayerMeetRequirement(me, c.extra), c.meets);
    }
    // The last case left a threshold of 100 × 0 = 0, which an extra of 0 would reach, so the
    // refusal comes from the null player.
    EXPECT_FALSE(room->isPlayerMeetRequirement(nullptr, 0));
}

TEST_F(RoomTest, MessagesAndLogsKeepTheirOrderAndShowTheSender) {
    ZQPlayer* sender = manager()->getPlayer(5);
    sender->updateData(player(5, "lan"));
    ZQMessage* message = ZQMessage::create();
    message->setPlayer(sender);
    message->setRoom(room);
    message->setMessage(engine::Value("xin chào"));
    room->addMessage(message);
    room->addLog(ZQLog::create());
    ASSERT_EQ(room->getMessages().size(), 1u);
    // The content is put together from the sender's username, a space and the text, so the sender
    // needs his name for it to show.
    EXPECT_EQ(room->getMessages().at(0)->getContent(), "lan xin chào");
    EXPECT_EQ(room->getLogs().size(), 1u);
}
