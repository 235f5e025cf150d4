#include "bridge/NativeHelper.h"
#include "bridge/NativeHelperDelegate.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "net/YWCCSocketManager.h"
#include "net/ZQHttpClient.h"
#include "net/ZQSocketClient.h"
#include "net/ZQSocketClientObserver.h"
#include "support/FakePlatformPeer.h"
#include "util/ZQJson.h"

#include <gtest/gtest.h>

using json = nlohmann::json;

namespace {

// Both interfaces write into the same vector, so a test can check the order of callbacks across
// them as well as their content.
class Journal : public ZQSocketClientObserver, public NativeHelperDelegate {
public:
    // The side that is absent is a null JSON value and dumps as "null", so a success reads
    // "request_1 {...} null" and an error "request_2 null {...}".
    void socketClientDidReceiveResponse(const engine::Value& id, const json& response, const json& error) override {
        lines.push_back(id.asString() + " " + response.dump() + " " + error.dump());
    }
    // The JSON library keeps object keys sorted, so "data" comes before "method" here whatever
    // order the scenario wrote them in.
    void socketClientDidReceiveRequest(const json& message) override { lines.push_back("push " + message.dump()); }
    void didReceiveGeoTarget(const std::string& code) override { lines.push_back("geo " + code); }
    void didReceiveAppVersion(const std::string& v) override { lines.push_back("version " + v); }
    void didReceiveDeviceIdentifier(const std::string& id) override { lines.push_back("identifier " + id); }
    void didReceiveDeviceCodeAndType(const std::string& c, const std::string& t) override {
        lines.push_back("device " + c + " " + t);
    }
    // The two unnamed strings are left out of the line; only the login flag, the token and the
    // name can be compared.
    void didReceiveFacebookSession(bool in, const std::string& token, const std::string&, const std::string& name,
                                   const std::string&) override {
        lines.push_back(std::string("facebook ") + (in ? "yes " : "no ") + token + " " + name);
    }
    void didReceiveInAppPurchase(const std::string& status, const std::string& message, const std::string&,
                                 const std::string&) override {
        lines.push_back("store " + status + " " + message);
    }
    std::vector<std::string> lines;
};

class ScriptedPeerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        // The expected ids start again at request_1 in each test, so the client is dropped first
        // and the journal joins a new one.
        ZQSocketClient::destroyInstance();
        ZQSocketClient::getInstance()->addObserver(&journal);
        NativeHelper::getInstance()->setDelegate(&journal);
    }
    void TearDown() override {
        // The peer comes to rest first, while the delegate and the clients it may still deliver to
        // exist. The helper is not destroyed here, so its pointer to the journal has to be cleared
        // before the fixture goes.
        peer.waitIdle();
        NativeHelper::getInstance()->setDelegate(nullptr);
        ZQSocketClient::destroyInstance();
        ZQHttpClient::destroyInstance();
        engine::Director::getInstance()->reset();
    }

    // The flush before returning means that a scripted answer, and the pushes that come with it,
    // are in the journal when the caller goes on.
    engine::Value request(const std::string& name, const json& params = json()) {
        engine::Value id = ZQSocketClient::getInstance()->sendRequest(name, params);
        peer.flush();
        return id;
    }

    // Members are destroyed in reverse order, so the journal goes before the peer; TearDown must
    // already have cut the links to it.
    FakePlatformPeer peer;
    Journal journal;
};

}  // namespace

TEST_F(ScriptedPeerTest, AnswersRequestsByNameFromAScenario) {
    // A list is used up one answer per request and its last entry then repeats: the first
    // join_room gets the error, the second and the third both get room 4. A push attached to an
    // answer arrives after that answer.
    peer.loadScenario(json::parse(R"({
        "requests": {
            "get_games": {"response": {"games": []}, "pushes": [{"method": "jackpot_change", "data": {"v": 1}}]},
            "join_room": [{"error": {"message": "err:room_full"}}, {"response": {"room_id": 4}}]
        }
    })"));
    request("get_games");
    request("join_room");
    request("join_room");
    request("join_room");
    // A name with no script gives neither a response nor an error, so no line appears for it.
    request("no_script_for_this");
    EXPECT_EQ(journal.lines, (std::vector<std::string>{
                                 "request_1 {\"games\":[]} null",
                                 "push {\"data\":{\"v\":1},\"method\":\"jackpot_change\"}",
                                 "request_2 null {\"message\":\"err:room_full\"}",
                                 "request_3 {\"room_id\":4} null",
                                 "request_4 {\"room_id\":4} null",
                             }));
    EXPECT_EQ(peer.getSentRequests("join_room").size(), 3u);
}

