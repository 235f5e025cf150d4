/*
 * Plays whole scenarios through the runner and checks the order of steps, failures and their
 * wording, repeated passes, what the trace shows and hides, and how a frame's time is split
 * between client and host. A test schedules the client's behaviour in onLaunch at simulated times,
 * plays steps against it and reads the fixture's results. Simulated time moves at 60 frames a
 * second, so 0.5 s is 30 frames however long they really take. The timing tests spend real
 * milliseconds on purpose and look for them in the slowest frames.
 */
#include "ScenarioRunnerFixture.h"

#include "bridge/NDKHelper.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EditBoxDelegate.h"
#include "host/scenario/ClientClock.h"
#include "host/scenario/NodeFinder.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQTokenVault.h"
#include "net/ZQSocketClient.h"
#include "util/ZQJson.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

using json = nlohmann::json;

namespace {

// Has a class name of its own, by which an expect_scene step can tell it from the plain start
// scene.
class LobbyForTest : public engine::Scene {
public:
    static LobbyForTest* create() {
        auto* scene = new LobbyForTest();
        scene->init();
        scene->autorelease();
        return scene;
    }
};

// Sends a socket request over the bridge as the client would. The parameters travel as JSON text
// inside the dictionary, and the "params" key is left out when there are none.
void sendSocketRequest(const std::string& requestId, const std::string& method, const std::string& paramsText = "") {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(requestId), "requestId");
    params->setObject(engine::String::create(method), "method");
    if (!paramsText.empty()) params->setObject(engine::String::create(paramsText), "params");
    SendMessageWithParams("sendRequestBySocket", params);
}

using ScenarioRunnerTest = scenariotest::ScenarioRunnerFixture;
using scenariotest::busyFor;
using scenariotest::send;

// Large enough to stand out from the other frames of these small scenes, so that the frame that
// pays it is the slowest one.
constexpr std::chrono::milliseconds kHandlerCost(20);

// What a costly handler spends kHandlerCost on: the processor, or a wait (as on the disk or a lock).
enum class Cost { BUSY, WAITING };

// Both ways take at least kHandlerCost of real time, but only BUSY uses the processor for it. A
// measurement of processor time alone would miss WAITING.
void spend(Cost cost) {
    if (cost == Cost::BUSY) {
        busyFor(kHandlerCost);
    } else {
        std::this_thread::sleep_for(kHandlerCost);
    }
}

// Beside the "play" node: "costly", the end of whose touch costs the client kHandlerCost, and the
// edit box "name", whose return key costs as much.
class CostlyHandlers : public engine::EditBoxDelegate {
public:
    explicit CostlyHandlers(Cost cost = Cost::BUSY) : cost_(cost) {}

    void editBoxReturn(engine::EditBox*) override { spend(cost_); }

    void addTo(engine::Scene* scene) {
        // The touch handler and the edit box both keep a pointer to this object, so it has to
        // outlive the run that uses the scene.
        scenariotest::addTouchNode(scene, "costly", engine::Vec2(300, 300), [this] { spend(cost_); });
        engine::EditBox* box = engine::EditBox::create(engine::Size(200, 40), nullptr);
        box->setName("name");
        box->setPosition(engine::Vec2(300, 100));
        box->setDelegate(this);
        scene->addChild(box);
    }

    Cost cost_;
};

// One row of the played step test: the step itself, and when and under what name its cost must
// show up.
struct PlayedStep {
    const char* kind;
    json step;
    // The simulated time of the frame the costly part is played in, and the step it is named after.
    double playedAt;
    std::string frameStep;
};

// GoogleTest finds this by the argument's type and prints the short kind instead of the raw bytes
// of the struct.
void PrintTo(const PlayedStep& played, std::ostream* out) {
    *out << played.kind;
}

template <class Param>
class ScenarioRunnerWithParamTest : public scenariotest::ScenarioRunnerFixture,
                                    public ::testing::WithParamInterface<Param> {};

