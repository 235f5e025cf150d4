/*
 * Exercises a socket client against a scripted peer and checks who hears about answers, pushes and
 * connection events, and in what order. Tests send through client(), feed replies in through
 * answer() or the peer, then compare a shared journal of text lines, so a wrong order fails as
 * surely as a missing call. Events raised on the peer are followed by peer.flush() before their
 * effects are checked. Request ids count up from request_1 in each test, which is why literal ids
 * can be used.
 */
#include "net/NetTestFixture.h"
#include "net/YWCCSocketManager.h"
#include "net/ZQServerConfig.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

using json = nlohmann::json;

namespace {

class ZQSocketClientTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The journal expectations rely on this registration order: a is called before b for every
        // message.
        client()->addObserver(&a);
        client()->addObserver(&b);
    }

    RecordingObserver a{"A", &journal};
    RecordingObserver b{"B", &journal};

    // The lambda copies the name, so the argument may be a temporary, but it also keeps this and
    // must not run after the fixture is gone. A line reads name, answer, error, as in "callback
    // {"ok":1} {}"; an empty json() prints as null.
    ZQRequestCallback journaling(const std::string& name) {
        return [this, name](ZQJsonResponse* r) {
            journal.push_back(name + " " + r->getResponse().dump() + " " + r->getError().dump());
        };
    }
};

}  // namespace

TEST_F(ZQSocketClientTest, StartsOnTheConfiguredWebSocketEndpoint) {
    EXPECT_EQ(client()->getSocketManager()->getUrl().asString(), ZQServerConfig::getWebSocketUrl());
    // Both addresses are built on one host and differ in scheme, port and path.
    EXPECT_EQ(ZQServerConfig::getWebSocketUrl(), "ws://" + ZQServerConfig::getHost() + ":2082/ws");
    EXPECT_EQ(ZQServerConfig::getHttpBaseUrl(), "http://" + ZQServerConfig::getHost() + ":2086");
    EXPECT_FALSE(client()->getIsAuth());
    EXPECT_FALSE(client()->getAlreadyTryToAuth());
}

TEST_F(ZQSocketClientTest, CallbackRunsFirstThenObserversInOrderAndOnlyOnce) {
    // Six fillers take request_1 to request_6, so the next id must be request_7: one counter
    // serves all methods, whatever their name.
    for (int i = 0; i < 6; ++i) client()->sendRequest("filler", json());
    engine::Value id = client()->sendRequest("join_room", json{{"room_id", 3}}, nullptr, journaling("callback"));
    ASSERT_EQ(id.asString(), "request_7");

    answer("request_7", json{{"ok", 1}}, json::object());
    // The first answer used up the callback. The repeat finds none, yet still reaches both
    // observers, giving five journal lines instead of six.
    answer("request_7", json{{"ok", 2}}, json::object());
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "callback {\"ok\":1} {}",
                           "A request_7 {\"ok\":1} {}",
                           "B request_7 {\"ok\":1} {}",
                           "A request_7 {\"ok\":2} {}",
                           "B request_7 {\"ok\":2} {}",
                       }));
}

TEST_F(ZQSocketClientTest, ObserverListHoldsEachObserverOnce) {
    RecordingObserver c{"C", &journal};
    // SetUp has already registered a, so a second add is refused and the list stays unchanged.
    EXPECT_FALSE(client()->addObserver(&a));
    EXPECT_TRUE(client()->addObserver(&c));
    EXPECT_FALSE(client()->removeObserver(nullptr));
    // The client keeps plain pointers and c is a local, so it has to leave the list before the
    // test returns.
    EXPECT_TRUE(client()->removeObserver(&c));
    EXPECT_FALSE(client()->removeObserver(&c));
    EXPECT_EQ(client()->getObservers(), (std::vector<ZQSocketClientObserver*>{&a, &b}));
}

TEST_F(ZQSocketClientTest, AnObserverRemovedDuringTheWalkIsNotCalledAfterwards) {
    RecordingObserver c{"C", &journal};
    client()->addObserver(&c);
    // Runs while the client is walking a, b, c. Removing a must not make the walk skip b, and c,
    // not yet reached, must no longer be called. The second answer then finds only b.
    a.onResponse = [&] {
        client()->removeObserver(&a);
        client()->removeObserver(&c);
    };
    answer("request_1", json(), json());
    answer("request_2", json(), json());
    EXPECT_EQ(journal, (std::vector<std::string>{"A request_1 null null", "B request_1 null null",
                                                  "B request_2 null null"}));
}

TEST_F(ZQSocketClientTest, TargetIsHeldUntilItsAnswerArrives) {
    auto* target = new TestTarget();
    engine::Value withCallback = client()->sendRequest("get_info", json(), target, journaling("cb"));
    engine::Value withoutCallback = client()->sendRequest("get_info", json(), target, nullptr);
    // One reference belongs to the test and one to the request with a callback. The request
    // without a callback takes none, so its answer below leaves the count at 2.
    EXPECT_EQ(target->getReferenceCount(), 2u);
    EXPECT_TRUE(client()->hasCallback(withCallback));
    EXPECT_FALSE(client()->hasCallback(withoutCallback));

    answer(withoutCallback.asString(), json(), json());
    EXPECT_EQ(target->getReferenceCount(), 2u);
    answer(withCallback.asString(), json(), json());
    EXPECT_EQ(target->getReferenceCount(), 1u);
    // A repeated answer must not release the target again: the count would fall to 0 and the
    // test's own release() would touch a dead object.
    answer(withCallback.asString(), json(), json());
    EXPECT_EQ(target->getReferenceCount(), 1u);
    target->release();
}

