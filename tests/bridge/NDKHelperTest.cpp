/*
 * Tests the bridge in both directions against a fake platform peer. Going in, an envelope text
 * names a handler, which runs from the Director's main loop and records its value as JSON. Going
 * out, engine objects are sent as parameters and the resulting envelope texts are compared. The
 * fixture also captures log lines, which lets tests tell a message dropped in silence from one
 * that was reported.
 */
#include "bridge/NDKHelper.h"

#include "bridge/BridgeTestTarget.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "support/FakePlatformPeer.h"

#include <gtest/gtest.h>

#include <atomic>

using json = nlohmann::json;

namespace {

// The fixture takes no selectors out of the registry, and the first entry of a name is the one
// that answers, so a reused name could reach an earlier test's target. The counter is shared by
// all bases: "scalars" may become "scalars_1" and "empty" then "empty_2".
std::string uniqueName(const std::string& base) {
    static std::atomic<int> counter{0};
    return base + "_" + std::to_string(++counter);
}

class NDKHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        // The capture holds a pointer to this fixture, so the previous one is kept and must be put
        // back before the fixture goes away.
        previousCapture_ = engine::setLogCapture([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        // Deliveries must have finished before the Director is reset and the target released.
        peer.waitIdle();
        engine::Director::getInstance()->reset();
        engine::setLogCapture(previousCapture_);
        target->release();
    }

    // Writes the parameters member even when params is null; a test that needs the member missing
    // builds its envelope by hand.
    std::string envelope(const std::string& name, const json& params) {
        return json{{"calling_method_name", name}, {"calling_method_params", params}}.dump();
    }

    FakePlatformPeer peer;
    // Created with new, so the fixture owns a reference, which TearDown releases.
    BridgeTestTarget* target = new BridgeTestTarget();
    std::vector<std::string> logLines;

private:
    engine::LogCapture previousCapture_;
};

}  // namespace

// Numbers and booleans arrive as texts: true as "1", false as "0", 4294967296 in full although it
// needs more than 32 bits. Fractions keep six significant digits, so 1.0 / 3 becomes "0.333333".
// Nesting is kept, but an empty object inside a list is left out: [1, "two", {}] arrives as ["1",
// "two"].
TEST_F(NDKHelperTest, ScalarsReachTheHandlerAsTexts) {
    const struct {
        json params;
        json expected;
    } cases[] = {
        {json{{"a", "x"}, {"b", 2}, {"c", true}, {"d", 0.5}}, json{{"a", "x"}, {"b", "2"}, {"c", "1"}, {"d", "0.5"}}},
        {json{{"big", 4294967296LL}, {"neg", -7}, {"off", false}}, json{{"big", "4294967296"}, {"neg", "-7"}, {"off", "0"}}},
        {json{{"max", 18446744073709551615ULL}, {"tiny", 1e-7}, {"third", 1.0 / 3}},
         json{{"max", "18446744073709551615"}, {"tiny", "1e-07"}, {"third", "0.333333"}}},
        {json{{"nested", {{"list", {1, "two", json::object()}}}}}, json{{"nested", {{"list", {"1", "two"}}}}}},
    };
    const std::string name = uniqueName("scalars");
    target->registerAs(name);
    for (const auto& c : cases) {
        peer.deliverTextNow(envelope(name, c.params));
    }
    ASSERT_EQ(target->received.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(target->received[i], cases[i].expected) << cases[i].params.dump();
        // The bridge passes the registered target itself as the sender.
        EXPECT_EQ(target->senders[i], target);
    }
}

// A missing member, {}, [] and null look the same to a handler: it is still called, with a null
// pointer. Four entries in hadValue prove the four calls.
TEST_F(NDKHelperTest, EmptyOrMissingParametersReachTheHandlerAsNoValue) {
    const std::string name = uniqueName("empty");
    target->registerAs(name);
    peer.deliverTextNow(json{{"calling_method_name", name}}.dump());
    peer.deliverTextNow(envelope(name, json::object()));
    peer.deliverTextNow(envelope(name, json::array()));
    peer.deliverTextNow(envelope(name, nullptr));
    EXPECT_EQ(target->hadValue, (std::vector<bool>{false, false, false, false}));
}

TEST_F(NDKHelperTest, HandlerRunsOnTheFrameAfterTheMessageArrived) {
    const std::string name = uniqueName("frame");
    target->registerAs(name);
    peer.deliverText(envelope(name, json{{"k", "v"}}));
    // Waits for the delivery without running a frame, so the empty list below shows that arrival
    // alone does not call the handler.
    peer.waitIdle();
    EXPECT_TRUE(target->received.empty());
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(target->received.size(), 1u);
}

TEST_F(NDKHelperTest, OnlyTheFirstRegisteredEntryOfANameAnswers) {
    const std::string name = uniqueName("dup");
    target->registerAs(name);
    // Same group, name and target, but another method. recordSecond also calls record, so a second
    // answer would show in both checks.
    NDKHelper::AddSelector("Test", name.c_str(), static_cast<NDKSelector>(&BridgeTestTarget::recordSecond), target);
    peer.deliverTextNow(envelope(name, json{{"k", "v"}}));
    EXPECT_EQ(target->received.size(), 1u);
    EXPECT_EQ(target->secondCalls, 0);
}

