/*
 * Follows a session through the socket client: which auth object it sends, what an accepted or
 * refused answer changes, and what a logout or a server notice leaves behind. Some tests open a
 * real exchange with the scripted peer; others hand an answer straight to socketManagerDidAuth or
 * push a notice, and then read the sent messages, the journal and the player manager. Signing in
 * has two steps, the auth answer and then the player's data, and the client counts as
 * authenticated only after the second. Tests that loop over cases rebuild the fixture for each
 * one, since client and managers keep state.
 */
#include "SessionFixture.h"

#include "games/sicbo/ZQSicboWheelGameScene.h"
#include "lobby/StartMenuScene.h"
#include "lobby/ZQAuthScene.h"
#include "app/ZQAppHooks.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQLoadingView.h"

namespace {

json commonKeys() {
    return {{"app_type", "PelnorSlot"},
            {"version", "2.1.0"},
            {"device_code", "SM-A515F"},
            {"device_type", "android"},
            {"device_identifier", "dev-42"}};
}

// The common keys are written last, so they win if the object already holds one of them.
json withCommonKeys(json object) {
    const json common = commonKeys();
    for (const auto& [key, value] : common.items()) object[key] = value;
    return object;
}

// Looks at the director's next scene, not the running one, so it answers for the switch that was
// asked for. No next scene, or one with another layer, gives false.
bool isSignInScreen() {
    auto* scene = dynamic_cast<ZQScene*>(engine::Director::getInstance()->getNextScene());
    return scene && dynamic_cast<ZQAuthScene*>(scene->getMainLayer());
}

}  // namespace

class AuthenticationTest : public SessionTest {
protected:
    // Sets all four values together, so nothing from an earlier way of signing in stays behind; an
    // unused one is passed as an empty string.
    void setCredentials(const char* authType, const char* username, const char* password, const char* code) {
        client->setAuthType(engine::Value(authType));
        client->setUsername(engine::Value(username));
        client->setPassword(engine::Value(password));
        client->setCode(engine::Value(code));
    }
    // Returns the latest auth object, or a null json if none went out, which then fails the
    // comparison in the caller.
    json openAndTakeAuthObject() {
        client->startConnection();
        settle();
        std::vector<json> objects = authObjects();
        return objects.empty() ? json() : objects.back();
    }
};

