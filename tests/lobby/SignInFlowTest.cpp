/*
 * Runs the sign-in screens against a scripted platform peer and checks which messages go out, in
 * what order and after how many seconds. A test gives the peer a device and a socket script or
 * opens a screen directly, moves the clock on with run, then reads the recorded messages, the
 * running layer and the login panel. The stored geo target and any saved session decide which road
 * the start screen takes, so tests that need them set them before that screen runs. Sent messages
 * add up over a test, so a second connection shows as a count of 2.
 */
#include "LobbyFixture.h"

#include "games/sicbo/ZQSicboWheelGameScene.h"
#include "lobby/StartMenuScene.h"
#include "lobby/ZQAuthScene.h"
#include "lobby/ZQCodeLoginScene.h"
#include "lobby/ZQLoginPanel.h"
#include "lobby/ZQLoginScene.h"
#include "lobby/ZQRegisterScene.h"
#include "lobby/ZQResetPasswordScene.h"
#include "lobby/ZQSignIn.h"
#include "net/ZQHttpClient.h"
#include "widgets/ZQBtn.h"

// The start-up road of a device: what the start screen asks the platform, when, and how it signs in.
class SignInFlowTest : public LobbyTest {
protected:
    // The scenario is loaded before the managers and the scene exist, so whatever they ask on
    // creation already has its answer. Without a socket argument the script is an empty object,
    // which suits tests that never expect a connection.
    void startWithDevice(const json& device, const json& socket = json::object()) {
        peer.loadScenario({{"device", device},
                           {"socket", socket},
                           {"requests", {{"get_player_data", {{"response", {{"id", 7}, {"username", "an"}}}}}}}});
        ZQSoundUtils::getInstance()->setMainLoadStatus(true);
        createManagers();
        runScene(ZQAuthScene::createScene());
    }

    // The player_id 7 matches the id in the get_player_data answer of startWithDevice, so both
    // answers speak of the same player.
    static json signedIn() {
        const json player = {{"player_id", 7}, {"token", "t7"}, {"identifier", "i7"}, {"username", "an"}};
        return {{"open", true}, {"auth", {{"response", player}}}};
    }

    // The caller has to store a geo target first, otherwise the country question would be due
    // within the 4.1 seconds run here. The socket script opens but holds no auth answer, so the
    // start screen stays and a repeated connection would be counted.
    void expectImmediateConnection(const json& device, const std::string& expectedType) {
        startWithDevice(device, {{"open", true}});
        run(0.1);
        EXPECT_TRUE(sent("startSocketConnection"));
        EXPECT_EQ(lastAuthObject().value("type", ""), expectedType);
        EXPECT_EQ(shownPanel(), nullptr);
        // Passes the four-second mark, where a first start asks for the country, to show that no
        // late timer asks or connects again.
        run(4);
        EXPECT_FALSE(sent("showGeoDetail"));
        EXPECT_EQ(peer.getOutgoing("startSocketConnection").size(), 1u);
        EXPECT_NE(runningLayer<ZQAuthScene>(), nullptr);
    }

    // Null means either that another layer is running or that the panel is hidden. Tests that must
    // tell the two apart also check the running layer.
    ZQLoginPanel* shownPanel() {
        auto* start = runningLayer<ZQAuthScene>();
        return start && start->getLoginPanel()->isVisible() ? start->getLoginPanel() : nullptr;
    }
};

