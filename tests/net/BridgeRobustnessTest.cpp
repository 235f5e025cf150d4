#include "engine/base/JsonReader.h"
#include "net/NetTestFixture.h"
#include "util/ZQJson.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using json = nlohmann::json;

namespace {

std::vector<std::string> corpusTexts() {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(ZQ_CORPUS_DIR "/json-parsing")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        texts.push_back(content.str());
    }
    return texts;
}

class BridgeRobustnessTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        client()->addObserver(&observer);
    }
    RecordingObserver observer{"O", &journal};
};

}  // namespace

TEST_F(BridgeRobustnessTest, EveryCorpusTextIsSurvivedAsEnvelopeAndAsAnswer) {
    const std::vector<std::string> texts = corpusTexts();
    ASSERT_GT(texts.size(), 300u);
    int callbacks = 0;
    engine::Value pending = client()->sendRequest("waiting", json(), nullptr, [&](ZQJsonResponse*) { ++callbacks; });
    for (const std::string& text : texts) {
        peer.deliverText(text);
        peer.deliver("responseReceiveResponseSocket", {{"requestId", "request_corpus"}, {"response", text}});
        peer.deliver("responseReceiveResponseSocketDidReceiveMessage", {{"message", text}});
        peer.deliver("responseReceiveResponseSocketDidAuth", {{"response", text}, {"error", text}});
    }
    peer.flush();
    peer.flush();
    // Every answer reaches the observers (one per file, whatever the text), and so does every push
    // but one nested too deep, whatever it holds (a text that is no JSON arrives as null).
    // Authentication answers with an error the session does not know go to the observers too.
    std::vector<std::string> answers;
    std::vector<std::string> pushes;
    for (const std::string& line : journal) {
        if (line.rfind("O auth-error ", 0) == 0) continue;
        if (line.rfind("O push ", 0) == 0) {
            pushes.push_back(line);
            continue;
        }
        EXPECT_EQ(line.rfind("O request_corpus ", 0), 0u) << line;
        answers.push_back(line);
    }
    ASSERT_EQ(answers.size(), texts.size());
    std::size_t tooDeep = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The peer's envelope carries the text as a JSON string, so invalid UTF-8 arrives replaced.
        const std::string arrived = json::parse(ZQJson::dump(json(texts[i]))).get<std::string>();
        // A text nested too deep is refused while it is parsed, and one that is not JSON cannot be
        // read: either way the request gets an error answer.
        const engine::JsonReader::Fault fault = engine::JsonReader::read(arrived).fault;
        if (fault == engine::JsonReader::Fault::TooDeep) {
            ++tooDeep;
            EXPECT_EQ(answers[i], "O request_corpus null {\"message\":\"err:unknown\"}");
        } else if (fault == engine::JsonReader::Fault::NotJson) {
            EXPECT_EQ(answers[i], "O request_corpus null {\"message\":\"err:unknown\"}");
            EXPECT_NE(std::find(pushes.begin(), pushes.end(), "O push null"), pushes.end());
        }
    }
    EXPECT_GT(tooDeep, 0u);
    EXPECT_EQ(pushes.size(), texts.size() - tooDeep);
    // The bridge still works: the pending request gets its answer.
    EXPECT_EQ(callbacks, 0);
    answer(pending.asString(), json{{"ok", true}}, json());
    EXPECT_EQ(callbacks, 1);
}

// The platform thread delivers while the main thread runs frames: every answer arrives, in order.
TEST_F(BridgeRobustnessTest, HandOffFromThePlatformThreadKeepsOrderWithoutRaces) {
    constexpr int kRequests = 2000;
    std::vector<int> order;
    for (int i = 0; i < kRequests; ++i) {
        client()->sendRequest("r", json(), nullptr, [&order, i](ZQJsonResponse* r) {
            order.push_back(ZQJson::getInt(r->getResponse(), "n", -1));
            (void)i;
        });
    }
    std::atomic<bool> done{false};
    std::thread platform([&] {
        for (int i = 0; i < kRequests; ++i) {
            peer.deliver("responseReceiveResponseSocket",
                         {{"requestId", "request_" + std::to_string(i + 1)}, {"response", "{\"n\":" + std::to_string(i) + "}"}});
            if (i % 100 == 0) peer.push("tick", i);
        }
        done = true;
    });
    while (!done || static_cast<int>(order.size()) < kRequests) {
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        if (done) peer.waitIdle();
    }
    platform.join();
    ASSERT_EQ(static_cast<int>(order.size()), kRequests);
    for (int i = 0; i < kRequests; ++i) {
        ASSERT_EQ(order[i], i);
    }
}

