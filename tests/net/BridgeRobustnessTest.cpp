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
    // Only the answers reach observers (one per file, whatever the text); no corpus push has a method.
    // Authentication answers with an error the session does not know go to the observers too.
    journal.erase(std::remove_if(journal.begin(), journal.end(),
                                 [](const std::string& line) { return line.rfind("O auth-error ", 0) == 0; }),
                  journal.end());
    for (const std::string& line : journal) {
        EXPECT_EQ(line.rfind("O request_corpus ", 0), 0u) << line;
    }
    EXPECT_EQ(journal.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The peer's envelope carries the text as a JSON string, so invalid UTF-8 arrives replaced.
        const std::string arrived = json::parse(ZQJson::dump(json(texts[i]))).get<std::string>();
        if (ZQJson::parse(arrived).is_discarded()) {
            EXPECT_EQ(journal[i], "O request_corpus null null");
        }
    }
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
