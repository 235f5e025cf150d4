#pragma once

#include "host/platform/ScriptedPeer.h"
#include "host/scenario/ClientClock.h"
#include "host/scenario/FrameTimes.h"
#include "host/scenario/Scenario.h"
#include "host/scenario/ScreenSettling.h"
#include "host/scenario/ScreenStepPlayer.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Application;
class Scene;
}  // namespace engine

namespace zqhost {

class ScenarioPictures;
class ScenarioTrace;

// Runs the client against the scripted peer on simulated time, 1/60 s a frame, as fast as it can:
// loads the peer from the scenario (which also serves the client's picture downloads), prepares the
// device, launches the application, steps frames,
// follows the scenario's steps and traces scene changes. The run ends when every step is done and
// the scenario's least duration has passed, when a frame or time limit is reached, or when a step
// fails (an expectation that does not come within its time). Requests that the scenario does not
// answer are reported once each; they do not stop the run.
//
// One run per object; the engine's singletons are the process's own, so one runner at a time.
class ScenarioRunner {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    using SceneHandler = std::function<void(engine::Scene* scene, const std::string& description)>;
    // Writes a named picture of the scene; false when it could not be written.
    using SnapshotHandler = std::function<bool(engine::Scene* scene, const std::string& name)>;
    // Called when a pass of the repeated steps has ended (passes count from 1).
    using PassHandler = std::function<void(long pass)>;

    ScenarioRunner(const Scenario& scenario, ScenarioTrace& trace);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // 0: no limit. With a limit the run lasts exactly that long unless a step fails first.
    void setFrameLimit(long frames) { frameLimit_ = frames; }
    void setTimeLimit(double seconds) { timeLimit_ = seconds; }
    void setServerHost(const std::string& host) { serverHost_ = host; }
    // Called after the frame in which a new scene started running.
    void setSceneHandler(SceneHandler handler) { sceneHandler_ = std::move(handler); }
    // Called by "snapshot" steps; without one they only leave a trace line.
    void setSnapshotHandler(SnapshotHandler handler) { snapshotHandler_ = std::move(handler); }
    // How many times the scenario's repeated steps are played after its steps (default 1). At the
    // start of each pass the messages the client sent before are forgotten: a pass's expectations
    // are met only by what the client sends during it.
    void setPasses(long passes) { passes_ = passes; }
    void setPassHandler(PassHandler handler) { passHandler_ = std::move(handler); }
    // Every frame's times are reported as it ends (the slowest frames are reported at the end of
    // every run).
    void setEveryFrameReported(bool reported) { everyFrameReported_ = reported; }

    // True when the scenario ran to its end. Throws ScenarioError when the device cannot be prepared.
    bool run(engine::Application& application);

    const std::string& getFailure() const { return failure_; }
    const std::vector<std::string>& getUnanswered() const { return unanswered_; }
    std::size_t getSkippedSteps() const { return skipped_; }
    std::size_t getCompletedSteps() const { return completed_; }
    long getFrames() const { return frames_; }
    double getElapsed() const { return elapsed_; }
    // Every envelope the client sent, in order.
    const std::vector<nlohmann::json>& getOutgoing() const { return outgoing_; }
    const FrameTimes& getFrameTimes() const { return frameTimes_; }

private:
    bool launch(engine::Application& application);
    // One frame: the director's loop, then the steps that can be played in it.
    void playFrame();
    void stepFrame();
    // Plays a step that acts on the screen or looks at it, counting its time in the frame.
    bool playOnScreen(const ScenarioStep& step);
    void noteFrame();
    // "step 3 (tap \"x\")", or "" past the last step.
    std::string stepLabel(std::size_t index) const;
    void noteOutgoing();
    void checkUnanswered(const nlohmann::json& envelope);
    std::string unansweredValue(const std::string& requestName, const nlohmann::json& requestParams) const;
    void noteSceneChange();
    // Moves through the steps that can complete now; false when the current one has failed.
    bool advanceSteps();
    bool startStep();
    bool isStepSatisfied(const ScenarioStep& step);
    bool takeOutgoing(const ScenarioStep& step);
    static bool isMessageExpected(const ScenarioStep& step, const nlohmann::json& envelope);
    bool happenedAnyway(const ScenarioStep& step) const;
    void notePendingStepsThatHappened();
    bool hasSettled(const ScenarioStep& step);
    bool hasRunFor(double seconds) const;
    void takeSnapshot(const ScenarioStep& step);
    std::string failureOf(const ScenarioStep& step) const;
    std::size_t stepCount() const;
    const ScenarioStep& stepAt(std::size_t index) const;
    std::string stepName(std::size_t index) const;
    bool isPassStart(std::size_t index) const;
    void forgetOutgoing();
    void notePassEnd();
    bool reachedLimit() const;
    bool isFinished() const;
    void fail(const std::string& reason);
    void finish();

    const Scenario& scenario_;
    ScenarioTrace& trace_;
    engine::Application* application_ = nullptr;
    std::unique_ptr<ScenarioPictures> pictures_;
    ScriptedPeer peer_;
    long frameLimit_ = 0;
    double timeLimit_ = 0;
    std::string serverHost_;
    SceneHandler sceneHandler_;
    SnapshotHandler snapshotHandler_;
    long passes_ = 1;
    PassHandler passHandler_;
    ClientClock clientClock_;
    ScreenStepPlayer screen_{trace_, &clientClock_};
    ScreenSettling settling_;

    std::vector<nlohmann::json> outgoing_;
    std::vector<bool> consumed_;
    std::set<std::string> reported_;
    std::vector<std::string> unanswered_;
    engine::Scene* lastScene_ = nullptr;
    std::string lastSceneDescription_;
    FrameTimes frameTimes_;
    // The frame under way: its times so far, the step running in the director's loop and the step
    // played after it that cost the client most (npos: none did).
    struct FrameUnderWay {
        double clientMs = 0;
        double hostMs = 0;
        std::size_t loopStep = 0;
        std::size_t playedStep = std::string::npos;
        double playedClientMs = 0;
    };
    FrameUnderWay frame_;
    bool everyFrameReported_ = false;
    std::set<std::vector<std::string>> seenScenes_;

    std::size_t stepIndex_ = 0;
    bool stepStarted_ = false;
    double stepStartedAt_ = 0;
    std::size_t skipped_ = 0;
    std::size_t completed_ = 0;
    std::string failure_;
    long frames_ = 0;
    double elapsed_ = 0;
};

}  // namespace zqhost