class ScenarioRunnerPlayedStepTest : public ScenarioRunnerWithParamTest<std::tuple<PlayedStep, Cost>> {
protected:
    // Built together with the fixture, when GetParam is already valid; the second half of the
    // tuple chooses how the handlers spend their time.
    CostlyHandlers handlers_{std::get<1>(GetParam())};
};

using ScenarioRunnerLogLineTest = ScenarioRunnerWithParamTest<bool>;

}  // namespace

// The steps wait in the opposite order to the sends. Step 1 is met at 1.0 s, and step 2 is met at
// once, even with a "within" of 0, because getAppVersion already came at 0.5 s. The steps are over
// by about 1.5 s, so "seconds" stretches the run to 2 s, which is 120 frames.
TEST_F(ScenarioRunnerTest, ExpectationsAreMetInOrderAndTheRunLastsTheLeastDuration) {
    app_.onLaunch = [](engine::Scene* scene) {
        scene->scheduleOnce([](float) { send("getAppVersion"); }, 0.5f, "first");
        scene->scheduleOnce([](float) { send("getDeviceIdentifier"); }, 1.0f, "second");
    };
    ASSERT_TRUE(run({{"seconds", 2},
                     {"steps", json::array({{{"expect", "getDeviceIdentifier"}, {"within", 2}},
                                            {{"expect", "getAppVersion"}, {"within", 0}},
                                            {{"wait", 0.5}}})}}))
        << failure_;
    EXPECT_NEAR(elapsed_, 2.0, 1e-6);
    EXPECT_TRUE(traced("step 1 done: expect the platform message \"getDeviceIdentifier\""));
    EXPECT_TRUE(traced("step 3 done: wait 0.50 s"));
    EXPECT_TRUE(traced("scenario ran to its end: 120 frames"));
    EXPECT_EQ(scenes_, std::vector<std::string>{"engine::Scene"});
}

// The failure ends the run at the step's own limit. The tolerance of 0.05 s allows three frames.
TEST_F(ScenarioRunnerTest, AnExpectationThatNeverComesFailsAtItsTime) {
    ASSERT_FALSE(run({{"steps", json::array({{{"expect_request", "get_player_data"}, {"within", 1.5}}})}}));
    EXPECT_EQ(failure_, "step 1 failed: expect the request \"get_player_data\" did not come within 1.50 s");
    EXPECT_NEAR(elapsed_, 1.5, 0.05);
    EXPECT_TRUE(traced("FAILED: step 1 failed"));
}

// Thirty frames are 0.50 s of simulated time. The step gives no "within" and is still waiting
// then, so the run fails instead of ending quietly.
TEST_F(ScenarioRunnerTest, AFrameLimitEndsTheRunAndAStepStillWaitingFailsIt) {
    ASSERT_FALSE(run({{"steps", json::array({{{"expect", "getAppVersion"}}})}}, 30));
    EXPECT_EQ(failure_.rfind("the run ended at 0.50 s while step 1", 0), 0u) << failure_;
}

// Skipped steps do not fail the run, and the scene expected by step 3 is met. Only the second
// pending step gets a note, since its message really is sent; StartMenuScene never appears, so the
// first stays without one.
TEST_F(ScenarioRunnerTest, PendingStepsAreSkippedWithTheirReasonAndTheOnesThatHappenAnywayAreNamed) {
    app_.onLaunch = [](engine::Scene*) { send("getAppVersion"); };
    ASSERT_TRUE(run({{"seconds", 0},
                     {"steps", json::array({{{"expect_scene", "StartMenuScene"}, {"pending", "no lobby yet"}},
                                            {{"expect", "getAppVersion"}, {"pending", "not asked yet"}},
                                            {{"expect_scene", "engine::Scene"}, {"within", 1}}})}}))
        << failure_;
    EXPECT_TRUE(traced("step 1 skipped: expect the scene StartMenuScene (pending: no lobby yet)"));
    EXPECT_TRUE(traced("2 skipped as pending"));
    EXPECT_FALSE(traced("note: pending step 1"));
    EXPECT_TRUE(traced("note: pending step 2 (expect the platform message \"getAppVersion\") happens now"));
}

