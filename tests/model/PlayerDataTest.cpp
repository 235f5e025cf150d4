/*
 * Checks how the player manager turns server answers and pushes into the player's data, rooms,
 * lists, counters and screens. Most tests sign in first, then answer a request or push a message,
 * and compare the manager's state with the journal of notices that observers received. The journal
 * is emptied after sign-in wherever a whole sequence is compared, since sign-in causes notices of
 * its own. Scene changes are looked at after settle().
 */
#include "SessionFixture.h"

#include "model/ZQEvent.h"
#include "model/ZQGameManagerObserver.h"
#include "model/ZQGameSceneNotPersistBetweenDisconnect.h"
#include "model/ZQNotification.h"
#include "model/ZQRoom.h"
#include "model/ZQTimeBonus.h"
#include "support/NodeQueries.h"
#include "table/ZQGameScene.h"
#include "table/ZQPlayerCardsView.h"
#include "widgets/ZQNotificationRunView.h"

#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

// The player (7) sits in it: a table without the player's seat leaves at once.
json tienlenRoom(int id, const char* currency = "money") {
    // "players" maps a seat number written as text to the player in it, so a test can add another
    // seat under the key "1" or "2".
    return {{"id", id},         {"game_code", "tienlen"},       {"currency_type", currency},
            {"requirement", 1000}, {"max_number_of_players", 4}, {"players", {{"0", {{"id", 7}}}}}};
}

json timeRange(const char* start, const char* end) {
    return {{"event_type", "time_range"}, {"data", {{"start_date", start}, {"end_date", end}}}};
}

ZQGameScene* tableOnTop() {
    // Asks for the director's next scene, so a table just put on top is found. The result is null
    // when that scene is no ZQScene or its main layer is no game table.
    auto* scene = dynamic_cast<ZQScene*>(engine::Director::getInstance()->getNextScene());
    return scene ? dynamic_cast<ZQGameScene*>(scene->getMainLayer()) : nullptr;
}

// The room-state notices the tables hear.
class RoomStateJournal : public ZQGameManagerObserver {
public:
    void gameManagerRoomStateChange(ZQGame* game, ZQRoom* room) override {
        // A room change reads like "state taixiu/money room 2", so one text comparison covers
        // game, currency and table id.
        lines.push_back("state " + game->getGameCode().asString() + "/" + game->getCurrencyType() + " room " +
                        std::to_string(room->getId()));
    }
    std::vector<std::string> lines;
};

// A node counts as shown only if it and all its ancestors are visible; a hidden parent hides a
// seat whose own flag is still on.
bool isShown(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// The players the table's shown seats show.
std::set<int> shownSeatIds(engine::Node* table) {
    std::set<int> ids;
    for (ZQPlayerCardsView* seat : testsupport::findAll<ZQPlayerCardsView>(table)) {
        // The search also returns hidden seats and seats with player id 0, which are nobody's;
        // both are left out, so the set holds just the players on view.
        if (isShown(seat) && seat->getPlayerId() != 0) ids.insert(seat->getPlayerId());
    }
    return ids;
}

}  // namespace

class PlayerDataTest : public SessionTest {
protected:
    void pushMinigame() {
        // The layer is of the kind that does not persist between disconnects, which is what lets
        // the manager pop this screen and leave the lobby alone.
        engine::Director::getInstance()->pushScene(ZQScene::createWithMainLayer(NotPersistingLayer::create("minigame")));
        settle();
    }
    void answerOwnData(const json& data, bool withTaixiu = false) {
        // The answer has to be in place before the fetch, because the peer replies to the request
        // from it. settle() then lets any scene change finish before the caller looks.
        peer.setAnswer("get_player_data", zqhost::PeerAnswer{data, json(), {}});
        players->fetchPlayerData(withTaixiu);
        settle();
    }
};