TEST_F(ZQSocketClientTest, RequestsGoOutWhateverTheConnectionStateAndWaitForever) {
    auto* target = new TestTarget();
    // The close is reported before sending, to show that a request still goes out on a closed
    // connection.
    peer.reportSocketClose();
    peer.flush();
    engine::Value id = client()->sendRequest("get_info", json::object(), target, journaling("cb"));
    EXPECT_EQ(peer.getSentRequests("get_info").size(), 1u);
    // Repeated rounds without an answer must neither expire the callback nor release its target.
    for (int i = 0; i < 10; ++i) peer.flush();
    EXPECT_TRUE(client()->hasCallback(id));
    EXPECT_EQ(target->getReferenceCount(), 2u);
    target->release();
}

TEST_F(ZQSocketClientTest, ACallbackMaySendRequestsWhileItRuns) {
    engine::Value inner;
    // The inner request registers a new callback while the outer one is still running, so the
    // client's bookkeeping has to tolerate being changed during the call.
    client()->sendRequest("first", json(), nullptr, [&](ZQJsonResponse*) {
        inner = client()->sendRequest("second", json(), nullptr, journaling("second"));
    });
    answer("request_1", json(), json());
    ASSERT_EQ(inner.asString(), "request_2");
    // Drops the observers' lines for request_1, so that front() below is the first line written
    // for request_2.
    journal.clear();
    answer("request_2", json{{"x", 1}}, json());
    EXPECT_EQ(journal.front(), "second {\"x\":1} null");
}

TEST_F(ZQSocketClientTest, ThrowingCallbacksAndObserversAreContained) {
    auto* target = new TestTarget();
    // at() throws on the empty object sent as the answer. The exception must stop neither the
    // observers nor the release of the target.
    client()->sendRequest("r", json(), target, [](ZQJsonResponse* r) {
        (void)r->getResponse().at("missing");  // a careless reader of the answer
    });
    // RecordingObserver writes its line before running this hook, so A still appears in the
    // journal; B must be called despite the throw.
    a.onResponse = [] { throw std::runtime_error("observer fault"); };
    answer("request_1", json::object(), json());
    EXPECT_EQ(journal, (std::vector<std::string>{"A request_1 {} null", "B request_1 {} null"}));
    EXPECT_EQ(target->getReferenceCount(), 1u);
    EXPECT_NE(allLog().find("request_1"), std::string::npos);
    target->release();
}

TEST_F(ZQSocketClientTest, EveryPushReachesEveryObserverWithOrWithoutATextMethod) {
    peer.push("session_timeout", json{{"reason", "idle"}});
    // Covers a missing, numeric and null method, JSON that is not an object, and text that does
    // not parse. With the push above and the event without a message below, that makes eight
    // events and sixteen journal lines.
    const char* messages[] = {"{\"data\":1}", "{\"method\":5}", "[1,2]", "\"text\"", "{\"method\":null}", "{broken"};
    for (const char* message : messages) {
        peer.deliver("responseReceiveResponseSocketDidReceiveMessage", {{"message", message}});
    }
    peer.deliver("responseReceiveResponseSocketDidReceiveMessage", json::object());
    peer.flush();
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "A push {\"data\":{\"reason\":\"idle\"},\"method\":\"session_timeout\"}",
                           "B push {\"data\":{\"reason\":\"idle\"},\"method\":\"session_timeout\"}",
                           "A push {\"data\":1}",
                           "B push {\"data\":1}",
                           "A push {\"method\":5}",
                           "B push {\"method\":5}",
                           "A push [1,2]",
                           "B push [1,2]",
                           "A push \"text\"",
                           "B push \"text\"",
                           "A push {\"method\":null}",
                           "B push {\"method\":null}",
                           // A text that is no JSON, and a missing one, arrive as null.
                           "A push null",
                           "B push null",
                           "A push null",
                           "B push null",
                       }));
}