// An envelope that is broken, is a filled list or a scalar, or has a missing or non-text name is
// logged. An empty or null envelope, an empty name and a name without a handler are dropped in
// silence. The handler is registered so that a message wrongly let through would show up in
// received.
TEST_F(NDKHelperTest, BadEnvelopesAreDroppedAndOnlyStructuralFaultsLogged) {
    const std::string name = uniqueName("bad");
    target->registerAs(name);
    const struct {
        std::string text;
        bool logged;
    } cases[] = {
        {"{\"calling_method_name\": \"" + name, true},  // truncated
        {"[1, 2]", true},
        {"\"" + name + "\"", true},
        {"42", true},
        {"{\"calling_method_name\": 7}", true},
        {"{\"calling_method_params\": {}}", true},
        {"{}", false},
        {"[]", false},
        {"null", false},
        {"{\"calling_method_name\": \"\"}", false},
        {"{\"calling_method_name\": \"no_such_handler_anywhere\"}", false},
        {"{\"calling_method_name\": \"" + name + "X\"}", false},  // names match byte for byte
    };
    for (const auto& c : cases) {
        // Cleared for each text, so that a line from an earlier case cannot count for this one.
        logLines.clear();
        peer.deliverTextNow(c.text);
        EXPECT_EQ(!logLines.empty(), c.logged) << c.text;
    }
    EXPECT_TRUE(target->received.empty());
}

// A repeated member counts by its last value, for the name and for the parameters alike; a last
// name that is no text drops the message as a missing one does.
TEST_F(NDKHelperTest, RepeatedEnvelopeMembersCountByTheirLastValue) {
    const std::string name = uniqueName("repeated");
    target->registerAs(name);
    peer.deliverTextNow("{\"calling_method_name\":\"other\",\"calling_method_params\":{\"a\":\"1\"},"
                        "\"calling_method_name\":\"" + name + "\",\"calling_method_params\":{\"a\":\"2\"}}");
    peer.deliverTextNow("{\"calling_method_name\":\"" + name + "\",\"calling_method_name\":7}");
    ASSERT_EQ(target->received.size(), 1u);
    EXPECT_EQ(target->received[0], (json{{"a", "2"}}));
    // The one line comes from the second message, whose last name is the number 7; the first was
    // delivered and logs nothing.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("without a text"), std::string::npos) << logLines[0];
}

TEST_F(NDKHelperTest, AThrowingHandlerIsContainedAndTheNextMessageStillArrives) {
    const std::string failing = uniqueName("fail");
    const std::string working = uniqueName("work");
    NDKHelper::AddSelector("Test", failing.c_str(), static_cast<NDKSelector>(&BridgeTestTarget::fail), target);
    target->registerAs(working);
    // The failing message goes first and its exception must not escape the loop, or the working
    // handler would not get its turn.
    peer.deliverText(envelope(failing, json{{"k", "v"}}));
    peer.deliverTextNow(envelope(working, json{{"k", "v"}}));
    EXPECT_EQ(target->failures, 1);
    EXPECT_EQ(target->received.size(), 1u);
}

// Members go in as b, a, c and come out sorted. A null parameter pointer leaves the member out,
// while an empty dictionary is written as null, also inside a list. The fourth call has an empty
// name and sends nothing, hence three texts.
TEST_F(NDKHelperTest, OutgoingEnvelopesAreCompactAndSorted) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create("2"), "b");
    params->setObject(engine::String::create("x"), "a");
    engine::Array* list = engine::Array::create();
    list->addObject(engine::String::create("one"));
    list->addObject(engine::Dictionary::create());
    params->setObject(list, "c");

    SendMessageWithParams("withParams", params);
    SendMessageWithParams("withoutParams", nullptr);
    SendMessageWithParams("emptyParams", engine::Dictionary::create());
    SendMessageWithParams("", params);

    EXPECT_EQ(peer.outgoingTexts(),
              (std::vector<std::string>{
                  R"({"calling_method_name":"withParams","calling_method_params":{"a":"x","b":"2","c":["one",null]}})",
                  R"({"calling_method_name":"withoutParams"})",
                  R"({"calling_method_name":"emptyParams","calling_method_params":null})",
              }));
}

// An object with no JSON form, here a node, becomes the number 0, and so does a null pointer. An
// empty array gives JSON null instead.
TEST_F(NDKHelperTest, ObjectsOfOtherKindsBecomeZero) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(target, "node");
    EXPECT_EQ(NDKHelper::GetJsonFromRef(params), (json{{"node", 0}}));
    EXPECT_EQ(NDKHelper::GetJsonFromRef(nullptr), json(0));
    EXPECT_EQ(NDKHelper::GetJsonFromRef(engine::Array::create()), json());
}

// Two sends without a sink give one log line. After attaching, the peer holds just the third
// message, so the first two were not kept for later.
TEST_F(NDKHelperTest, AMissingPlatformSinkIsLoggedOnce) {
    peer.detach();
    SendMessageWithParams("first", nullptr);
    SendMessageWithParams("second", nullptr);
    EXPECT_EQ(logLines.size(), 1u);
    peer.attach();
    SendMessageWithParams("third", nullptr);
    EXPECT_EQ(peer.getOutgoing().size(), 1u);
}

TEST_F(NDKHelperTest, ANullMessageFromThePlatformIsIgnored) {
    // The environment pointer is null as well, so the entry point has to return before it makes
    // any JNI call.
    Java_com_gameclient_bridge_AndroidNDKHelper_CPPNativeCallHandler(nullptr, nullptr, nullptr);
    EXPECT_TRUE(logLines.empty());
}