TEST_F(PlayerDataTest, OnlyTheFirstOwnDataAnswerOpensTheLobby) {
    signInWithPassword();
    engine::Scene* lobby = engine::Director::getInstance()->getRunningScene();
    ASSERT_EQ(screen(), "lobby");
    // Sign-in has already used up the first answer. This one still updates the name, but the
    // running scene must be the same object, not a second lobby.
    answerOwnData({{"id", 7}, {"username", "binh-2"}});
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), lobby);
    EXPECT_EQ(players->getPlayer()->getUsername().asString(), "binh-2");
}

TEST_F(PlayerDataTest, ARoomInTheAnswerReturnsThePlayerToHisTable) {
    signInWithPassword(json{{"id", 7}, {"room", tienlenRoom(12)}});
    // The pointer is kept, as the checks below use it to tell a room updated in place from a new
    // one.
    ZQRoom* room = ZQGameManager::getInstance()->getCurrentRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getId(), 12);
    EXPECT_EQ(room->getGame(), ZQGameManager::getInstance()->getGame("tienlen", "money"));
    EXPECT_NE(tableOnTop(), nullptr);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "in room 7 tienlen/money 12"), journal.end());

    // The room of the same game is updated in place, also when the server names another table;
    // the other currency's table of the same game is a new room.
    answerOwnData({{"id", 7}, {"room", tienlenRoom(12)}});
    EXPECT_EQ(ZQGameManager::getInstance()->getCurrentRoom(), room);
    answerOwnData({{"id", 7}, {"room", tienlenRoom(15)}});
    EXPECT_EQ(ZQGameManager::getInstance()->getCurrentRoom(), room);
    EXPECT_EQ(room->getId(), 15);
    // Table 12 again, but in the other currency: it belongs to another game object, so the current
    // room has to be replaced and not updated.
    answerOwnData({{"id", 7}, {"room", tienlenRoom(12, "test_money")}});
    ZQRoom* other = ZQGameManager::getInstance()->getCurrentRoom();
    EXPECT_NE(other, room);
    EXPECT_EQ(other->getGame(), ZQGameManager::getInstance()->getGame("tienlen", "test_money"));
}

TEST_F(PlayerDataTest, ARoomRestoredInPlaceRedrawsItsTable) {
    json first = tienlenRoom(12);
    // Player 7 is in seat 0 already; this adds player 20 in seat 1, giving the set {7, 20} on
    // screen.
    first["players"]["1"] = {{"id", 20}, {"username", "an"}};
    signInWithPassword(json{{"id", 7}, {"room", first}});
    ZQGameScene* table = tableOnTop();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(shownSeatIds(table), (std::set<int>{7, 20}));

    // The second room has no player 20. If the seats were only added to and not redrawn, the set
    // would be {7, 20, 21} instead of {7, 21}.
    json other = tienlenRoom(15);
    other["players"]["2"] = {{"id", 21}, {"username", "binh"}};
    answerOwnData({{"id", 7}, {"room", other}});
    // The same table layer must still be on top; a table opened anew would show the right seats
    // without any redraw in place.
    ASSERT_EQ(tableOnTop(), table);
    EXPECT_EQ(shownSeatIds(table), (std::set<int>{7, 21}));
}

TEST_F(PlayerDataTest, ATaixiuRoomRestoredInPlaceIsAnnouncedToItsScreens) {
    RoomStateJournal states;
    // Registered before the first answer, so that the silence on a new room is really observed.
    ZQGameManager::getInstance()->addObserver(&states);
    signInWithPassword();
    const json taixiuRoom = {{"id", 1}, {"game_code", "taixiu"}, {"currency_type", "money"}};
    answerOwnData({{"id", 7}, {"taixiu_room", taixiuRoom}}, true);
    ZQRoom* room = ZQGameManager::getInstance()->getTaixiuRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(states.lines.empty()) << "a new room opens its screen instead";

    // Only the id differs, so the room object is reused and its id goes from 1 to 2. No screen is
    // opened for that, and the single state notice is how the screens hear of it.
    json otherTable = taixiuRoom;
    otherTable["id"] = 2;
    answerOwnData({{"id", 7}, {"taixiu_room", otherTable}}, true);
    EXPECT_EQ(ZQGameManager::getInstance()->getTaixiuRoom(), room);
    EXPECT_EQ(states.lines, std::vector<std::string>{"state taixiu/money room 2"});
    // The journal is a local object, so it has to be taken off the manager before it goes out of
    // scope.
    ZQGameManager::getInstance()->removeObserver(&states);
}

