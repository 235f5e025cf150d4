/*
 * Plays a scenario against a small application and keeps what came of it for a test to check.
 * SetUp gives each test its own folder and installs the trace; a test then sets app_.onLaunch to
 * say what the client does and calls run with the scenario as JSON. The runner's handlers and
 * results are copied into members, since the runner itself lives only inside run. Small helpers
 * send bridge messages, burn processor time and add nodes that react to touches.
 */
#pragma once

#include "bridge/NDKHelper.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "host/platform/ThreadClock.h"
#include "host/scenario/Scenario.h"
#include "host/scenario/ScenarioRunner.h"
#include "host/scenario/ScenarioTrace.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace scenariotest {

using json = nlohmann::json;

inline void send(const std::string& name) {
    SendMessageWithParams(name, nullptr);
}

// Keeps the thread busy for that much of its processor time, as costly work of the client would.
inline void busyFor(std::chrono::milliseconds time) {
    const double until = zqhost::ThreadClock::cpuMs() + static_cast<double>(time.count());
    // It has to spin: a sleeping thread uses no processor time, so this clock would hardly move.
    // When the thread is pushed off the processor, the loop lasts longer in real time.
    while (zqhost::ThreadClock::cpuMs() < until) {
    }
}

// A node of 100x50 points at `at` whose touches it claims wherever they land; `ended` runs when one
// lifts.
inline engine::Node* addTouchNode(engine::Node* parent, const std::string& name, const engine::Vec2& at,
                                  std::function<void()> ended) {
    engine::Node* node = engine::Node::create();
    node->setName(name);
    node->setContentSize(engine::Size(100, 50));
    // The position is the node's lower left corner. At (10, 10) with 100x50 points the centre is
    // (60, 35), which is where a tap step on the node lands.
    node->setPosition(at);
    parent->addChild(node);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [ended](engine::Touch*, engine::Event*) { ended(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return node;
}

// Runs a start scene with a "play" node that reports a finished touch as the message "tapped";
// what else it does is up to the test.
class TestApplication : public engine::Application {
public:
    std::function<void(engine::Scene*)> onLaunch;
    // The application's going to the background and coming back, in order.
    std::vector<std::string> lifecycle;

    void applicationDidEnterBackground() override { lifecycle.push_back("background"); }
    void applicationWillEnterForeground() override { lifecycle.push_back("foreground"); }

    bool applicationDidFinishLaunching() override {
        engine::Scene* scene = engine::Scene::create();
        addTouchNode(scene, "play", engine::Vec2(10, 10), [] { send("tapped"); });
        engine::Director::getInstance()->runWithScene(scene);
        // Comes after the scene is running and holds "play", so that a test's function can look
        // that node up, hide it or add others beside it.
        if (onLaunch) onLaunch(scene);
        return true;
    }
};

class ScenarioRunnerFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        testsupport::EngineFixture::SetUp();
        // The process id and the test's name keep tests that run at the same time out of each
        // other's files. A parameterized test has a slash in its name, which makes a nested
        // folder, hence create_directories below.
        folder_ = std::filesystem::temp_directory_path() /
                  ("zqclient-runner-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // Dropped before the path changes, so that values of an earlier test do not live on in the
        // instance and the next one is created with this test's folder in place.
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(folder_.string());
        trace_.install();
    }
    void TearDown() override {
        trace_.uninstall();
        engine::Director::getInstance()->reset();
        engine::UserDefault::destroyInstance();
        std::filesystem::remove_all(folder_);
        testsupport::EngineFixture::TearDown();
    }

    // Returns whether the scenario ran to its end. A frame limit of 0 sets no limit. A test may
    // call this more than once: the results below are then replaced, while scenes_ and
    // passesEnded_ keep growing.
    bool run(const json& root, long frameLimit = 0, long passes = 1) {
        scenario_ = zqhost::Scenario::fromJson(root, "test.json");
        zqhost::ScenarioRunner runner(scenario_, trace_);
        runner.setFrameLimit(frameLimit);
        runner.setPasses(passes);
        runner.setPassHandler([this](long pass) { passesEnded_.push_back(pass); });
        if (snapshotHandler_) runner.setSnapshotHandler(snapshotHandler_);
        runner.setSceneHandler(
            [this](engine::Scene*, const std::string& description) { scenes_.push_back(description); });
        const bool ranToEnd = runner.run(app_);
        // Copied after a failed run too, since tests of failures read the reason and the elapsed
        // time.
        failure_ = runner.getFailure();
        unanswered_ = runner.getUnanswered();
        elapsed_ = runner.getElapsed();
        outgoing_ = runner.getOutgoing();
        frameTimes_ = runner.getFrameTimes();
        return ranToEnd;
    }

    bool traced(const std::string& text) const {
        for (const std::string& line : trace_.getLines()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    zqhost::ScenarioRunner::SnapshotHandler snapshotHandler_;
    std::filesystem::path folder_;
    TestApplication app_;
    // A placeholder made from an empty object, which run replaces.
    zqhost::Scenario scenario_ = zqhost::Scenario::fromJson(json::object(), "none.json");
    // Has no stream to print to and is quiet, but keeps its lines, which traced searches.
    zqhost::ScenarioTrace trace_{nullptr, true};
    std::vector<std::string> scenes_;
    std::vector<long> passesEnded_;
    std::string failure_;
    std::vector<std::string> unanswered_;
    std::vector<json> outgoing_;
    zqhost::FrameTimes frameTimes_;
    double elapsed_ = 0;
};

}  // namespace scenariotest