// One step plus two repeated steps in each of three passes makes the 7 steps of the last check.
// Messages about repeated steps give the number within the repeat and the pass.
TEST_F(ScenarioRunnerTest, TheRepeatedStepsArePlayedOncePerPassAfterTheSteps) {
    ASSERT_TRUE(run({{"seconds", 0},
                     {"steps", json::array({{{"expect_scene", "engine::Scene"}}})},
                     {"repeat", json::array({{{"tap", "play"}}, {{"expect", "tapped"}, {"within", 0.5}}})}},
                    0, 3))
        << failure_;
    EXPECT_EQ(passesEnded_, (std::vector<long>{1, 2, 3}));
    EXPECT_TRUE(traced("repeat step 2 of pass 3 done: expect the platform message \"tapped\""));
    EXPECT_TRUE(traced("7 of 7 steps done"));
}

TEST_F(ScenarioRunnerTest, APassIsMetOnlyByWhatTheClientSendsDuringIt) {
    app_.onLaunch = [](engine::Scene* scene) {
        // Both messages fall into pass 1, which needs only one of them. The spare one must not
        // satisfy pass 2, which therefore waits its 0.50 s in vain.
        scene->scheduleOnce(
            [](float) {
                send("tapped");
                send("tapped");
            },
            0.1f, "twice");
    };
    ASSERT_FALSE(run({{"repeat", json::array({{{"expect", "tapped"}, {"within", 0.5}}})}}, 0, 2));
    EXPECT_EQ(passesEnded_, std::vector<long>{1});
    EXPECT_EQ(failure_, "repeat step 1 of pass 2 failed: expect the platform message \"tapped\" did not come within 0.50 s");
}

// get_room_list is sent twice but listed once. join_room is answered for room 5 and not for room
// 6, so the report names the parameter and its value. Expecting the unanswered request is still
// met, as the steps look at what was sent.
TEST_F(ScenarioRunnerTest, RequestsTheScenarioDoesNotAnswerAreReportedOnceAndTheRunGoesOn) {
    app_.onLaunch = [](engine::Scene* scene) {
        scene->scheduleOnce(
            [](float) {
                sendSocketRequest("request_1", "get_room_list");
                sendSocketRequest("request_2", "get_room_list");
                sendSocketRequest("request_3", "get_player_data");
                sendSocketRequest("request_4", "join_room", R"({"room_id": 5})");
                sendSocketRequest("request_5", "join_room", R"({"room_id": 6})");
            },
            0.1f, "ask");
    };
    ASSERT_TRUE(run({{"requests",
                      {{"get_player_data", {{"response", {{"id", 1}}}}},
                       {"join_room", {{"by", "room_id"}, {"answers", {{"5", {{"response", {{"id", 5}}}}}}}}}}},
                     {"steps", json::array({{{"expect_request", "get_room_list"}},
                                            {{"expect_request", "get_room_list"}}})}}))
        << failure_;
    EXPECT_EQ(unanswered_,
              (std::vector<std::string>{"the request \"get_room_list\"", "the request \"join_room\" with room_id 6"}));
    EXPECT_TRUE(traced("the client sent the request \"get_room_list\", which this scenario does not answer"));
}