TEST_F(PlayerDataTest, UnknownGamesAreNotRestoredAndTaixiuNeedsTheFlag) {
    // The game manager has no "chess", so the room in the answer is skipped and sign-in goes on
    // without a current room.
    signInWithPassword(json{{"id", 7}, {"room", {{"id", 3}, {"game_code", "chess"}, {"currency_type", "money"}}}});
    EXPECT_EQ(ZQGameManager::getInstance()->getCurrentRoom(), nullptr);
    json taixiu = {{"id", 7}, {"taixiu_room", {{"id", 1}, {"game_code", "taixiu"}, {"currency_type", "money"}}}};
    // The same answer is given twice, first without the flag and then with it. The room data alone
    // is not enough: the request must have asked for it.
    answerOwnData(taixiu);
    EXPECT_EQ(ZQGameManager::getInstance()->getTaixiuRoom(), nullptr);
    answerOwnData(taixiu, true);
    ASSERT_NE(ZQGameManager::getInstance()->getTaixiuRoom(), nullptr);
    EXPECT_EQ(ZQGameManager::getInstance()->getTaixiuRoom()->getId(), 1);
}

TEST_F(PlayerDataTest, AnAnswerWithoutRoomPopsAMinigameScreenOnly) {
    signInWithPassword();
    pushMinigame();
    // With no room in the answer the marked screen on top is popped, and the lobby beneath it
    // comes back.
    answerOwnData({{"id", 7}});
    EXPECT_EQ(screen(), "lobby");
}

TEST_F(PlayerDataTest, BackgroundPopsAMarkedScreenAndForegroundRefetchesWhenAuthenticated) {
    signInWithPassword();
    // The lobby is not a marked screen, so going to the background must leave it. The second
    // round, with the minigame on top, must pop one screen and no more.
    players->handleEnterBackground();
    settle();
    EXPECT_EQ(screen(), "lobby");
    pushMinigame();
    players->handleEnterBackground();
    settle();
    EXPECT_EQ(screen(), "lobby");

    // Sign-in has already sent such requests, so growth is measured from here: one more while
    // signed in, and none after the socket has closed.
    const size_t before = peer.getSentRequests("get_player_data").size();
    players->handleEnterForeground();
    EXPECT_EQ(peer.getSentRequests("get_player_data").size(), before + 1);
    peer.reportSocketClose();
    peer.flush();
    players->handleEnterForeground();
    EXPECT_EQ(peer.getSentRequests("get_player_data").size(), before + 1);
}