TEST_F(AuthenticationTest, EachWayOfSigningInSendsItsObjectAndReachesTheLobby) {
    // The expected object holds just the keys special to that way of signing in; withCommonKeys
    // adds the rest. The prepare step runs after SetUp, so it works on the client and managers of
    // its own case.
    struct Case {
        const char* name;
        std::function<void()> prepare;
        json expected;
    };
    const std::vector<Case> cases = {
        {"saved login", [this] { saveLogin(); },
         {{"type", "auth_player"}, {"token", "tok-saved"}, {"identifier", "ident-7"}}},
        {"facebook before the saved login",
         [this] {
             // Both a saved login and a Facebook session are present here. The expected object
             // holds only Facebook data, which fixes the order of preference.
             saveLogin();
             players->setFacebookAuth(engine::Value("fb-tok"), engine::Value("fb-1"), engine::Value("Bình"),
                                        engine::Value("http://a/p.png"));
         },
         {{"type", "auth_player_by_facebook"},
          {"access_token", "fb-tok"},
          {"user_id", "fb-1"},
          {"avatar", "http://a/p.png"},
          {"username", "Bình"}}},
        {"appota",
         [this] {
             players->setAppotaAuth(engine::Value("ap-tok"), engine::Value("ap-1"), engine::Value("an"));
         },
         {{"type", "auth_player_by_appota"}, {"access_token", "ap-tok"}, {"user_id", "ap-1"}, {"username", "an"}}},
        {"password", [this] { setCredentials("login", "binh", "pw-1", ""); },
         {{"type", "auth_player_by_password"}, {"username", "binh"}, {"password", "pw-1"}}},
        {"registration in Vietnam",
         [this] {
             // The geo target goes out as a flag, not as the country: VN gives "0" here and TH
             // gives "1" in the next case. The client's own type "register" is sent as
             // "create_new_player".
             ZQSoundUtils::getInstance()->setGeoTarget("VN");
             setCredentials("register", "new1", "pw-2", "");
         },
         {{"type", "create_new_player"}, {"username", "new1"}, {"password", "pw-2"}, {"geo_target", "0"}}},
        {"registration outside Vietnam",
         [this] {
             ZQSoundUtils::getInstance()->setGeoTarget("TH");
             setCredentials("register", "new2", "pw-3", "");
         },
         {{"type", "create_new_player"}, {"username", "new2"}, {"password", "pw-3"}, {"geo_target", "1"}}},
        {"code", [this] { setCredentials("auth_player_by_code", "binh", "", "913204"); },
         {{"type", "auth_player_by_code"}, {"username", "binh"}, {"code", "913204"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest wraps the whole test in one SetUp and one TearDown. Calling them in this order
        // inside the loop keeps the pairs balanced: seven cases make eight of each.
        TearDown();
        SetUp();
        c.prepare();
        // The answers have to be given after SetUp and before the connection opens. The player
        // data is needed too, because getIsAuth turns true only once it has arrived.
        peer.setAuthAnswer(zqhost::PeerAnswer{authAnswer(), json(), {}});
        peer.setAnswer("get_player_data", zqhost::PeerAnswer{json{{"id", 7}}, json(), {}});
        // Compares whole objects, so a superfluous key fails as well, for example a password sent
        // along with a code login.
        EXPECT_EQ(openAndTakeAuthObject(), withCommonKeys(c.expected));
        EXPECT_TRUE(peer.getOutgoing("logout").empty());
        EXPECT_TRUE(client->getIsAuth());
        EXPECT_EQ(screen(), "lobby");
    }
}

TEST_F(AuthenticationTest, NothingToSignInWithLogsOutAndSendsOnlyTheCommonKeys) {
    // The object still goes out, but with no type and no credentials. The client logs out on both
    // the platform and Facebook and heads for the sign-in screen.
    EXPECT_EQ(openAndTakeAuthObject(), commonKeys());
    EXPECT_EQ(sent("logout").size(), 1u);
    EXPECT_EQ(sent("logoutFacebook").size(), 1u);
    EXPECT_TRUE(isSignInScreen());
}

TEST_F(AuthenticationTest, APasswordLoginReachesTheLobby) {
    signInWithPassword();
    EXPECT_TRUE(client->getIsAuth());
    EXPECT_TRUE(client->getAlreadyTryToAuth());
    EXPECT_EQ(screen(), "lobby");
    ASSERT_NE(players->getPlayer(), nullptr);
    EXPECT_EQ(players->getPlayer()->getIdObject(), 7);
    EXPECT_EQ(players->getPlayer()->getToken().asString(), "tok-secret-77");
    EXPECT_EQ(sent("loginCallback").size(), 1u);
    EXPECT_EQ(sent("logToCrashLog").back().value("message", ""), "socket auth with 7");
    EXPECT_EQ(sent("trackEvent").back().value("event_name", ""), "login");
    EXPECT_EQ(peer.getSentRequests("get_total_number_of_notifications").size(), 1u);
    EXPECT_FALSE(peer.getSentRequests("get_game").empty());
    EXPECT_TRUE(peer.getSentRequests("get_vip_data_list").empty());
    // No push token yet: it is sent once the platform supplies one.
    EXPECT_TRUE(peer.getSentRequests("register_pn_device").empty());
    EXPECT_TRUE(players->getShouldSendPushToken());
    // Neither the password nor the token from the answer may turn up in a log line, although the
    // player's id is written to the crash log above.
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("pa55-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("tok-secret-77"), std::string::npos) << line;
    }
}

// The socket client holds the password until the client itself closes the connection or logs out;
// the platform reporting the socket closed is not such an end.
TEST_F(AuthenticationTest, ThePasswordStaysUntilTheClientClosesOrLogsOut) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {{"close", [this] { client->closeConnection(); }},
                          {"logout", [this] { client->logoutAndCloseConnection(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        signInWithPassword();
        ASSERT_TRUE(client->getIsAuth());
        EXPECT_EQ(client->getPassword().asString(), "pa55-secret");
        // Plays the platform's report by hand. The client reacts to it and settles before the
        // password is read again.
        client->socketManagerDidClose(client->getSocketManager(), json());
        settle();
        EXPECT_EQ(client->getPassword().asString(), "pa55-secret");
        c.end();
        // Read with no settle in between, so the password must be gone by the time the call
        // returns.
        EXPECT_EQ(client->getPassword().asString(), "");
        for (const std::string& line : log) EXPECT_EQ(line.find("pa55-secret"), std::string::npos) << line;
    }
}

TEST_F(AuthenticationTest, TheAnswerSetsProfileAndPaymentFlagsOnlyWhenPresent) {
    // Turned off beforehand, away from its default of true, so that a flag the answer does not
    // mention can be seen to keep its value.
    ZQFeature::getInstance()->setIsViettelAvailable(false);
    json answer = authAnswer();
    // Flags arrive in more than one form: the number 0 has to read as false and the text "true" as
    // true.
    answer["mobi_active"] = 0;
    answer["vina_active"] = "true";
    // The key is present but false. The tracked event is nevertheless "register", while the stored
    // flag takes the value false.
    answer["new_player_created"] = false;
    answer["test_money_rate"] = 25;
    answer["version"] = "2.2.0";
    // A null title must end as an empty string.
    answer["popup_title"] = json();
    // With a push token known before the answer, the device is registered as part of handling it.
    // The other platform's token is sent along as an empty string.
    players->setGCMDeviceToken(engine::Value("gcm-1"));
    client->socketManagerDidAuth(client->getSocketManager(), answer, json());
    EXPECT_FALSE(ZQFeature::getInstance()->getIsViettelAvailable());
    EXPECT_FALSE(ZQFeature::getInstance()->getIsMobiAvailable());
    EXPECT_TRUE(ZQFeature::getInstance()->getIsVinaAvailable());
    EXPECT_TRUE(ZQFeature::getInstance()->getIsWalletAvailable());
    EXPECT_EQ(sent("trackEvent").back().value("event_name", ""), "register");
    EXPECT_FALSE(players->getNewPlayerCreated());
    EXPECT_FALSE(players->getIsIAPEnable());
    EXPECT_EQ(players->getTestMoneyRate(), 25);
    EXPECT_EQ(players->getServerVersion().asString(), "2.2.0");
    EXPECT_EQ(players->getPopUpTitle().asString(), "");
    ASSERT_EQ(peer.getSentRequests("register_pn_device").size(), 1u);
    EXPECT_EQ(peer.getSentRequests("register_pn_device")[0]["params"],
              (json{{"apns_device_token", ""}, {"gcm_device_token", "gcm-1"}}));
    // Not authenticated before the player's data arrives.
    EXPECT_FALSE(client->getIsAuth());
}

TEST_F(AuthenticationTest, AnAnswerWithoutAPlayerIdSignsNobodyIn) {
    // A token alone is not enough: without a player_id no player is created and no player data is
    // requested.
    client->socketManagerDidAuth(client->getSocketManager(), json{{"token", "t"}}, json());
    EXPECT_EQ(players->getPlayer(), nullptr);
    EXPECT_TRUE(peer.getSentRequests("get_player_data").empty());
}

TEST_F(AuthenticationTest, EachRefusal) {
    // What a refusal leads to: a logout, an error shown to the player, or a report to the
    // observers.
    struct Case {
        json error;
        bool logsOut;
        bool shown;
        bool toObservers;
    };
    // In this table a refusal either logs out or reaches the observers, not both. An invalid token
    // logs out without a message, and an error with only a code is handled like a wrong password.
    const std::vector<Case> cases = {
        {{{"message", "err:invalid_token"}}, true, false, false},
        {{{"message", "err:login_multiple_devices"}}, true, true, false},
        {{{"message", "Một thiết bị không được dùng để đăng ký nhiều tài khoản"}}, true, true, false},
        {{{"message", "err:need_logout"}}, true, true, false},
        {{{"message", "err:wrong_password"}}, false, false, true},
        {{{"code", 3}}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error.dump());
        TearDown();
        SetUp();
        // A code is set even though the type is a password login, so the check below can tell
        // closing, which keeps it, from logging out, which clears it.
        setCredentials("login", "binh", "pw", "913204");
        client->socketManagerDidAuth(client->getSocketManager(), json(), c.error);
        peer.flush();
        EXPECT_EQ(sent("logout").size(), c.logsOut ? 1u : 0u);
        // Logging out leaves the socket to the platform's logout; a refusal that only closes asks for the close.
        EXPECT_EQ(sent("closeSocket").size(), c.logsOut ? 0u : 1u);
        const std::string message = ZQJson::getString(c.error, "message");
        // Counts exact journal entries, so an error shown or reported twice fails just like one
        // left out.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "displayError " + message), c.shown ? 1 : 0);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "auth error " + c.error.dump()), c.toObservers ? 1 : 0);
        EXPECT_EQ(client->getAuthType().asString(), "");
        EXPECT_EQ(client->getPassword().asString(), "");
        // Closing keeps the code for the next code login; logging out forgets i
        EXPECT_EQ(client->getCode().asString(), c.logsOut ? "" : "913204");
        EXPECT_EQ(isSignInScreen(), c.logsOut);
    }
}

TEST_F(AuthenticationTest, MaintenanceAndVersionRefusalsShowTheirAlertAndClose) {
    client->socketManagerDidAuth(client->getSocketManager(), json(),
                                 {{"message", "err:maintenance"}, {"details", {{"end", "2026-12-28T03:30:00Z"}}}});
    ASSERT_NE(players->maintenanceAlert, nullptr);
    EXPECT_TRUE(players->getIsMantenance());
    EXPECT_EQ(players->maintenanceAlert->getTitleLabel()->getString(), "Bảo trì");
    // Compares only the text in front of the time; the formatted time itself is not checked.
    EXPECT_NE(players->maintenanceAlert->getMessageLabel()->getString().find("Hệ thống đang được bảo trì và sẽ hoàn tất vào lúc "),
              std::string::npos);
    // The version refusal comes while the maintenance alert is still open. Both alerts stay, and
    // each refusal has asked for its own close, hence two in total.
    client->socketManagerDidAuth(client->getSocketManager(), json(),
                                 {{"message", "err:version"}, {"details", {{"version", "3.0.1"}}}});
    ASSERT_NE(players->newVersionAlert, nullptr);
    EXPECT_EQ(players->newVersionAlert->getMessageLabel()->getString(),
              "Hiện đã có phiên bản mới (3.0.1). Hãy tải về để sử dụng");
    EXPECT_EQ(sent("closeSocket").size(), 2u);
    EXPECT_TRUE(sent("logout").empty());

    // Starts the counts anew, so that what follows can be put down to the presses alone.
    peer.clearOutgoing();
    // Pressed before the maintenance alert on purpose: accepting a new version opens the store and
    // must not reconnect. Accepting the maintenance alert does reconnect and clears the
    // maintenance flag.
    players->newVersionAlert->okPressed();
    EXPECT_EQ(players->newVersionAlert, nullptr);
    EXPECT_EQ(sent("openStoreToDownloadNewVersion").size(), 1u);
    EXPECT_TRUE(sent("startSocketConnection").empty());
    players->maintenanceAlert->okPressed();
    EXPECT_EQ(players->maintenanceAlert, nullptr);
    EXPECT_FALSE(players->getIsMantenance());
    EXPECT_EQ(sent("startSocketConnection").size(), 1u);
}

TEST_F(AuthenticationTest, AMaintenanceEndThatIsNotADateIsLeftOutOfTheAlert) {
    // Ends that cannot be used: absent, empty, plain words, a number, month 13 with day 40, and a
    // valid date followed by extra text. The last one shows that the whole string has to be a
    // date, not just its beginning.
    const json details[] = {json::object(), {{"end", ""}}, {{"end", "sáng mai"}}, {{"end", 1767000000}},
                            {{"end", "2026-13-40T03:30:00Z"}}, {{"end", "2026-12-28T03:30:00Z trễ"}}};
    for (const json& d : details) {
        SCOPED_TRACE(d.dump());
        client->socketManagerDidAuth(client->getSocketManager(), json(), {{"message", "err:maintenance"}, {"details", d}});
        ASSERT_NE(players->maintenanceAlert, nullptr);
        EXPECT_EQ(players->maintenanceAlert->getMessageLabel()->getString(), "Hệ thống đang được bảo trì");
        // Closing the alert sets the pointer back to null, so the check at the top of the next
        // round proves that a new alert was made.
        players->maintenanceAlert->okPressed();
    }
}

TEST_F(AuthenticationTest, AResponseWithNeedLogoutSignsInFirstThenLogsOut) {
    // Carries a full answer and an error at once. The answer is worked through first, so the
    // platform still gets its loginCallback before the error is shown and the logout removes the
    // player.
    client->socketManagerDidAuth(client->getSocketManager(), authAnswer(), {{"message", "err:need_logout"}});
    EXPECT_EQ(sent("loginCallback").size(), 1u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "displayError err:need_logout"), 1);
    EXPECT_EQ(sent("logout").size(), 1u);
    EXPECT_EQ(players->getPlayer(), nullptr);
    // The fallback is -1, so reading 0 proves that the logout stored a zero and did not just leave
    // the key unset.
    EXPECT_EQ(engine::UserDefault::getInstance()->getDoubleForKey(kPlayerId, -1), 0);
}

TEST_F(AuthenticationTest, SessionTimeoutWaitsForThePressThenLogsOut) {
    signInWithPassword();
    peer.clearOutgoing();
    // Sent twice, yet one press further down leads to exactly one logout. Until that press the
    // player stays signed in.
    push("session_timeout", json::object());
    push("session_timeout", json::object());
    ZQDialogView* alert = client->getSessionTimeoutAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getTitleLabel()->getString(), "Đăng xuất");
    EXPECT_TRUE(sent("logout").empty());
    EXPECT_NE(players->getPlayer(), nullptr);
    alert->okPressed();
    EXPECT_EQ(sent("logout").size(), 1u);
    // The logout message is enough; the client does not ask for a close of its own.
    EXPECT_TRUE(sent("closeSocket").empty());
    EXPECT_EQ(players->getPlayer(), nullptr);
}

TEST_F(AuthenticationTest, SessionTerminateLogsOutAtOnce) {
    signInWithPassword();
    // Unlike a timeout there is no dialog: the logout has gone out by the time the notice is
    // handled, and the switch to the sign-in screen is checked after settling.
    push("session_terminate", json::object());
    EXPECT_EQ(sent("logout").size(), 1u);
    EXPECT_EQ(sent("logoutFacebook").size(), 1u);
    // A password login sets this to true; the logout has to take it back.
    EXPECT_FALSE(client->getAlreadyTryToAuth());
    EXPECT_EQ(players->getPlayer(), nullptr);
    settle();
    EXPECT_TRUE(isSignInScreen());
}

TEST_F(AuthenticationTest, MaintenanceNoticeBannerKeepsTheConnectionAndZeroClosesIt) {
    signInWithPassword();
    // The duration is text that is placed into the banner as it stands, so "5 phút" appears
    // unchanged in the title.
    push("maintenance_notice", {{"duration", "5 phút"}});
    EXPECT_EQ(bannerTitle(), "Hệ thống sẽ bảo trì sau 5 phút nữa");
    EXPECT_TRUE(sent("closeSocket").empty());
    EXPECT_EQ(players->maintenanceAlert, nullptr);

    // A duration of zero means now: the connection is closed and the alert takes the place of the
    // banner.
    push("maintenance_notice", {{"duration", "0"}, {"end", "2026-12-28T03:30:00Z"}});
    ZQDialogView* first = players->maintenanceAlert;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(sent("closeSocket").size(), 1u);
    // A repeated notice must keep the alert that is already open, hence the comparison by pointer.
    push("maintenance_notice", {{"duration", "0"}, {"end", "2026-12-28T04:30:00Z"}});
    EXPECT_EQ(players->maintenanceAlert, first);
    push("maintenance_notice", {{"duration", 0}});
    // Three zero notices give two closes in total. The count is read only after the third, so this
    // check does not settle which of the last two asked for the second one.
    EXPECT_EQ(sent("closeSocket").size(), 2u);
}

TEST_F(AuthenticationTest, LogoutForgetsThePreviousAccount) {
    signInWithPassword();
    // Kept so that the object can be compared after the logout: the manager must still find it
    // under id 7, but with its token emptied.
    ZQPlayer* previous = players->getPlayer();
    // Gives the counters values other than zero, so the zeros checked later can only come from the
    // logout. The friend list and the bonus are filled for the same reason.
    answer(lastRequestId("get_total_number_of_notifications"),
           {{"total", 4}, {"friend_request", 1}, {"other", 3}, {"unread_inbox_messages", 2}});
    players->fetchFriendList();
    answer(lastRequestId("get_friend_list"), {{"friends", {{{"to_player", {{"id", 30}}}}}}});
    players->fetchEventList();
    answer(lastRequestId("get_event_list"), {{"results", json::array()}});
    ZQTimeBonus* bonus = players->getTimeBonus();
    bonus->bonus = 500;
    players->fetchFriendRequestNotificationList();
    // The id is noted while the request is still open, so that its answer can be delivered after
    // the logout.
    const std::string pendingList = lastRequestId("get_friend_request_notification_list");
    ASSERT_EQ(players->getFriendList()->size(), 1u);

    client->logoutAndCloseConnection();
    EXPECT_TRUE(sent("closeSocket").empty());
    EXPECT_EQ(players->getPlayer(), nullptr);
    EXPECT_EQ(players->getPlayer(7), previous);
    EXPECT_EQ(previous->getToken().asString(), "");
    EXPECT_TRUE(players->getFriendList()->empty());
    EXPECT_TRUE(players->getEvents()->empty());
    EXPECT_EQ(players->getNumberOfNotifications(), 0);
    EXPECT_EQ(players->getNumberOfInboxMessages(), 0);
    // The bonus object is reset in place: same pointer, amount back from 500 to 0. Holders of that
    // pointer therefore see the cleared state.
    EXPECT_EQ(players->getTimeBonus(), bonus);
    EXPECT_EQ(bonus->bonus, 0);
    EXPECT_EQ(players->getFacebookAccessToken().asString(), "");

    // An answer to a request sent for the previous account is not applied to the next one.
    answer(pendingList, {{"results", {{{"data", {{"from_player", {{"id", 31}}}}}}}}});
    EXPECT_TRUE(players->getFriendRequestNotifications()->empty());
}

TEST_F(AuthenticationTest, WithTheLobbyInstalledTheFirstDataOpensTheLobbyScreen) {
    ZQSoundUtils::getInstance()->setGeoTarget("VN");
    // Installed before signing in, because the first player data is what makes the lobby screen
    // open.
    ZQAppHooks::install();
    signInWithPassword();
    auto* scene = dynamic_cast<ZQScene*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(dynamic_cast<StartMenuScene*>(scene->getMainLayer()), nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
}

// Outside the target country the Sic Bo wheel is the first screen, and it stays the only one: a
// later answer without a room and going to the background leave it where it is.
TEST_F(AuthenticationTest, OutsideTheTargetCountryTheFirstDataOpensTheSicboWheelAlone) {
    ZQSoundUtils::getInstance()->setGeoTarget("US");
    ZQAppHooks::install();
    signInWithPassword();
    engine::Director* director = engine::Director::getInstance();
    auto* scene = dynamic_cast<ZQScene*>(director->getRunningScene());
    ASSERT_NE(scene, nullptr);
    auto* wheel = dynamic_cast<ZQSicboWheelGameScene*>(scene->getMainLayer());
    ASSERT_NE(wheel, nullptr);
    // The wheel has to show the manager's own money game, not a second instance of it.
    EXPECT_EQ(wheel->getGame(), ZQGameManager::getInstance()->getMinigame("sicbo", "money"));
    EXPECT_EQ(director->getSceneCount(), 1u);

    // Two things that might move the screen: going to the background, and a new set of player data
    // whose room is null.
    ZQPlayerManager::getInstance()->handleEnterBackground();
    ZQPlayerManager::getInstance()->fetchPlayerData(false);
    answer(lastRequestId("get_player_data"), {{"id", 1001}, {"username", "lan"}, {"room", nullptr}});
    // Runs one frame, so that a scene change asked for by the answer would have taken effect
    // before the comparison.
    director->mainLoop(1.0f / 60);
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_EQ(director->getSceneCount(), 1u);
}