TEST_F(ScenarioRunnerTest, AnUnansweredRequestIsReportedWithItsSecretValuesMasked) {
    struct Case {
        std::string parameter;
        std::string params;
        std::string secret;
        std::string reported;
    };
    // A parameter that is itself a secret is masked whole. In an object only the secret member is,
    // so the kind of the card stays readable in the report.
    const std::vector<Case> cases = {
        {"serial_code", R"({"serial_code": "SN-40021977"})", "40021977", "with serial_code ***"},
        {"card", R"({"card": {"kind": "viettel", "pin": "918273645"}})", "918273645",
         R"(with card {"kind":"viettel","pin":"***"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        app_.onLaunch = [&c](engine::Scene* scene) {
            scene->scheduleOnce([&c](float) { sendSocketRequest("request_1", "use_card", c.params); }, 0.1f, "ask");
        };
        // An answer is listed only for the value "1", which neither row sends, so both requests
        // end up in the report with their parameter.
        ASSERT_TRUE(run({{"requests", {{"use_card", {{"by", c.parameter}, {"answers", {{"1", {{"response", 1}}}}}}}}},
                         {"steps", json::array({{{"expect_request", "use_card"}}})}}))
            << failure_;
        EXPECT_EQ(unanswered_, std::vector<std::string>{"the request \"use_card\" " + c.reported});
        for (const std::string& line : trace_.getLines()) EXPECT_EQ(line.find(c.secret), std::string::npos) << line;
        // SetUp runs once for the whole test, so the director is cleared here before the next row
        // launches the application again.
        engine::Director::getInstance()->reset();
    }
}

// A 1 MB answer masked for a trace that nobody reads costs most of a run.
TEST_F(ScenarioRunnerTest, TheBridgeTrafficIsWrittenToTheLogOnlyWhenTheTracePrintsOrKeepsIt) {
    struct Case {
        bool quiet;
        std::size_t keptLines;
        bool logged;
    };
    // Traffic is left out only when the trace neither prints nor keeps lines; either use on its
    // own brings it back.
    const Case cases[] = {{true, 0, false}, {true, 10, true}, {false, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "quiet " << c.quiet << ", kept " << c.keptLines);
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        // The fixture's trace has fixed settings, so each row builds its own. It prints to a
        // temporary file to keep the test's output readable.
        zqhost::ScenarioTrace trace(out, c.quiet, c.keptLines);
        std::vector<std::string> logged;
        engine::setLogCapture([&logged](const std::string& text) { logged.push_back(text); });
        app_.onLaunch = [](engine::Scene*) { send("getDeviceIdentifier"); };
        const zqhost::Scenario scenario = zqhost::Scenario::fromJson(json::object(), "quiet.json");
        zqhost::ScenarioRunner runner(scenario, trace);
        ASSERT_TRUE(runner.run(app_)) << runner.getFailure();
        // Taken away before the checks, because the capture refers to a vector that ends with this
        // turn of the loop.
        engine::setLogCapture(nullptr);
        // Either direction counts as traffic. The prefixes must stand at the start of the line, so
        // text that merely mentions them does not match.
        const bool traffic = std::any_of(logged.begin(), logged.end(), [](const std::string& line) {
            return line.rfind("platform -> ", 0) == 0 || line.rfind("platform <- ", 0) == 0;
        });
        EXPECT_EQ(traffic, c.logged);
        std::fclose(out);
        engine::Director::getInstance()->reset();
    }
}

// The tap lands in the middle of the node: (10 + 100 / 2, 10 + 50 / 2) is (60, 35). The "tapped"
// message then proves that the touch reached the node's listener.
TEST_F(ScenarioRunnerTest, ATapStepTapsTheNamedNodeOnceItIsShown) {
    ASSERT_TRUE(
        run({{"steps", json::array({{{"tap", "play"}, {"within", 1}}, {{"expect", "tapped"}, {"within", 1}}})}}))
        << failure_;
    EXPECT_TRUE(traced("tap \"play\" at (60, 35)"));
}

// A hidden node is still in the scene, but the step waits for one that is shown and runs out of
// time.
TEST_F(ScenarioRunnerTest, ATapOnSomethingThatIsNotShownFails) {
    app_.onLaunch = [](engine::Scene* scene) { scene->getChildByName("play")->setVisible(false); };
    ASSERT_FALSE(run({{"steps", json::array({{{"tap", "play"}, {"within", 0.5}}})}}));
    EXPECT_EQ(failure_.rfind("step 1 failed: tap \"play\" did not come within 0.50 s", 0), 0u) << failure_;
}