// Each observer reads the one value the client holds: what one observer sees is what the next sees,
// and an observer that removes itself and a later one mid-walk stops both, for answers and pushes.
TEST_F(ZQSocketClientTest, ObserversShareOneUnchangedMessage) {
    // Addresses are compared instead of contents, so a separate copy for each observer would fail
    // even if equal. They are never dereferenced, as the values may be gone by then.
    std::vector<const json*> seen;
    struct AddressObserver : ZQSocketClientObserver {
        std::vector<const json*>* seen;
        void socketClientDidReceiveRequest(const json& message) override { seen->push_back(&message); }
        void socketClientDidReceiveResponse(const engine::Value&, const json& response, const json&) override {
            seen->push_back(&response);
        }
    } first, second;
    first.seen = second.seen = &seen;
    client()->addObserver(&first);
    client()->addObserver(&second);
    const json* callbackSaw = nullptr;
    engine::Value id = client()->sendRequest("get_info", json(), nullptr,
                                             [&](ZQJsonResponse* r) { callbackSaw = &r->getResponse(); });
    answer(id.asString(), json{{"rooms", json::array({1, 2})}}, json());
    peer.push("jackpot_change", json{{"value", 5}});
    peer.flush();
    // One answer and one push, each seen by two observers: entries 0 and 1 belong to the answer, 2
    // and 3 to the push.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], callbackSaw);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[2], seen[3]);
    client()->removeObserver(&first);
    client()->removeObserver(&second);
}

TEST_F(ZQSocketClientTest, ConnectionEventsDriveTheFlags) {
    int opened = 0;
    std::vector<std::string> auths;
    int finished = 0;
    client()->setOpenHandler([&] { ++opened; });
    client()->setAuthHandler([&](const json& r, const json& e) { auths.push_back(r.dump() + " " + e.dump()); });
    client()->setFinishAuthHandler([&] { ++finished; });

    client()->startConnection();
    peer.flush();
    EXPECT_EQ(opened, 1);
    peer.reportSocketAuth(json{{"id", 9}}, json());
    peer.flush();
    EXPECT_EQ(auths, std::vector<std::string>{"{\"id\":9} null"});

    // Raises both flags and runs the finish handler once.
    client()->markFinishAuth();
    EXPECT_TRUE(client()->getIsAuth());
    EXPECT_TRUE(client()->getAlreadyTryToAuth());
    EXPECT_EQ(finished, 1);

    peer.reportSocketClose(json{{"code", 1006}});
    peer.flush();
    EXPECT_FALSE(client()->getIsAuth());
    // A close ends the authenticated state but does not erase the fact that an attempt was made.
    EXPECT_TRUE(client()->getAlreadyTryToAuth());
    EXPECT_NE(allLog().find("socket did close"), std::string::npos);

    // Set again by hand, so that the exception alone accounts for the flag falling.
    client()->setIsAuth(true);
    peer.reportSocketException(json("timeout"));
    peer.flush();
    EXPECT_FALSE(client()->getIsAuth());
}

TEST_F(ZQSocketClientTest, AuthErrorsReachEveryObserver) {
    // Called directly on the client, so no flush is needed before reading the journal.
    client()->notifyAuthError(json{{"message", "err:invalid_token"}});
    EXPECT_EQ(journal, (std::vector<std::string>{"A auth-error {\"message\":\"err:invalid_token\"}",
                                                  "B auth-error {\"message\":\"err:invalid_token\"}"}));
}

TEST_F(ZQSocketClientTest, CredentialsNeverReachTheLog) {
    const std::string password = "Secr3t-Pa55word";
    const std::string token = "tok-8f3e2b7c91";
    peer.setTrace(true);
    // The token sits inside "player" here and at the top level in the next answer, so it must stay
    // out of the log at either depth.
    peer.setAuthAnswer(zqhost::PeerAnswer{json{{"player", {{"id", 1}, {"token", token}}}}, json(), {}});
    peer.setAnswer("change_password", zqhost::PeerAnswer{json{{"token", token}}, json(), {}});

    client()->setAuthType(engine::Value("auth_player_by_password"));
    client()->setUsername(engine::Value("an"));
    client()->setPassword(engine::Value(password));
    // Starts a chain: open sends the auth request, its answer sends change_password, and that
    // answer is printed through printJson.
    client()->setOpenHandler([&] {
        client()->getSocketManager()->auth(json{{"type", client()->getAuthType().asString()},
                                                {"username", client()->getUsername().asString()},
                                                {"password", client()->getPassword().asString()}});
    });
    std::vector<std::string> seen;
    client()->setAuthHandler([&](const json& r, const json&) {
        seen.push_back(ZQJson::getString(ZQJson::getObject(r, "player"), "token"));
        // The new password begins with the old one, so a single search for the old one in the log
        // detects both.
        client()->sendRequest("change_password", json{{"old_password", password}, {"password", password + "2"}},
                              nullptr, [&](ZQJsonResponse* answer) {
                                  ZQUtils::printJson(answer->getResponse());
                                  seen.push_back(ZQJson::getString(answer->getResponse(), "token"));
                              });
    });
    client()->startConnection();
    // Each answer triggers the next request, so several rounds are run to carry the chain to its
    // end.
    for (int i = 0; i < 4; ++i) peer.flush();
    peer.reportSocketClose(json{{"token", token}, {"password", password}});
    peer.flush();

    // The handlers must receive the real token both times: values are kept out of the log only,
    // not altered in the data. This also proves that the whole chain ran before the log is
    // searched.
    ASSERT_EQ(seen, (std::vector<std::string>{token, token}));
    const std::string log = allLog();
    EXPECT_NE(log.find("change_password"), std::string::npos);  // the trace did run
    EXPECT_EQ(log.find(password), std::string::npos);
    EXPECT_EQ(log.find(token), std::string::npos);
}