TEST_F(PlayerDataTest, ListsAndCountersFollowTheirAnswers) {
    signInWithPassword();
    journal.clear();
    // The four counts are separate: the badge shows the 4 unread inbox messages, not the total of
    // 5.
    answer(lastRequestId("get_total_number_of_notifications"),
           {{"total", 5}, {"friend_request", 2}, {"other", 3}, {"unread_inbox_messages", 4}});
    EXPECT_EQ(sent("setBadgeNumber").back().value("number", ""), "4");

    // Of the three rows the last has a text where the player should be and is dropped, which
    // leaves 2. Reading the rows also fills the shared record of player 40.
    players->fetchFriendRequestNotificationList();
    answer(lastRequestId("get_friend_request_notification_list"),
           {{"results",
             {{{"data", {{"from_player", {{"id", 40}, {"username", "an"}}}}}},
              {{"data", {{"from_player", {{"id", 41}}}}}},
              {{"data", {{"from_player", "bad"}}}}}}});
    ASSERT_EQ(players->getFriendRequestNotifications()->size(), 2u);
    EXPECT_EQ(players->getPlayer(40)->getUsername().asString(), "an");

    // Player 99 is not in the list, so the counters must stay at 5. Accepting player 40, who is,
    // takes the list from 2 to 1, the total from 5 to 4 and the friend requests from 2 to 1.
    players->acceptFriendRequest(99, nullptr, nullptr);
    answer(lastRequestId("accept_friend_request"), {{"from_player_id", 99}});
    EXPECT_EQ(players->getNumberOfNotifications(), 5);
    players->acceptFriendRequest(40, nullptr, nullptr);
    answer(lastRequestId("accept_friend_request"), {{"from_player_id", 40}});
    EXPECT_EQ(players->getFriendRequestNotifications()->size(), 1u);
    EXPECT_EQ(players->getNumberOfNotifications(), 4);
    EXPECT_EQ(players->getNumberOfFriendRequestNotifications(), 1);

    players->fetchOtherNotificationList();
    answer(lastRequestId("get_other_notification_list"),
           {{"results", {{{"notification_type", "gift"}, {"data", {{"id", 8}}}},
                         {{"notification_type", "system"}, {"data", {{"id", 8}, {"from_player", {{"id", 41}}}}}}}}});
    // Both rows carry the id 8, but only the gift may go. The one left is recognised by its
    // sender, player 41, so the match cannot rest on the id alone.
    players->claimGift(8, nullptr, nullptr);
    answer(lastRequestId("claim_gift"), {{"gift_id", 8}});
    ASSERT_EQ(players->getOtherNotifications()->size(), 1u);
    EXPECT_EQ(players->getOtherNotifications()->at(0)->getFromPlayer(), players->getPlayer(41));

    players->markReadAllMessages();
    answer(lastRequestId("mark_read_inbox_messages"), json::object());
    EXPECT_EQ(players->getNumberOfInboxMessages(), 0);
    EXPECT_EQ(sent("setBadgeNumber").back().value("number", ""), "0");

    // The order is part of the check, and the numbers are the list sizes at the time of each
    // notice.
    EXPECT_EQ(journal, (std::vector<std::string>{"notifications", "friend requests 2", "notifications",
                                                 "friend requests 1", "others 2", "notifications", "others 1",
                                                 "notifications"}));
}

TEST_F(PlayerDataTest, FailedListRequestsAreShownAndStillEnd) {
    signInWithPassword();
    journal.clear();
    // All three requests are open at once, and each failure must give two lines in order: the
    // error, then the notice that ends its own request. Without the second a screen waiting for
    // the list would not learn that it is over.
    players->fetchFriendList();
    players->fetchEventList();
    players->claimTimeBonus();
    const json error = {{"message", "err:busy"}};
    answer(lastRequestId("get_friend_list"), json(), error);
    answer(lastRequestId("get_event_list"), json(), error);
    answer(lastRequestId("claim_time_bonus"), json(), error);
    EXPECT_EQ(journal, (std::vector<std::string>{"displayError err:busy", "friends end", "displayError err:busy",
                                                 "events end", "displayError err:busy", "time bonus"}));
}

TEST_F(PlayerDataTest, OnlyTheLatestRequestOfAKindIsApplied) {
    signInWithPassword();
    players->fetchFriendList();
    const std::string older = lastRequestId("get_friend_list");
    players->fetchFriendList();
    // The older answer comes while the newer request is still open. It is ignored, so the list
    // stays empty and player 50 never enters it.
    answer(older, {{"friends", {{{"to_player", {{"id", 50}}}}}}});
    EXPECT_TRUE(players->getFriendList()->empty());
    answer(lastRequestId("get_friend_list"), {{"friends", {{{"to_player", {{"id", 51}}}}}}});
    ASSERT_EQ(players->getFriendList()->size(), 1u);
    // The default of -1 tells a stored 0 from a key that is missing, so this shows that the
    // counter was written.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(kFriendsNumberIncreaseCounter, -1), 0);
}