// Step 1 lasts until 1 s and step 2 until 1.5 s, so the cost at 0.5 s belongs to the first and the
// one at 1.2 s to the second. Together they make 90 frames.
TEST_F(ScenarioRunnerTest, TheSlowestFramesAreReportedWithTheStepAndTheSceneTheyWereIn) {
    app_.onLaunch = [](engine::Scene* scene) {
        scene->scheduleOnce([](float) { busyFor(std::chrono::milliseconds(30)); }, 0.5f, "slow");
        scene->scheduleOnce([](float) { busyFor(std::chrono::milliseconds(10)); }, 1.2f, "slower than most");
    };
    ASSERT_TRUE(run({{"steps", json::array({{{"wait", 1}}, {{"wait", 0.5}}})}})) << failure_;
    const std::vector<zqhost::FrameTimes::Frame>& slowest = frameTimes_.getSlowest();
    ASSERT_EQ(slowest.size(), zqhost::FrameTimes::kSlowestKept);
    EXPECT_NEAR(slowest[0].simulatedSeconds, 0.5, 0.05);
    EXPECT_GE(slowest[0].clientMs, 30);
    EXPECT_EQ(slowest[0].step, "step 1 (wait 1.00 s)");
    EXPECT_EQ(slowest[0].scene, "engine::Scene");
    EXPECT_NEAR(slowest[1].simulatedSeconds, 1.2, 0.05);
    EXPECT_EQ(slowest[1].step, "step 2 (wait 0.50 s)");
    // The list runs from the slowest frame down, and equal times are allowed.
    for (std::size_t i = 1; i < slowest.size(); ++i) EXPECT_GE(slowest[i - 1].clientMs, slowest[i].clientMs);
    EXPECT_EQ(frameTimes_.getCount(), 90);
    EXPECT_TRUE(traced("frame times: 90 frames"));
    EXPECT_TRUE(traced("  frame " + std::to_string(slowest[0].number) + " at 0.5"));
}

// The host plays a step after the director's loop of a frame; the client's work in it is part of
// that frame, as a phone handles a touch within its frame, and so is a wait in it.
TEST_P(ScenarioRunnerPlayedStepTest, TheClientsWorkInTheStepCountsInTheFrameItIsPlayedIn) {
    const PlayedStep& played = std::get<0>(GetParam());
    app_.onLaunch = [this](engine::Scene* scene) { handlers_.addTo(scene); };
    // The first wait puts the played step at 0.5 s, and the second gives the run frames after it,
    // so the costly frame is not simply the last.
    ASSERT_TRUE(run({{"steps", json::array({{{"wait", 0.5}}, played.step, {{"wait", 0.5}}})}})) << failure_;
    const zqhost::FrameTimes::Frame& slowest = frameTimes_.getSlowest().front();
    EXPECT_GE(slowest.clientMs, static_cast<double>(kHandlerCost.count()));
    // A frame is about 0.017 s long, so this tolerance accepts the expected frame and neither of
    // its neighbours.
    EXPECT_NEAR(slowest.simulatedSeconds, played.playedAt, 0.005);
    // A step played at the end of a frame shares it with the step that was running before, so the
    // name holds both, joined by "then".
    EXPECT_EQ(slowest.step, played.frameStep);
}

// Three steps times two kinds of cost give six tests. The drag starts at 0.5 s and lifts three
// frames later, at 0.5 + 3 / 60 = 0.55 s, when it is the only step in its frame.
INSTANTIATE_TEST_SUITE_P(
    TapsTypingAndDrags, ScenarioRunnerPlayedStepTest,
    ::testing::Combine(
        ::testing::Values(
            PlayedStep{"tap", {{"tap", "costly"}}, 0.5, "step 1 (wait 0.50 s), then step 2 (tap \"costly\")"},
            PlayedStep{"type", {{"type", "Lan"}, {"into", "name"}}, 0.5,
                       "step 1 (wait 0.50 s), then step 2 (type 3 characters into \"name\")"},
            // The touch lifts three frames after it went down; the drag is then the running step.
            PlayedStep{"drag", {{"drag", "costly"}, {"by", json::array({0.1, 0.0})}, {"frames", 3}}, 0.55,
                       "step 2 (drag \"costly\" by (0.10, 0.00) of the screen over 3 frames)"}),
        ::testing::Values(Cost::BUSY, Cost::WAITING)),
    [](const ::testing::TestParamInfo<std::tuple<PlayedStep, Cost>>& info) {
        // Gives names such as tap_busy. GoogleTest accepts only letters, digits and underscores
        // here, and the names must differ.
        return std::string(std::get<0>(info.param).kind) +
               (std::get<1>(info.param) == Cost::BUSY ? "_busy" : "_waiting");
    });