TEST_F(ScriptedPeerTest, AnswersChosenByARequestParameterKeepTheirOwnTurnsAndStarTakesTheRest) {
    peer.loadScenario(json::parse(R"({
        "requests": {
            "join_room": {"by": "room_id", "answers": {
                "5": [{"response": {"id": 5}}, {"response": {"id": 55}}],
                "bau": {"response": {"id": 12}}}},
            "get_game": {"by": "game_code", "answers": {"xocdia": {"response": {"game": 1}}, "*": {"response": {}}}}
        }
    })"));
    // Scenario keys are strings, yet the number 5 has to find the key "5". Room 5 answers 5, then
    // 55, then 55 again, and the "bau" request in between does not use up one of its turns.
    request("join_room", json{{"room_id", 5}});
    request("join_room", json{{"room_id", "bau"}});
    request("join_room", json{{"room_id", 5}});
    request("join_room", json{{"room_id", 5}});
    // Room 6 and a request with no parameters match no key, and join_room has no star entry, so
    // both stay unanswered. They still use up request_5 and request_6, which is why the next line
    // is request_7.
    request("join_room", json{{"room_id", 6}});
    request("join_room");
    request("get_game", json{{"game_code", "tienlen"}});
    EXPECT_EQ(journal.lines, (std::vector<std::string>{
                                 "request_1 {\"id\":5} null",
                                 "request_2 {\"id\":12} null",
                                 "request_3 {\"id\":55} null",
                                 "request_4 {\"id\":55} null",
                                 "request_7 {} null",
                             }));
}

TEST_F(ScriptedPeerTest, AnswerFunctionsSeeTheRequestParameters) {
    // An empty optional means that the peer stays silent: n = 21 gives {"twice":42}, while n = -1
    // leaves no line.
    peer.setAnswerFunction("echo", [](const json& params) -> std::optional<zqhost::PeerAnswer> {
        if (ZQJson::getInt(params, "n") < 0) return std::nullopt;
        return zqhost::PeerAnswer{json{{"twice", 2 * ZQJson::getInt(params, "n")}}, json(), {}};
    });
    request("echo", json{{"n", 21}});
    request("echo", json{{"n", -1}});
    EXPECT_EQ(journal.lines, std::vector<std::string>{"request_1 {\"twice\":42} null"});
}

TEST_F(ScriptedPeerTest, ReportsSocketOpenAuthenticationAndClose) {
    std::vector<std::string> events;
    ZQSocketClient* client = ZQSocketClient::getInstance();
    client->setOpenHandler([&] {
        events.push_back("open");
        client->getSocketManager()->auth(json{{"type", "auth_player"}});
    });
    client->setAuthHandler([&](const json& r, const json& e) { events.push_back("auth " + r.dump() + " " + e.dump()); });
    peer.loadScenario(json::parse(R"({"socket": {"open": true, "auth": {"response": {"id": 3}}}})"));

    client->startConnection();
    // The open handler is what sends the authentication request, so a second flush is needed to
    // deliver its answer after the first has delivered the open.
    peer.flush();
    peer.flush();
    // Marked as finished before the close, so that the getIsAuth check below covers a client that
    // had got through authentication.
    client->markFinishAuth();
    client->getSocketManager()->close();
    peer.flush();
    EXPECT_EQ(events, (std::vector<std::string>{"open", "auth {\"id\":3} null"}));
    EXPECT_FALSE(client->getIsAuth());

    // With opening switched off a new connection attempt must add no event, so the count stays at
    // the two from before.
    peer.setOpensOnConnect(false);
    client->startConnection();
    peer.flush();
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(ScriptedPeerTest, PushesGoOutOnThePeerClock) {
    peer.loadScenario(json::parse(R"({"pushes": [
        {"after": 2.0, "method": "second", "data": 2},
        {"after": 0.5, "method": "first", "data": 1}
    ]})"));
    // The clock stands at 0.4, short of the 0.5 push. The next step brings it to exactly 0.5,
    // which already counts as due, and the last one passes 2.0. The scenario lists the later push
    // first, so the due time decides the order.
    peer.advance(0.4);
    peer.flush();
    EXPECT_TRUE(journal.lines.empty());
    peer.advance(0.1);
    peer.flush();
    peer.advance(5);
    peer.flush();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"push {\"data\":1,\"method\":\"first\"}",
                                                        "push {\"data\":2,\"method\":\"second\"}"}));
}