TEST_F(PlayerDataTest, EventListDropsClosedTimeRangesAndEndsWithTheBuiltInEvents) {
    signInWithPassword();
    journal.clear();
    players->fetchEventList();
    // The first range has ended, the second covers the present and the third has not begun. One of
    // the three rows stays, and the two built-in events follow it at positions 1 and 2, making 3.
    answer(lastRequestId("get_event_list"),
           {{"results",
             {timeRange("2001-01-01T00:00:00Z", "2002-01-01T00:00:00Z"),
              timeRange("2001-01-01T00:00:00Z", "2999-01-01T00:00:00Z"),
              timeRange("2998-01-01T00:00:00Z", "2999-01-01T00:00:00Z")}}});
    ASSERT_EQ(players->getEvents()->size(), 3u);
    EXPECT_EQ(players->getEvents()->at(1)->getEventType().asString(), "like_fb_event");
    EXPECT_EQ(players->getEvents()->at(2)->getEventType().asString(), "rate_event");
    EXPECT_EQ(players->getNumberOfEvents(), 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"events count", "event list 3", "events end"}));
}

TEST_F(PlayerDataTest, PlayerPushes) {
    signInWithPassword();
    journal.clear();
    // A change of 0 is neither a win nor a loss and raises no banner. For the others the sign
    // picks the wording, and the amount is shown without it, in groups of three: -1234567 gives
    // 1.234.567.
    push("player_taixiu_data_change", {{"total_change", 0}});
    EXPECT_EQ(bannerTitle(), "");
    push("player_taixiu_data_change", {{"total_change", -1234567}});
    EXPECT_EQ(bannerTitle(), "TÀI XỈU: BẠN ĐÃ THUA CƯỢC 1.234.567 GEM");
    push("player_taixiu_data_change", {{"total_change", 5000}});
    EXPECT_EQ(bannerTitle(), "TÀI XỈU: BẠN ĐÃ THẮNG CƯỢC 5.000 GEM");
    // The largest loss a 64-bit change holds is shown in full, not one short.
    push("player_taixiu_data_change", {{"total_change", std::numeric_limits<int64_t>::min()}});
    EXPECT_EQ(bannerTitle(), "TÀI XỈU: BẠN ĐÃ THUA CƯỢC 9.223.372.036.854.775.808 GEM");
    push("player_taixiu_data_change", {{"total_change", std::numeric_limits<int64_t>::max()}});
    EXPECT_EQ(bannerTitle(), "TÀI XỈU: BẠN ĐÃ THẮNG CƯỢC 9.223.372.036.854.775.807 GEM");

    push("player_data_change", {{"username", "binh-3"}});
    EXPECT_EQ(players->getPlayer()->getUsername().asString(), "binh-3");
    // The number of friends is taken from the push, so it ends at 10, while the stored counter
    // adds one for each push and ends at 2.
    push("player_number_of_friends_increase", {{"number_of_friends", 9}});
    push("player_number_of_friends_increase", {{"number_of_friends", 10}});
    EXPECT_EQ(players->getNumberOfFriends(), 10);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(kFriendsNumberIncreaseCounter, 0), 2);
    push("player_time_bonus_change", {{"bonus", 300}});
    EXPECT_EQ(players->getTimeBonus()->bonus, 300);
    push("player_receive_notification",
         {{"number_of_notifications", {{"total", 3}, {"friend_request", 1}, {"other", 2}}}});
    EXPECT_EQ(players->getNumberOfNotifications(), 3);
    // Four lines for nine pushes: the five bet results and the change of name reach the player
    // through the banner or the record and leave nothing in the journal.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"friends increase", "friends increase", "time bonus", "notifications"}));
}