// A phone's frame holds what the client waits for in it, as a frame that syncs a file to the disk.
TEST_F(ScenarioRunnerTest, AWaitInTheDirectorsLoopShowsInTheClientColumnOfItsFrame) {
    app_.onLaunch = [](engine::Scene* scene) {
        // The sleep happens inside a scheduled function, so it falls into the director's loop and
        // not into a played step.
        scene->scheduleOnce([](float) { std::this_thread::sleep_for(kHandlerCost); }, 0.5f, "waits");
    };
    ASSERT_TRUE(run({{"steps", json::array({{{"wait", 1}}})}})) << failure_;
    const zqhost::FrameTimes::Frame& slowest = frameTimes_.getSlowest().front();
    EXPECT_NEAR(slowest.simulatedSeconds, 0.5, 0.05);
    EXPECT_GE(slowest.clientMs, static_cast<double>(kHandlerCost.count()));
}

// The client's log lines cost it their formatting; writing them to the trace is the host's, and
// so is the peer's line for a message the client sends, written inside the peer's own work and
// counted once.
TEST_P(ScenarioRunnerLogLineTest, WritingALogLineInTheClientsWorkIsTheHostsTime) {
    // Ten times the handler's cost, so that a write counted on the wrong side cannot be missed.
    static constexpr double kWriteMs = 200;
    // Takes the place of the trace's own capture during the run and is slow only for the line
    // under test. The previous capture is kept to be put back.
    const engine::LogCapture trace = engine::setLogCapture([](const std::string& line) {
        if (line.find("slowLine") != std::string::npos) {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kWriteMs));
        }
    });
    const bool fromThePeer = GetParam();
    app_.onLaunch = [fromThePeer](engine::Scene* scene) {
        scene->scheduleOnce(
            [fromThePeer](float) {
                // The client's own share of the frame, there in both variants, which must still be
                // counted as the client's.
                std::this_thread::sleep_for(kHandlerCost);
                if (fromThePeer) {
                    // The message's name becomes part of the line the peer writes about it, and by
                    // that the capture recognises it.
                    send("slowLine");
                } else {
                    engine::log("slowLine");
                }
            },
            0.5f, "logs");
    };
    const bool ranToEnd = run({{"steps", json::array({{{"wait", 1}}})}});
    // Put back before the ASSERT, which may leave the test at once.
    engine::setLogCapture(trace);
    ASSERT_TRUE(ranToEnd) << failure_;
    const zqhost::FrameTimes::Frame& slowest = frameTimes_.getSlowest().front();
    EXPECT_NEAR(slowest.simulatedSeconds, 0.5, 0.05);
    EXPECT_GE(slowest.hostMs, kWriteMs);
    EXPECT_GE(slowest.clientMs, static_cast<double>(kHandlerCost.count()));
    // With 20 ms of handler cost and a 200 ms write the client's time must lie from 20 up to 120
    // ms. A write charged to the client would give 220 ms; one taken off twice would fall below
    // the lower bound. The 100 ms between leave room for a loaded machine.
    EXPECT_LT(slowest.clientMs, static_cast<double>(kHandlerCost.count()) + kWriteMs / 2);
}

INSTANTIATE_TEST_SUITE_P(ClientAndPeer, ScenarioRunnerLogLineTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "thePeersLine" : "theClientsLine");
                         });