// A text nested deeper than the bound is refused while the bridge parses it: an envelope or a push
// is dropped with a log line, and a request waiting for such an answer gets an error answer, so
// that no screen waits for it for good. One level less arrives as it is.
TEST_F(BridgeRobustnessTest, TextsNestedTooDeepAreRefusedAndWaitingRequestsAnswered) {
    const auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    const std::string deepest = nested(engine::kMaxNesting);
    const std::string tooDeep = nested(engine::kMaxNesting + 1);
    const std::string huge = std::string(100000, '[');
    const std::string refusedError = R"({"message":"err:unknown"})";

    std::vector<std::string> answers;
    const auto send = [&] {
        return client()->sendRequest("r", json(), nullptr, [&answers](ZQJsonResponse* r) {
            answers.push_back(std::to_string(r->getResponse().is_array()) + " " + r->getError().dump());
        });
    };
    for (const std::string* text : {&tooDeep, &huge}) {
        engine::Value id = send();
        peer.deliverNow("responseReceiveResponseSocket", {{"requestId", id.asString()}, {"response", *text}});
        id = send();
        peer.deliverNow("responseReceiveResponseSocket",
                        {{"requestId", id.asString()}, {"response", "{}"}, {"error", *text}});
        peer.deliverNow("responseReceiveResponseSocketDidReceiveMessage",
                        {{"message", "{\"method\":\"m\",\"data\":" + *text + "}"}});
        peer.deliverTextNow("{\"calling_method_name\":\"responseReceiveResponseSocket\",\"calling_method_params\":" +
                            *text + "}");
    }
    const engine::Value kept = send();
    peer.deliverNow("responseReceiveResponseSocket", {{"requestId", kept.asString()}, {"response", deepest}});
    peer.deliverNow("responseReceiveResponseSocketDidReceiveMessage",
                    {{"message", "{\"method\":\"m\",\"data\":" + nested(engine::kMaxNesting - 1) + "}"}});

    EXPECT_EQ(answers, (std::vector<std::string>{"0 " + refusedError, "0 " + refusedError, "0 " + refusedError,
                                                 "0 " + refusedError, "1 null"}));
    // Observers hear the error answers and the one push within the bound, nothing of the refused ones.
    const long pushes = std::count_if(journal.begin(), journal.end(),
                                      [](const std::string& line) { return line.rfind("O push ", 0) == 0; });
    EXPECT_EQ(pushes, 1);
    const std::string log = allLog();
    EXPECT_NE(log.find("refused an incoming text nested deeper than 512 levels"), std::string::npos);
    EXPECT_NE(log.find("dropped a push nested too deep"), std::string::npos);
    EXPECT_NE(log.find("the request gets an error answer"), std::string::npos);
}

TEST_F(BridgeRobustnessTest, AnHttpAnswerOrAnAuthenticationNestedTooDeepBecomesAnErrorAnswer) {
    const std::string tooDeep(engine::kMaxNesting + 1, '[');
    std::string httpError;
    const engine::Value id = ZQHttpClient::getInstance()->registerResetPassword(
        "0900000000", nullptr, [&httpError](ZQJsonResponse* r) { httpError = r->getError().dump(); });
    peer.deliverNow("responseReceiveResponseHttp", {{"requestId", id.asString()}, {"response", tooDeep}});
    EXPECT_EQ(httpError, R"({"message":"err:unknown"})");

    peer.deliverNow("responseReceiveResponseSocketDidAuth", {{"response", tooDeep}});
    EXPECT_NE(std::find(journal.begin(), journal.end(), R"(O auth-error {"message":"err:unknown"})"), journal.end());
}

// An "error" or a "response" that is not JSON cannot be read: the request fails with the same error
// as one nested too deep, never a success with nothing in it.
TEST_F(BridgeRobustnessTest, AnAnswerWhoseErrorOrResponseIsNotJsonIsAnError) {
    struct Case {
        const char* what;
        json params;
    };
    const Case cases[] = {
        {"an unreadable error", {{"error", "{\"message\": err"}}},
         {"an unreadable error beside a result", {{"response", "{\"ok\":true}"}, {"error", "<html>"}}},
         {"an unreadable result", {{"response", "{\"ok\":tru"}}},
         {"an empty result text", {{"response", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string seen;
        const engine::Value id = client()->sendRequest("r", json(), nullptr, [&seen](ZQJsonResponse* r) {
            seen = std::to_string(r->isSuccess()) + " " + r->getResponse().dump() + " " + r->getError().dump();
        });
        json params = c.params;
        params["requestId"] = id.asString();
        peer.deliverNow("responseReceiveResponseSocket", params);
        EXPECT_EQ(seen, R"(0 null {"message":"err:unknown"})");
    }

    std::string httpSeen;
    const engine::Value id = ZQHttpClient::getInstance()->registerResetPassword(
        "0900000000", nullptr, [&httpSeen](ZQJsonResponse* r) { httpSeen = std::to_string(r->isSuccess()) + " " + r->getError().dump(); });
    peer.deliverNow("responseReceiveResponseHttp", {{"requestId", id.asString()}, {"error", "Bad Gateway"}});
    EXPECT_EQ(httpSeen, R"(0 {"message":"err:unknown"})");

    peer.deliverNow("responseReceiveResponseSocketDidAuth", {{"error", "denied"}});
    EXPECT_NE(std::find(journal.begin(), journal.end(), R"(O auth-error {"message":"err:unknown"})"), journal.end());
}