TEST_F(SignInFlowTest, FirstStartInVietnamAsksTheCountryAfterFourSecondsThenShowsTheLoginPanel) {
    startWithDevice({{"geo_target", "VN"}});
    // Stops just short of the four-second timer; the next 0.2 seconds carry the clock to 4.1 and
    // past it.
    run(3.9);
    EXPECT_FALSE(sent("showGeoDetail"));
    EXPECT_FALSE(sent("isLoggedInFacebook"));
    EXPECT_EQ(shownPanel(), nullptr);

    run(0.2);
    // Keeps just the two names of interest, so the comparison fixes their order and number
    // whatever else was sent around them.
    std::vector<std::string> asked;
    for (const json& envelope : peer.getOutgoing()) {
        const std::string name = envelope.value("calling_method_name", "");
        if (name == "showGeoDetail" || name == "isLoggedInFacebook") asked.push_back(name);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"showGeoDetail", "isLoggedInFacebook"}));
    // The permissions travel as JSON text inside the parameters, so they are parsed before
    // comparing.
    EXPECT_EQ(json::parse(peer.lastOutgoing("isLoggedInFacebook")["calling_method_params"].value("permissions", "")),
              json::array({"public_profile"}));
    run(0.1);
    EXPECT_EQ(ZQSoundUtils::getInstance()->getGeoTarget(), "VN");
    EXPECT_NE(shownPanel(), nullptr);

    // Brings the total to 9.2 seconds, beyond the 7.3 by which a device outside Vietnam has
    // connected by itself. In Vietnam the screen keeps waiting for the player.
    run(5);
    EXPECT_FALSE(sent("startSocketConnection"));
    EXPECT_NE(runningLayer<ZQAuthScene>(), nullptr);
}

TEST_F(SignInFlowTest, PasswordLoginFromThePanelReachesTheLobby) {
    // With the country already stored, the question is skipped and the panel is up after 0.1
    // seconds instead of four.
    ZQSoundUtils::getInstance()->setGeoTarget("VN");
    startWithDevice({{"geo_target", "VN"}}, signedIn());
    run(0.1);
    EXPECT_FALSE(sent("showGeoDetail"));
    ZQLoginPanel* panel = shownPanel();
    ASSERT_NE(panel, nullptr);

    // Both fields are still empty, so this tap must not start a connection.
    tapNode(panel->getLoginBtn());
    EXPECT_FALSE(sent("startSocketConnection"));

    type(panel->getUsernameField(), "an");
    type(panel->getPasswordField(), "secret-pass");
    tapNode(panel->getLoginBtn());
    run(0.2);

    json auth = lastAuthObject();
    EXPECT_EQ(auth.value("type", ""), "auth_player_by_password");
    EXPECT_EQ(auth.value("username", ""), "an");
    EXPECT_EQ(auth.value("password", ""), "secret-pass");
    run(0.1);
    EXPECT_NE(runningLayer<StartMenuScene>(), nullptr);
    // A count of 1 shows that the lobby took the place of the sign-in scene and was not pushed on
    // top of it.
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    // No log line may carry the typed password.
    for (const std::string& line : log) EXPECT_EQ(line.find("secret-pass"), std::string::npos) << line;
}

TEST_F(SignInFlowTest, OutsideVietnamAGeneratedAccountIsRegisteredAfterBothTimers) {
    startWithDevice({{"geo_target", "US"}}, signedIn());
    run(4.1);
    EXPECT_TRUE(sent("isLoggedInFacebook"));
    EXPECT_EQ(ZQSoundUtils::getInstance()->getGeoTarget(), "US");
    EXPECT_NE(runningLayer<ZQAuthScene>(), nullptr);
    EXPECT_EQ(shownPanel(), nullptr);

    // Now at 5.6 seconds: the first timer has replaced the start screen with the login scene. The
    // second has not run out at 6.9 and has by 7.3, when the account is sent.
    run(1.5);
    auto* login = runningLayer<ZQLoginScene>();
    ASSERT_NE(login, nullptr);
    // The null cast proves that the start screen itself is no longer the layer found.
    EXPECT_EQ(dynamic_cast<ZQAuthScene*>(login), nullptr);
    run(1.3);
    EXPECT_FALSE(sent("startSocketConnection"));

    run(0.4);
    ASSERT_TRUE(sent("startSocketConnection"));
    json auth = lastAuthObject();
    EXPECT_EQ(auth.value("type", ""), "create_new_player");
    EXPECT_EQ(auth.value("geo_target", ""), "1");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(auth.value("username", "").rfind("guest_", 0), 0u);
    EXPECT_EQ(auth.value("password", "").size(), 16u);
    run(0.1);
    EXPECT_NE(runningLayer<ZQSicboWheelGameScene>(), nullptr);
}