// Nothing here is slowed on purpose: building and showing the panel must by itself make its frame
// the slowest for the client, and the frame must carry the open step's name.
TEST_F(ScenarioRunnerTest, APanelAnOpenStepShowsIsTheClientsWork) {
    ASSERT_TRUE(run({{"steps", json::array({{{"wait", 0.5}}, {{"open", "feedback"}}, {{"wait", 0.5}}})}})) << failure_;
    const zqhost::FrameTimes::Frame& slowest = frameTimes_.getSlowest().front();
    EXPECT_NEAR(slowest.simulatedSeconds, 0.5, 0.005);
    EXPECT_EQ(slowest.step, "step 1 (wait 0.50 s), then step 2 (open the panel \"feedback\")");
}

// Ten searches in the tap's frame, so that what they cost is far beyond what a loaded machine adds
// to the client's wait in the tap.
TEST_F(ScenarioRunnerTest, FindingTheNodesAStepNamesIsTheHostsTimeNotTheClients) {
    constexpr int kSearches = 10;
    // Waiting instead of spinning makes the handler cost the client time without using the
    // processor.
    CostlyHandlers handlers(Cost::WAITING);
    double searchMs = 0;
    app_.onLaunch = [&](engine::Scene* scene) {
        handlers.addTo(scene);
        // A hidden crowd: the director's loop passes it by, but a search that finds nothing looks
        // through it for a hidden match, naming each node's class.
        engine::Node* crowd = engine::Node::create();
        crowd->setVisible(false);
        scene->addChild(crowd);
        for (int i = 0; i < 20000; ++i) crowd->addChild(engine::Node::create());
        // Starts far above a real measurement, so the first search replaces it. The least of three
        // is kept, as it is the one least disturbed by other work on the machine.
        searchMs = 1e9;
        for (int i = 0; i < 3; ++i) {
            const double start = zqhost::ClientClock::nowMs();
            zqhost::NodeFinder::find(scene, "@ZQNoSuchView");
            searchMs = std::min(searchMs, zqhost::ClientClock::nowMs() - start);
        }
    };
    json steps = json::array({{{"wait", 0.5}}});
    // The class does not exist, so each of these steps is met at once, yet each one searches the
    // crowd first. All ten therefore fall into the frame of the tap.
    for (int i = 0; i < kSearches; ++i) steps.push_back({{"expect_node", "@ZQNoSuchView"}, {"shown", false}});
    steps.push_back({{"tap", "costly"}});
    ASSERT_TRUE(run({{"steps", steps}})) << failure_;
    const zqhost::FrameTimes::Frame& tapFrame = frameTimes_.getSlowest().front();
    // The wait is step 1, the searches are steps 2 to 11 and the tap is step 12. The label names
    // the first and the last step of the frame and leaves out those between. The time checks below
    // mean something only for this frame, hence ASSERT.
    ASSERT_EQ(tapFrame.step, "step 1 (wait 0.50 s), then step 12 (tap \"costly\")");
    // If one search took 8 ms, ten would take 80: the host must then show at least 40 ms and the
    // client less than 20 + 40 = 60. Charging the searches to the client would give about 100 and
    // fail.
    const double searchesMs = kSearches * searchMs;
    EXPECT_GE(tapFrame.hostMs, searchesMs / 2) << "a search took " << searchMs << " ms";
    EXPECT_LT(tapFrame.clientMs, static_cast<double>(kHandlerCost.count()) + searchesMs / 2)
        << "a search took " << searchMs << " ms";
}

TEST_F(ScenarioRunnerTest, SceneChangesAreTracedAndHandedOn) {
    app_.onLaunch = [](engine::Scene* scene) {
        scene->scheduleOnce([](float) { engine::Director::getInstance()->replaceScene(LobbyForTest::create()); }, 0.5f,
                            "next");
    };
    // The step names the class without its namespace and is still met, while the scene handler
    // gets the full description.
    ASSERT_TRUE(run({{"steps", json::array({{{"expect_scene", "LobbyForTest"}, {"within", 1}}})}})) << failure_;
    // The start scene counts as the first entry, so one replacement gives two; the next line needs
    // the second to exist.
    ASSERT_EQ(scenes_.size(), 2u);
    EXPECT_EQ(scenes_[1], "(anonymous namespace)::LobbyForTest");
}

