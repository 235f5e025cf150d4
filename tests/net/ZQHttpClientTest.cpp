/*
 * Checks how the HTTP client turns calls into platform messages and how answers find their way
 * back. A call goes out as a requestHttp message with an id of the form request_N, and the client
 * keeps the callback and a reference to the target under that id. An answer with the same id,
 * delivered through the peer, runs the callback and drops both. The tests follow this through the
 * recorded messages and the target's reference count.
 */
#include "net/NetTestFixture.h"
#include "net/YWCCHttpClient.h"
#include "net/ZQServerConfig.h"
#include "util/ZQJson.h"

using json = nlohmann::json;

namespace {

class ZQHttpClientTest : public NetTest {
protected:
    ZQHttpClient* http() { return ZQHttpClient::getInstance(); }

    // Plays the platform's answer to one request. Both parts travel as JSON text inside the
    // message, and a null part is left out altogether instead of being sent as "null".
    void httpAnswer(const std::string& id, const json& response, const json& error) {
        json params = {{"requestId", id}};
        if (!response.is_null()) params["response"] = response.dump();
        if (!error.is_null()) params["error"] = error.dump();
        peer.deliverNow("responseReceiveResponseHttp", params);
    }
};

}  // namespace

TEST_F(ZQHttpClientTest, StartingTellsThePlatformTheBaseUrl) {
    http();
    const json envelope = peer.lastOutgoing("createNativeHttpClient");
    EXPECT_EQ(ZQJson::getString(ZQJson::getObject(envelope, "calling_method_params"), "baseUrlString"),
              ZQServerConfig::getHttpBaseUrl());
}

TEST_F(ZQHttpClientTest, TheThreeCallsPostTheirPathsWithTextParameters) {
    auto noop = [](ZQJsonResponse*) {};
    auto* target = new TestTarget();
    const struct {
        std::function<engine::Value()> call;
        const char* path;
        json params;
    } cases[] = {
        {[&] { return http()->registerResetPassword("0912345678", target, noop); }, "user/register_reset_password",
         json{{"phone_number", "0912345678"}}},
        {[&] { return http()->verifyOtpCode("123456", "0912345678", target, noop); }, "user/verify_otp",
         json{{"otp_code", "123456"}, {"phone_number", "0912345678"}}},
        {[&] { return http()->resetPassword("pw", "0912345678", "c0de", target, noop); }, "user/reset_password",
         json{{"code", "c0de"}, {"password", "pw"}, {"phone_number", "0912345678"}}},
    };
    // A new client numbers from 1, so the three calls give request_1, request_2 and request_3.
    int expectedId = 0;
    for (const auto& c : cases) {
        engine::Value id = c.call();
        EXPECT_EQ(id.asString(), "request_" + std::to_string(++expectedId));
        const json envelope = peer.lastOutgoing("requestHttp");
        const json& params = ZQJson::getObject(envelope, "calling_method_params");
        EXPECT_EQ(ZQJson::getString(params, "urlString"), c.path);
        EXPECT_EQ(ZQJson::getString(params, "method"), "post");
        EXPECT_EQ(ZQJson::parse(ZQJson::getString(params, "params")), c.params);
    }
    // One reference from new plus one for each of the three unanswered calls; destroying the
    // client must give those three back.
    EXPECT_EQ(target->getReferenceCount(), 4u);
    ZQHttpClient::destroyInstance();
    EXPECT_EQ(target->getReferenceCount(), 1u);
    target->release();
}

TEST_F(ZQHttpClientTest, AnAnswerRunsItsCallbackOnceAndReleasesTheTargetOnce) {
    auto* target = new TestTarget();
    std::vector<std::string> answers;
    engine::Value id = http()->verifyOtpCode("1", "2", target, [&](ZQJsonResponse* r) {
        // The target is still held while its callback runs: one reference from new, one from the
        // client.
        EXPECT_EQ(target->getReferenceCount(), 2u);
        answers.push_back(r->getResponse().dump() + " " + r->getError().dump());
    });
    // The first answer alone reaches the callback. The second repeats a finished id, the third has
    // an id that was not given out, and the last reports progress, which does not count as an
    // answer.
    httpAnswer(id.asString(), json(), json{{"message", "err:invalid_otp"}});
    httpAnswer(id.asString(), json{{"again", 1}}, json());
    httpAnswer("request_99", json{{"stray", 1}}, json());
    peer.deliverNow("responseReceiveProgressHttp", {{"requestId", id.asString()}, {"progress", "0.5"}});
    EXPECT_EQ(answers, std::vector<std::string>{"null {\"message\":\"err:invalid_otp\"}"});
    EXPECT_EQ(target->getReferenceCount(), 1u);
    target->release();
}

TEST_F(ZQHttpClientTest, AnEmptyCallbackStillSendsButKeepsNothing) {
    auto* target = new TestTarget();
    engine::Value id = http()->registerResetPassword("0900", target, nullptr);
    EXPECT_EQ(id.asString(), "request_1");
    EXPECT_EQ(peer.getOutgoing("requestHttp").size(), 1u);
    EXPECT_EQ(target->getReferenceCount(), 1u);
    httpAnswer(id.asString(), json{{"ok", true}}, json());
    EXPECT_EQ(target->getReferenceCount(), 1u);
    target->release();
}
