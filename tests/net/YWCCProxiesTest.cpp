/*
 * Checks the two proxies that pass socket and HTTP traffic between the game and the platform as
 * JSON envelopes. Outgoing calls are read back from the fake peer; incoming messages are delivered
 * by the peer and must come out as calls on the proxy's delegate. The recording delegates turn a
 * call into one line of text, so a test compares plain strings. A delegate lives on the test's
 * stack while the proxy belongs to the fixture, so a test unsets it before returning.
 */
#include "bridge/NativeHelper.h"
#include "net/YWCCHttpClient.h"
#include "net/YWCCSocketManager.h"
#include "net/YWCCSocketManagerDelegate.h"
#include "net/NetTestFixture.h"
#include "util/ZQJson.h"

using json = nlohmann::json;

namespace {

// Records every delegate call of the socket proxy as one line.
class RecordingSocketDelegate : public YWCCSocketManagerDelegate {
public:
    void socketManagerDidOpen(YWCCSocketManager*) override { calls.push_back("open"); }
    void socketManagerDidAuth(YWCCSocketManager*, const json& response, const json& error) override {
        calls.push_back("auth " + response.dump() + " " + error.dump());
    }
    void socketManagerDidClose(YWCCSocketManager*, const json& data) override { calls.push_back("close " + data.dump()); }
    void socketManagerDidReceiveResponse(YWCCSocketManager*, const engine::Value& id, json response,
                                         json error) override {
        // A JSON null is dumped as the word null, so a missing result or error still shows in the
        // line.
        calls.push_back("response " + id.asString() + " " + response.dump() + " " + error.dump());
    }
    void socketManagerDidReceiveMessage(YWCCSocketManager*, const json& message) override {
        calls.push_back("message " + message.dump());
    }
    void socketManagerDidReceiveException(YWCCSocketManager*, const json& error) override {
        calls.push_back("exception " + error.dump());
    }
    std::vector<std::string> calls;
};

class RecordingHttpDelegate : public YWCCHttpClientDelegate {
public:
    void YWHttpClientDidReceiveResponse(const engine::Value& id, const json& response, const json& error) override {
        calls.push_back("response " + id.asString() + " " + response.dump() + " " + error.dump());
    }
    void YWHttpClientDidReceiveProgress(const engine::Value& id, float progress) override {
        // std::to_string writes six decimals, so 0.25 is recorded as 0.250000.
        calls.push_back("progress " + id.asString() + " " + std::to_string(progress));
    }
    std::vector<std::string> calls;
};

// Holds one socket proxy and one HTTP proxy per test, made after the base fixture has reset the
// clients and let go before it tears them down.
class YWCCProxiesTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        socket = YWCCSocketManager::create(engine::Value("ws://example:2082/ws"));
        // The fixture takes its own count on both proxies so that they last for the whole test;
        // TearDown gives the counts back.
        socket->retain();
        http = YWCCHttpClient::create(engine::Value("http://example:2086"));
        http->retain();
        // The HTTP proxy is registered by hand. The socket proxy gets no such call here, yet the
        // helper is expected to return it right after its creation.
        NativeHelper::getInstance()->setYWCCHttpClient(http);
    }
    void TearDown() override {
        socket->release();
        http->release();
        NetTest::TearDown();
    }

    YWCCSocketManager* socket = nullptr;
    YWCCHttpClient* http = nullptr;
};

}  // namespace

TEST_F(YWCCProxiesTest, CreatingAProxyTellsThePlatform) {
    // The whole envelope is compared as text, which works because nlohmann::json keeps object keys
    // sorted.
    EXPECT_EQ(ZQJson::dump(peer.lastOutgoing("createNativeSocketManager")),
              R"({"calling_method_name":"createNativeSocketManager","calling_method_params":{"baseUrlString":"ws://example:2082/ws"}})");
    EXPECT_EQ(ZQJson::dump(peer.lastOutgoing("createNativeHttpClient")),
              R"({"calling_method_name":"createNativeHttpClient","calling_method_params":{"baseUrlString":"http://example:2086"}})");
    EXPECT_EQ(NativeHelper::getInstance()->getYWCCSocketManager(), socket);
}

TEST_F(YWCCProxiesTest, EachProxyCountsItsOwnRequestsFromOne) {
    EXPECT_EQ(socket->sendRequest(engine::Value("a"), json()).asString(), "request_1");
    // Both first calls give request_1: the counters are separate, so an id alone does not tell
    // which proxy it belongs to.
    EXPECT_EQ(http->post(engine::Value("user/x"), json()).asString(), "request_1");
    EXPECT_EQ(socket->sendRequest(engine::Value("b"), json{{"k", 1}}).asString(), "request_2");
    // A directly requested id comes from the same counter as sendRequest: after two sends it is
    // request_3.
    EXPECT_EQ(socket->getNewRequestId().asString(), "request_3");
    EXPECT_EQ(http->post(engine::Value("user/y"), json::object()).asString(), "request_2");

    std::vector<json> requests = peer.getOutgoing("sendRequestBySocket");
    ASSERT_EQ(requests.size(), 2u);
    // Null parameters differ between the proxies: the socket leaves the key out, HTTP sends the
    // text "null".
    EXPECT_FALSE(requests[0]["calling_method_params"].contains("params"));
    // Parameters travel as JSON text inside the envelope, not as a nested object.
    EXPECT_EQ(requests[1]["calling_method_params"]["params"], "{\"k\":1}");
    std::vector<json> posts = peer.getOutgoing("requestHttp");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0]["calling_method_params"]["params"], "null");
    EXPECT_EQ(posts[1]["calling_method_params"]["params"], "{}");
}