TEST_F(SignInFlowTest, ARefusedGeneratedAccountIsNotRegisteredAgainAndAgain) {
    ZQSoundUtils::getInstance()->setGeoTarget("US");
    startWithDevice({{"geo_target", "US"}},
                    {{"open", true},
                     {"auth", {{"error", {{"message", "Một thiết bị không được dùng để đăng ký nhiều tài khoản"}}}}}});
    // With the country stored, the four-second wait falls away. What remains is the 1.5 + 1.3 +
    // 0.4 = 3.2 seconds that the test above needs from the country answer to the registration.
    run(3.2);
    ASSERT_EQ(peer.getOutgoing("authSocket").size(), 1u);
    EXPECT_EQ(lastAuthObject().value("type", ""), "create_new_player");
    EXPECT_EQ(shownErrors.size(), 1u);

    // Ten idle seconds would let a repeating timer register again. The count has to stay at 1, and
    // the visible panel leaves the player a way to sign in by hand.
    run(10);
    EXPECT_EQ(peer.getOutgoing("authSocket").size(), 1u);
    auto* login = runningLayer<ZQLoginScene>();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->getLoginPanel()->isVisible());
}

TEST_F(SignInFlowTest, TwoGeneratedAccountsDiffer) {
    EXPECT_NE(ZQSignIn::generateUsername(), ZQSignIn::generateUsername());
    EXPECT_NE(ZQSignIn::generatePassword(), ZQSignIn::generatePassword());
}

TEST_F(SignInFlowTest, ASavedLoginConnectsAsSoonAsTheFacebookCheckEnds) {
    ZQSoundUtils::getInstance()->setGeoTarget("US");
    createManagers();
    // Stored before the start screen runs. The geo target is US, so the expected auth_player also
    // shows that a saved login goes before a generated account.
    saveLogin(5, "binh");
    expectImmediateConnection({{"geo_target", "US"}}, "auth_player");
}

TEST_F(SignInFlowTest, AFacebookSessionConnectsAsSoonAsTheCheckEnds) {
    // In Vietnam the panel would normally appear; the session in the device script makes the start
    // screen connect without it.
    ZQSoundUtils::getInstance()->setGeoTarget("VN");
    expectImmediateConnection(
        {{"geo_target", "VN"},
         {"facebook", {{"access_token", "fb-token"}, {"user_id", "u1"}, {"username", "Fb"}, {"avatar", ""}}}},
        "auth_player_by_facebook");
}

TEST_F(SignInFlowTest, ARefusedLoginShowsTheErrorAndLetsThePlayerTryAgain) {
    ZQSoundUtils::getInstance()->setGeoTarget("VN");
    startWithDevice({{"geo_target", "VN"}},
                    {{"open", true}, {"auth", {{"error", {{"message", "err:wrong_password"}}}}}});
    run(0.1);
    ZQLoginPanel* panel = shownPanel();
    ASSERT_NE(panel, nullptr);
    type(panel->getUsernameField(), "an");
    type(panel->getPasswordField(), "wrong");
    tapNode(panel->getLoginBtn());
    // The button is busy from the tap until the refusal arrives, and must be released then or the
    // player could not try again.
    EXPECT_TRUE(panel->getLoginBtn()->getIsLoading());
    run(0.2);

    EXPECT_EQ(shownErrors.size(), 1u);
    EXPECT_FALSE(panel->getLoginBtn()->getIsLoading());
    EXPECT_EQ(shownPanel(), panel);
    EXPECT_EQ(ZQSocketClient::getInstance()->getPassword().asString(), "");

    // Nothing is retyped. An empty form sends nothing, so this second connection shows that the
    // fields kept their text although the client's password was cleared.
    tapNode(panel->getLoginBtn());
    run(0.2);
    EXPECT_EQ(peer.getOutgoing("startSocketConnection").size(), 2u);
    EXPECT_EQ(shownErrors.size(), 2u);
}