TEST_F(ScriptedPeerTest, PushesDueAtTheSameTimeKeepTheOrderTheyWereScheduledIn) {
    // Delays count from the clock at the time of scheduling. From 1.0, a is due at 1.5, b and c at
    // 2.0 and d at 4.0; e, scheduled at 1.25, is due at 2.0 too. These fractions are exact in
    // binary, so the tie is a real one. The clock ends at 2.25, before d.
    peer.advance(1);
    peer.schedulePush(1.0, "b", 1);
    peer.schedulePush(0.5, "a", 1);
    peer.schedulePush(1.0, "c", 1);
    peer.schedulePush(3.0, "d", 1);
    peer.advance(0.25);
    peer.schedulePush(0.75, "e", 1);  // due with b and c, scheduled after them
    peer.advance(1);
    peer.flush();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"push {\"data\":1,\"method\":\"a\"}",
                                                        "push {\"data\":1,\"method\":\"b\"}",
                                                        "push {\"data\":1,\"method\":\"c\"}",
                                                        "push {\"data\":1,\"method\":\"e\"}"}));
}

TEST_F(ScriptedPeerTest, DeviceQueriesAreAnsweredFromTheConfiguration) {
    peer.loadScenario(json::parse(R"({"device": {
        "device_identifier": "dev-1", "app_version": "2.0", "device_code": "c", "device_type": "android",
        "geo_target": "US", "facebook": {"access_token": "fb", "user_id": "u", "username": "Lan", "avatar": "a"}
    }})"));
    NativeHelper* helper = NativeHelper::getInstance();
    helper->getDeviceIdentifier();
    helper->getAppVersion();
    helper->getDeviceCodeAndType();
    helper->showGeoDetail();
    helper->isLoggedInFacebook({"public_profile"});
    // The scenario says nothing about a store, so a purchase is reported as failed rather than
    // left without an answer.
    helper->purchaseAndroidIap("gem", "payload");
    peer.flush();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"identifier dev-1", "version 2.0", "device c android", "geo US",
                                                        "facebook yes fb Lan",
                                                        "store failed The store is not available"}));
}

TEST_F(ScriptedPeerTest, WithoutAConfiguredSessionThereIsNoFacebookLogin) {
    NativeHelper::getInstance()->isLoggedInFacebook({"public_profile"});
    peer.flush();
    // The two spaces at the end belong to the expected text: the token and the name are both
    // empty.
    EXPECT_EQ(journal.lines, std::vector<std::string>{"facebook no  "});
}

TEST_F(ScriptedPeerTest, HttpPostsAreAnsweredByPath) {
    // The key is the path that the verify call posts to, with no host in it.
    peer.loadScenario(json::parse(R"({"http": {"user/verify_otp": {"response": {"ok": true}}}})"));
    std::vector<std::string> answers;
    ZQHttpClient::getInstance()->verifyOtpCode("1", "2", nullptr,
                                               [&](ZQJsonResponse* r) { answers.push_back(r->getResponse().dump()); });
    peer.flush();
    EXPECT_EQ(answers, std::vector<std::string>{"{\"ok\":true}"});
}