TEST_F(YWCCProxiesTest, ConnectionCallsSendTheirMessages) {
    // Drops the two creation messages from SetUp, so the list compared below holds just the four
    // calls.
    peer.clearOutgoing();
    socket->startConnection();
    socket->auth(json{{"type", "auth_player"}});
    socket->close();
    socket->logout();
    std::vector<std::string> names;
    for (const json& e : peer.getOutgoing()) names.push_back(e["calling_method_name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"startSocketConnection", "authSocket", "closeSocket", "logout"}));
}

TEST_F(YWCCProxiesTest, IncomingSocketMessagesReachTheDelegate) {
    RecordingSocketDelegate delegate;
    // A row gives a message name, its parameters and the one line the delegate should record. The
    // JSON parts arrive as text and are parsed on the way, so "{\"a\":1}" comes out as an object,
    // and parts that are absent come out as null. Keys come out sorted, which is why data stands
    // before method in the expected push.
    const struct {
        const char* name;
        json params;
        const char* expected;
    } cases[] = {
        {"responseReceiveResponseSocket", {{"requestId", "request_4"}}, "response request_4 null null"},
        {"responseReceiveResponseSocket", {{"requestId", "request_5"}, {"response", "{\"a\":1}"}, {"error", "{}"}},
         "response request_5 {\"a\":1} {}"},
        // A result that cannot be read is no success: the request gets an error answer.
        {"responseReceiveResponseSocket", {{"requestId", "request_6"}, {"response", "{\"a\":"}},
         "response request_6 null {\"message\":\"err:unknown\"}"},
        {"responseReceiveResponseSocketDidOpen", json(), "open"},
        {"responseReceiveResponseSocketDidAuth", json(), "auth null null"},
        {"responseReceiveResponseSocketDidAuth", {{"error", "{\"message\":\"err:version\"}"}},
         "auth null {\"message\":\"err:version\"}"},
        {"responseReceiveResponseSocketDidClose", {{"close_data", "{\"code\":1000}"}}, "close {\"code\":1000}"},
        {"responseReceiveResponseSocketDidReceiveMessage", {{"message", "{\"method\":\"m\",\"data\":1}"}},
         "message {\"data\":1,\"method\":\"m\"}"},
        {"responseReceiveResponseSocketDidReceiveException", {{"error", "\"broken pipe\""}}, "exception \"broken pipe\""},
    };
    // Before a delegate is set everything is dropped.
    for (const auto& c : cases) peer.deliver(c.name, c.params);
    // Handles the queued messages while there is still no delegate; left waiting, they could reach
    // the one set next.
    peer.flush();
    socket->setDelegate(&delegate);
    for (const auto& c : cases) {
        // Emptied for every row, so that comparing with a one-element list also proves the message
        // caused exactly one call.
        delegate.calls.clear();
        peer.deliverNow(c.name, c.params);
        EXPECT_EQ(delegate.calls, std::vector<std::string>{c.expected}) << c.name << " " << c.params.dump();
    }
    // The proxy outlives this local delegate and would otherwise keep a pointer to a destroyed
    // object.
    socket->setDelegate(nullptr);
}

TEST_F(YWCCProxiesTest, IncomingHttpMessagesReachTheDelegate) {
    RecordingHttpDelegate delegate;
    // Arrives before a delegate is set and must leave no trace: the list at the end holds only the
    // two later messages.
    peer.deliverNow("responseReceiveResponseHttp", {{"requestId", "request_1"}, {"response", "1"}});
    http->setDelegate(&delegate);
    peer.deliverNow("responseReceiveResponseHttp", {{"requestId", "request_1"}, {"response", "{\"ok\":true}"}});
    // Progress is sent as text and reaches the delegate as a float.
    peer.deliverNow("responseReceiveProgressHttp", {{"requestId", "request_2"}, {"progress", "0.25"}});
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"response request_1 {\"ok\":true} null",
                                                         "progress request_2 0.250000"}));
    http->setDelegate(nullptr);
}