TEST_F(SignInFlowTest, TheOtherSignInScreensSetTheirCredentialsBeforeConnecting) {
    createManagers();
    ZQSocketClient* client = ZQSocketClient::getInstance();

    auto* registration = ZQRegisterScene::create();
    runScene(ZQScene::createWithMainLayer(registration));
    type(registration->getUsernameField(), "moi");
    type(registration->getPasswordField(), "abc123");
    // The two passwords differ in the last digit, so the first press must be held back; only the
    // corrected repeat connects.
    type(registration->getRepeatField(), "abc124");
    tapNode(registration->getRegisterBtn());
    EXPECT_FALSE(sent("startSocketConnection"));
    type(registration->getRepeatField(), "abc123");
    tapNode(registration->getRegisterBtn());
    EXPECT_TRUE(sent("startSocketConnection"));
    // Read without letting time pass, so the credentials must be in the client as soon as the
    // press has asked for the connection.
    EXPECT_EQ(client->getAuthType().asString(), "register");
    EXPECT_EQ(client->getUsername().asString(), "moi");
    EXPECT_EQ(client->getPassword().asString(), "abc123");

    auto* codeLogin = ZQCodeLoginScene::create();
    engine::Director::getInstance()->replaceScene(ZQScene::createWithMainLayer(codeLogin));
    peer.flush();
    type(codeLogin->getUsernameField(), "moi");
    type(codeLogin->getCodeField(), "4711");
    tapNode(codeLogin->getLoginBtn());
    EXPECT_EQ(client->getAuthType().asString(), "auth_player_by_code");
    EXPECT_EQ(client->getCode().asString(), "4711");
    // One connection from the registration and one from the code login.
    EXPECT_EQ(peer.getOutgoing("startSocketConnection").size(), 2u);
}

TEST_F(SignInFlowTest, PasswordRecoverySignsInWithTheNewPasswordOnceTheServerHasSetIt) {
    createManagers();
    ZQHttpClient::getInstance();
    peer.setHttpAnswer("user/register_reset_password", zqhost::PeerAnswer::fromJson({{"response", json::object()}}));
    peer.setHttpAnswer("user/reset_password", zqhost::PeerAnswer::fromJson({{"response", json::object()}}));
    auto* recovery = ZQResetPasswordScene::create();
    runScene(ZQScene::createWithMainLayer(recovery));

    // The phone field is empty, so no request may leave.
    recovery->sendCodePressed();
    EXPECT_FALSE(sent("requestHttp"));
    type(recovery->getPhoneField(), "0912345678");
    recovery->sendCodePressed();
    run(0.1);
    json sentCode = json::parse(peer.lastOutgoing("requestHttp")["calling_method_params"].value("params", "null"));
    EXPECT_EQ(sentCode.value("phone_number", ""), "0912345678");

    type(recovery->getCodeField(), "246810");
    type(recovery->getPasswordField(), "new-secret");
    recovery->resetPressed();
    const json request = peer.lastOutgoing("requestHttp")["calling_method_params"];
    EXPECT_EQ(request.value("urlString", ""), "user/reset_password");
    json reset = json::parse(request.value("params", "null"));
    EXPECT_EQ(reset.value("password", ""), "new-secret");
    EXPECT_EQ(reset.value("code", ""), "246810");
    // The reset request is out but its answer has not been delivered yet. Connecting now would use
    // a password the server may not have set, so the connection has to wait for the run below.
    EXPECT_FALSE(sent("startSocketConnection"));
    run(0.1);
    EXPECT_TRUE(sent("startSocketConnection"));
    EXPECT_EQ(ZQSocketClient::getInstance()->getAuthType().asString(), "login");
    EXPECT_EQ(ZQSocketClient::getInstance()->getUsername().asString(), "0912345678");
}