TEST_F(ScenarioRunnerTest, APushStepReachesTheClientThroughTheBridgeWithItsSecretsMaskedInTheTrace) {
    const json data = {{"level", 9}, {"token", "pushed-token-5"}};
    ASSERT_TRUE(run({{"steps", json::array({{{"push", {{"method", "player_data_change"}, {"data", data}}}}})}}))
        << failure_;
    EXPECT_TRUE(traced("platform -> {\"calling_method_name\":\"responseReceiveResponseSocketDidReceiveMessage\""));
    EXPECT_TRUE(traced("player_data_change"));
    // The push is traced with its method while the token is masked. The check on the method above
    // shows that the line was not simply dropped.
    EXPECT_FALSE(traced("pushed-token-5"));
}

// The time away counts as simulated time: 1.5 s in the background and 0.5 s of waiting give 2.0 s.
// The application must hear of both changes once and in this order.
TEST_F(ScenarioRunnerTest, ABackgroundStepSendsTheApplicationAwayForItsTimeAndBack) {
    ASSERT_TRUE(run({{"steps", json::array({{{"background", 1.5}}, {{"wait", 0.5}}})}})) << failure_;
    EXPECT_EQ(app_.lifecycle, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_TRUE(traced("step 1 done: to the background for 1.50 s"));
    EXPECT_NEAR(elapsed_, 2.0, 0.05);
}

// The real socket client signs in with the saved login that the scenario put on the device.
TEST_F(ScenarioRunnerTest, TheSavedLoginIsSealedOnTheDeviceAndItsTokenNeverReachesTheTrace) {
    app_.onLaunch = [](engine::Scene* scene) {
        // As the app does at launch: the player manager holds the saved login the client signs in with.
        ZQPlayerManager::getInstance();
        // Connects a little after launch, when the scene is running and the player manager already
        // holds the login.
        scene->scheduleOnce([](float) { ZQSocketClient::getInstance()->startConnection(); }, 0.1f, "connect");
    };
    const json login = {{"player_id", 42}, {"token", "secret-token-4242"}, {"username", "lan"}, {"identifier", "dev"}};
    ASSERT_TRUE(run({{"saved_login", login},
                     {"socket", {{"open", true}}},
                     {"steps", json::array({{{"expect", "startSocketConnection"}, {"within", 1}},
                                            {{"expect", "authSocket"}, {"within", 1}}})}}))
        << failure_;
    // What lies on the device must not show the token, but opening it must give the same token
    // back. A value that cannot be opened becomes an empty text, so the comparison fails instead
    // of throwing.
    const std::string stored = engine::UserDefault::getInstance()->getStringForKey("player_token");
    EXPECT_EQ(stored.find("secret-token-4242"), std::string::npos);
    EXPECT_EQ(ZQTokenVault::open(stored).value_or(""), "secret-token-4242");
    std::string sentAuth;
    // The outgoing envelopes are kept unmasked. Finding the token here proves that the client sent
    // it, so its absence from the trace below comes from masking and not from a login that never
    // happened.
    for (const json& envelope : outgoing_) {
        if (ZQJson::getString(envelope, "calling_method_name") == "authSocket") sentAuth = envelope.dump();
    }
    EXPECT_NE(sentAuth.find("secret-token-4242"), std::string::npos) << sentAuth;
    for (const std::string& line : trace_.getLines()) {
        EXPECT_EQ(line.find("secret-token-4242"), std::string::npos) << line;
    }
    EXPECT_TRUE(traced("the socket authentication"));
    // Both are singletons that hold this login and connection, so they are destroyed to keep them
    // out of later tests in the same process.
    ZQPlayerManager::destroyInstance();
    ZQSocketClient::destroyInstance();
}