TEST_F(PlayerDataTest, AFriendRequestBannerAcceptsOnceOnItsButton) {
    signInWithPassword();
    const json request = {{"number_of_notifications", {{"total", 1}, {"friend_request", 1}, {"other", 0}}},
                          {"notification",
                           {{"notification_type", "friend_request"},
                            {"data", {{"from_player", {{"id", 60}, {"username", "chi"}}}}}}}};
    push("player_receive_notification", request);
    EXPECT_EQ(players->getPlayer(60)->getUsername().asString(), "chi");
    // Dismissing the banner runs the same callback with another action, and that must not accept
    // the request.
    ZQMessageManager::getInstance()->executeCallback(ZQMessageBannerActionDismiss);
    EXPECT_TRUE(peer.getSentRequests("accept_friend_request").empty());

    // The first banner has been dealt with, so the request is pushed again to raise a fresh one.
    // Its button is pressed twice, and one request in all shows that the callback works once.
    push("player_receive_notification", request);
    ZQMessageManager::getInstance()->executeCallback(ZQMessageBannerActionPressBtn);
    ZQMessageManager::getInstance()->executeCallback(ZQMessageBannerActionPressBtn);
    ASSERT_EQ(peer.getSentRequests("accept_friend_request").size(), 1u);
    EXPECT_EQ(peer.getSentRequests("accept_friend_request")[0]["params"], (json{{"from_player_id", 60}}));
    journal.clear();
    answer(lastRequestId("accept_friend_request"), {{"from_player_id", 60}});
    EXPECT_EQ(journal, std::vector<std::string>{"refresh friends"});
}

TEST_F(PlayerDataTest, TheBigWinTickerMovesFromScreenToScreen) {
    ZQLayer* first = ZQLayer::create();
    // Nothing is created while the main load status is not set; the same call succeeds once it is.
    players->addNotificationRunView(first);
    EXPECT_EQ(players->getNotificationRunView(), nullptr);
    ZQSoundUtils::getInstance()->setMainLoadStatus(true);
    players->addNotificationRunView(first);
    ZQNotificationRunView* ticker = players->getNotificationRunView();
    ASSERT_NE(ticker, nullptr);
    EXPECT_EQ(ticker->getParent(), first);
    ZQLayer* second = ZQLayer::create();
    // The one ticker is moved, not copied. It must leave the first layer, as a node can have only
    // one parent.
    players->addNotificationRunView(second);
    EXPECT_EQ(players->getNotificationRunView(), ticker);
    EXPECT_EQ(ticker->getParent(), second);
    EXPECT_TRUE(first->getChildren().empty());
}

TEST_F(PlayerDataTest, WrongTypedAnswersAndPushesChangeNothingAndNeverThrow) {
    signInWithPassword();
    // The bodies go from wrong as a whole (a text, a number, an array) to objects whose members
    // have the wrong type, and last to proper lists with unusable rows.
    const std::vector<json> bodies = {json("text"), json(5), json::array({1, 2}),
                                      json{{"friends", 3}, {"results", "x"}, {"room", "r"}, {"time_bonus", 2}},
                                      json{{"results", {1, "a", nullptr}}, {"friends", {{{"to_player", 4}}}}}};
    for (const json& body : bodies) {
        SCOPED_TRACE(body.dump());
        // Every request is sent again for each body, so that the answers below belong to the
        // latest request of their kind and are not ignored as old.
        players->fetchFriendList();
        players->fetchFriendRequestNotificationList();
        players->fetchOtherNotificationList();
        players->fetchEventList();
        players->fetchNumberOfOnlinePlayers();
        players->fetchPlayerData(12);
        for (const char* request : {"get_friend_list", "get_friend_request_notification_list",
                                    "get_other_notification_list", "get_event_list", "get_num_online_players",
                                    "get_player_data"}) {
            answer(lastRequestId(request), body);
        }
        // The same bodies then come as push data, which takes another way into the manager than
        // the answers do.
        for (const char* method : {"player_taixiu_data_change", "player_data_change", "player_receive_notification",
                                   "player_number_of_friends_increase", "player_time_bonus_change",
                                   "maintenance_notice"}) {
            peer.push(method, body);
        }
        peer.flush();
        // Nothing from the bodies may stay behind. The event list holds 2 because the built-in
        // events are added even when no row of the answer can be used.
        EXPECT_TRUE(players->getFriendList()->empty());
        EXPECT_TRUE(players->getFriendRequestNotifications()->empty());
        EXPECT_EQ(players->getEvents()->size(), 2u);
        EXPECT_EQ(players->getPlayer()->getIdObject(), 7);
        EXPECT_TRUE(client->getIsAuth());
    }
}
