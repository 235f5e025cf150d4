/*
 * Plays a scenario against the client frame by frame and writes the outcome to the trace. run
 * prepares the settings, the pictures and the peer, launches the application, then plays frames
 * until a failure, the end or a limit, and finish sums up. A frame moves the peer, runs the
 * director's loop, collects what the client sent and the scene it shows, and then advances through
 * the steps, which are judged on that collected state. Step times and limits use simulated time
 * counted in frames, while the client's and the host's costs are measured in real time and kept
 * apart.
 */
#include "host/scenario/ScenarioRunner.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/scenario/SceneIdentity.h"
#include "host/scenario/ScenarioDeviceSetup.h"
#include "host/scenario/ScenarioPictures.h"
#include "host/scenario/ScenarioTrace.h"
#include "host/snapshot/StandInPicture.h"
#include "net/ZQServerConfig.h"
#include "util/ZQJson.h"
#include "util/ZQLogMask.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace zqhost {

namespace {

using json = nlohmann::json;

std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", value);
    return text;
}

// Compares the spelling only; no name is resolved.
bool isLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "::1" || host == "[::1]";
}

const json& paramsOf(const json& envelope) {
    return ZQJson::getObject(envelope, "calling_method_params");
}

std::string nameOf(const json& envelope) {
    return ZQJson::getString(envelope, "calling_method_name");
}

// While it lives, the log lines written on the engine thread count as the peer's host work: writing
// a line to the trace (or to standard error without one) is no work of a phone's frame. Lines from
// the peer's thread are out of the client's time already.
struct LogLinesAsHostWork {
    // setLogCapture hands back the capture it replaces, which is kept here to pass lines on to and
    // to put back in the destructor.
    explicit LogLinesAsHostWork(ScriptedPeer& peer) : previous(engine::setLogCapture(nullptr)) {
        const std::thread::id engineThread = std::this_thread::get_id();
        // The lambda copies the earlier capture but only refers to the peer, so this object must
        // be gone before the peer is.
        engine::setLogCapture([capture = previous, &peer, engineThread](const std::string& line) {
            const auto write = [&] {
                if (capture) {
                    capture(line);
                } else {
                    std::fprintf(stderr, "%s\n", line.c_str());
                }
            };
            if (std::this_thread::get_id() == engineThread) {
                peer.asHostWork(write);
            } else {
                write();
            }
        });
    }
    ~LogLinesAsHostWork() { engine::setLogCapture(previous); }
    LogLinesAsHostWork(const LogLinesAsHostWork&) = delete;
    LogLinesAsHostWork& operator=(const LogLinesAsHostWork&) = delete;

    const engine::LogCapture previous;
};

}  // namespace

// The clock reads the peer's time on the engine thread through this callback, so that host work
// done inside a client call can be kept out of the client's share.
ScenarioRunner::ScenarioRunner(const Scenario& scenario, ScenarioTrace& trace) : scenario_(scenario), trace_(trace) {
    clientClock_.setHostWork([this] { return peer_.getEngineThreadMs(); });
}

ScenarioRunner::~ScenarioRunner() {
    engine::TextureCache::setStandInSource(nullptr);
    peer_.waitIdle();
    peer_.detach();
}

bool ScenarioRunner::run(engine::Application& application) {
    trace_.setClock(0);
    trace_.line("scenario \"" + scenario_.getName() + "\" (" + scenario_.getSource() + ")" +
                (scenario_.getDescription().empty() ? "" : ": " + scenario_.getDescription()));
    const LogLinesAsHostWork logLines(peer_);
    // The host has to be set before the HTTP base address is read below, and the login stored
    // before the client launches.
    ScenarioDeviceSetup::apply(scenario_, serverHost_);
    const bool peerIsTheServer = serverHost_.empty() || isLoopback(serverHost_);
    if (!peerIsTheServer) {
        trace_.report("note: pictures missing from the scenario's \"pictures\" will be fetched from " + serverHost_);
    }
    pictures_ = std::make_unique<ScenarioPictures>(scenario_, peerIsTheServer);
    // The callback reaches pictures_ through this runner, so both must exist for as long as the
    // peer serves pictures.
    peer_.servePictures(ZQServerConfig::getHttpBaseUrl(),
                        [this](const std::string& path) { return pictures_->answer(path); });
    // The package's pictures are not here: the client gets readable stand-ins where it asks for them.
    engine::TextureCache::setStandInSource(
        [this](const std::string& path) { return peer_.asHostWork([&] { return StandInPicture::packagedPng(path); }); });
    peer_.loadScenario(scenario_.getPeerScript());
    peer_.setTrace(trace_.takesLines());
    peer_.attach();
    // A failure here, in the launch or in a step played at time zero, returns without finish(), so
    // no summary is written.
    if (!launch(application)) return false;
    while (failure_.empty() && !isFinished() && !reachedLimit()) playFrame();
    finish();
    return failure_.empty();
}

// Launches the client and plays the steps that can already be met at time zero, such as an
// expected message sent during launch. The running scene is first noted in stepFrame, so a scene
// expectation is judged against it only from the first frame on.
bool ScenarioRunner::launch(engine::Application& application) {
    application_ = &application;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size& frame = scenario_.getFrameSize();
    director->setOpenGLView(engine::GLView::createWithRect("zqclient", engine::Rect(0, 0, frame.width, frame.height)));
    if (application.run() != 0) {
        fail("the application did not finish launching");
        return false;
    }
    peer_.waitIdle();
    noteOutgoing();
    return advanceSteps();
}

// A touch the host plays after the director's loop counts in that frame, as a phone handles its
// touches within the frame.
void ScenarioRunner::playFrame() {
    stepFrame();
    advanceSteps();
    // Comes last because the steps played in advanceSteps still add their times to frame_.
    noteFrame();
}

void ScenarioRunner::stepFrame() {
    ++frames_;
    // Multiplied from the frame count and not summed frame by frame, so rounding errors do not
    // pile up in a long run.
    elapsed_ = frames_ * static_cast<double>(kFrameSeconds);
    trace_.setClock(elapsed_);
    const auto peerStart = std::chrono::steady_clock::now();
    peer_.advance(kFrameSeconds);
    // Everything the peer sent is in the engine's queue before the frame, so each run is the same.
    peer_.waitIdle();
    double hostMs = FrameTimes::msSince(peerStart);
    // The peer can also work on this thread inside the director's loop. The difference of two
    // readings gives that part: 5 ms before and 7 ms after add 2 ms to the host's time.
    const double peerInsideBefore = peer_.getEngineThreadMs();
    clientClock_.run([] { engine::Director::getInstance()->mainLoop(kFrameSeconds); });
    const double peerInside = peer_.getEngineThreadMs() - peerInsideBefore;
    const auto afterStart = std::chrono::steady_clock::now();
    peer_.waitIdle();
    hostMs += peerInside + FrameTimes::msSince(afterStart);
    noteOutgoing();
    noteSceneChange();
    // Taken before a step is played, so that the takeMs() in playOnScreen covers the step alone.
    const double clientMs = clientClock_.takeMs();
    // stepIndex_ is the step that was current during the loop; npos says that no step has been
    // played in this frame yet.
    frame_ = {clientMs, hostMs, stepIndex_, std::string::npos, 0};
}

// The client's share is its work in the step (the touch, the typing); the rest, finding the nodes the
// step names and the host's work inside the client's, is the host's.
bool ScenarioRunner::playOnScreen(const ScenarioStep& step) {
    const double start = ClientClock::nowMs();
    const bool done = screen_.play(step);
    const double clientMs = clientClock_.takeMs();
    // A step of 10 ms in all with 4 ms of client work adds 6 ms to the host and 4 ms to the
    // client.
    frame_.hostMs += ClientClock::nowMs() - start - clientMs;
    frame_.clientMs += clientMs;
    // Several steps can be played in one frame; the one that cost the client most is kept for the
    // report, and one that cost it nothing is not named.
    if (clientMs > frame_.playedClientMs) {
        frame_.playedStep = stepIndex_;
        frame_.playedClientMs = clientMs;
    }
    return done;
}

void ScenarioRunner::noteFrame() {
    // The frame is recorded either way, but the labels are built only for a frame that may be
    // shown. The question has to come before add, while the frame is not yet among those it is
    // compared with.
    if (!everyFrameReported_ && !frameTimes_.isAmongSlowest(frame_.clientMs)) {
        frameTimes_.add({frames_, elapsed_, frame_.clientMs, frame_.hostMs, "", ""});
        return;
    }
    std::string step = stepLabel(frame_.loopStep);
    // The loop ran under one step and a later one was played after it, so both are named, as in
    // "step 3 (...), then step 4 (...)".
    if (frame_.playedStep != std::string::npos && frame_.playedStep != frame_.loopStep) {
        step += ", then " + stepLabel(frame_.playedStep);
    }
    const FrameTimes::Frame frame{frames_, elapsed_, frame_.clientMs, frame_.hostMs, step, lastSceneDescription_};
    frameTimes_.add(frame);
    if (everyFrameReported_) trace_.report(FrameTimes::describe(frame));
}

std::string ScenarioRunner::stepLabel(std::size_t index) const {
    // Once the steps are all done the index equals stepCount(), for which stepAt has no step to
    // return.
    if (index >= stepCount()) return "";
    return stepName(index) + " (" + stepAt(index).describe() + ")";
}

// The client sends only from this thread, so nothing is lost between taking and clearing; clearing
// keeps a long run from copying its whole history every frame.
void ScenarioRunner::noteOutgoing() {
    std::vector<json> fresh = peer_.getOutgoing();
    peer_.clearOutgoing();
    for (json& envelope : fresh) {
        // Checked before the move below, which leaves the envelope without its content.
        checkUnanswered(envelope);
        outgoing_.push_back(std::move(envelope));
        // Entry i of consumed_ belongs to message i of outgoing_, so the two grow and are cleared
        // together.
        consumed_.push_back(false);
    }
}

void ScenarioRunner::checkUnanswered(const json& envelope) {
    const std::string name = nameOf(envelope);
    const json& params = paramsOf(envelope);
    std::string what;
    if (name == "sendRequestBySocket" && !scenario_.answersRequest(ZQJson::getString(params, "method"))) {
        what = "the request \"" + ZQJson::getString(params, "method") + "\"";
    } else if (name == "sendRequestBySocket") {
        // The request's own parameters travel as JSON text inside the envelope's "params" string,
        // so they are parsed a second time.
        what = unansweredValue(ZQJson::getString(params, "method"), ZQJson::parse(ZQJson::getString(params, "params")));
    } else if (name == "requestHttp" && !scenario_.answersHttp(ZQJson::getString(params, "urlString"))) {
        what = "the HTTP post to \"" + ZQJson::getString(params, "urlString") + "\"";
    } else if (name == "authSocket" && !scenario_.answersAuthentication()) {
        what = "the socket authentication (\"socket\": {\"auth\": ...})";
    }
    // The set lets each distinct text through once, so a request repeated every second gives one
    // line and counts once in the summary.
    if (what.empty() || !reported_.insert(what).second) return;
    unanswered_.push_back(what);
    trace_.report("scenario: the client sent " + what + ", which this scenario does not answer");
}

// For a request answered by one of its parameters: what is missing when that value has no answer.
std::string ScenarioRunner::unansweredValue(const std::string& requestName, const json& requestParams) const {
    const std::string parameter = scenario_.getAnswerParameter(requestName);
    // Nothing is missing when the answer depends on no parameter, when the parameters are not an
    // object, or when the value has its answer.
    if (parameter.empty() || !requestParams.is_object() || scenario_.answersRequest(requestName, requestParams)) return "";
    // The value may be typed text (a card's serial): it is masked as the client masks its log.
    return "the request \"" + requestName + "\" with " + parameter + " " +
           PeerAnswer::parameterText(ZQLogMask::masked(requestParams), parameter);
}

void ScenarioRunner::noteSceneChange() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Scenes are compared by pointer, so the lines below run once per change and not once per
    // frame.
    if (scene == lastScene_) return;
    lastScene_ = scene;
    // The names are kept rather than the scene, because happenedAnyway looks through them at the
    // end of the run, when the scene may be gone.
    seenScenes_.insert(SceneIdentity::namesOf(scene));
    const std::string description = SceneIdentity::describe(scene);
    lastSceneDescription_ = description;
    trace_.line("scene: " + description);
    if (sceneHandler_ && scene) sceneHandler_(scene, description);
}

// Plays as many steps in one call as the present state satisfies and stops at the first that has
// to wait. Returns false only when a step has failed.
bool ScenarioRunner::advanceSteps() {
    while (stepIndex_ < stepCount()) {
        const ScenarioStep& step = stepAt(stepIndex_);
        // A skipped step has already moved stepIndex_ on, so the loop starts over to fetch the new
        // current step.
        if (!stepStarted_ && !startStep()) continue;
        if (isStepSatisfied(step)) {
            // A snapshot that could not be written counts as satisfied but sets failure_, so this
            // is tested before the step is counted as done.
            if (!failure_.empty()) return false;
            trace_.line(stepName(stepIndex_) + " done: " + step.describe());
            ++completed_;
            ++stepIndex_;
            stepStarted_ = false;
            notePassEnd();
            continue;
        }
        // An expectation of 5 s started at 2.00 s fails in the first frame after 7.00 s, or later
        // if the screen is still busy then.
        if (step.isExpectation() && !screen_.isBusy() && elapsed_ - stepStartedAt_ > step.seconds) {
            fail(failureOf(step));
            return false;
        }
        return true;
    }
    return true;
}

// False when the step was skipped (the caller moves on).
bool ScenarioRunner::startStep() {
    // Done before the pending test, so messages left from the opening steps or the pass before are
    // dropped even if the pass begins with a skipped step.
    if (isPassStart(stepIndex_)) forgetOutgoing();
    const ScenarioStep& step = stepAt(stepIndex_);
    const std::string number = stepName(stepIndex_);
    if (step.isPending()) {
        trace_.line(number + " skipped: " + step.describe() + " (pending: " + step.pending + ")");
        ++skipped_;
        ++stepIndex_;
        notePassEnd();
        return false;
    }
    stepStarted_ = true;
    stepStartedAt_ = elapsed_;
    settling_.restart();
    if (!step.note.empty()) trace_.line(number + ": " + step.note);
    // These actions belong here because a step starts once, while isStepSatisfied may be asked
    // again in every frame.
    if (step.kind == ScenarioStep::Kind::PUSH) {
        peer_.push(step.target, step.pushData);
    } else if (step.kind == ScenarioStep::Kind::SOCKET) {
        if (step.target == "close") {
            peer_.reportSocketClose();
        } else {
            peer_.reportSocketOpen();
        }
    } else if (step.kind == ScenarioStep::Kind::BACKGROUND) {
        // As the device does when the player switches to another application.
        application_->applicationDidEnterBackground();
    }
    return true;
}

// Asked again each frame until it returns true. The return to the foreground comes just before
// that true, so it happens once per step.
bool ScenarioRunner::isStepSatisfied(const ScenarioStep& step) {
    switch (step.kind) {
        case ScenarioStep::Kind::EXPECT_SCENE:
            return SceneIdentity::matches(lastScene_, step.target);
        case ScenarioStep::Kind::TAP:
        case ScenarioStep::Kind::TYPE:
        case ScenarioStep::Kind::DRAG:
        case ScenarioStep::Kind::EXPECT_TEXT:
        case ScenarioStep::Kind::EXPECT_NODE:
        case ScenarioStep::Kind::EXPECT_MONEY:
        case ScenarioStep::Kind::OPEN:
            return playOnScreen(step);
        case ScenarioStep::Kind::SNAPSHOT:
            // The scene is tested first because hasSettled dereferences it.
            if (!engine::Director::getInstance()->getRunningScene() || !hasSettled(step)) return false;
            takeSnapshot(step);
            return true;
        case ScenarioStep::Kind::WAIT:
            return hasRunFor(step.seconds);
        case ScenarioStep::Kind::BACKGROUND:
            if (!hasRunFor(step.seconds)) return false;
            application_->applicationWillEnterForeground();
            return true;
        case ScenarioStep::Kind::PUSH:
        case ScenarioStep::Kind::SOCKET:
            return true;
        default:
            // The kinds left over are judged by the messages the client sent; a kind
            // isMessageExpected does not know is never satisfied.
            return takeOutgoing(step);
    }
}

// Each outgoing message satisfies one expectation, so a step that expects a second request of a
// name needs a second request.
bool ScenarioRunner::takeOutgoing(const ScenarioStep& step) {
    // The search starts at the oldest message, so one sent before the step began still counts.
    // With two equal requests waiting, the first step takes the first and the next step the
    // second.
    for (std::size_t i = 0; i < outgoing_.size(); ++i) {
        if (!consumed_[i] && isMessageExpected(step, outgoing_[i])) {
            consumed_[i] = true;
            return true;
        }
    }
    return false;
}

bool ScenarioRunner::isMessageExpected(const ScenarioStep& step, const json& envelope) {
    const std::string name = nameOf(envelope);
    const json& params = paramsOf(envelope);
    switch (step.kind) {
        case ScenarioStep::Kind::EXPECT_MESSAGE:
            return name == step.target;
        case ScenarioStep::Kind::EXPECT_REQUEST:
            return name == "sendRequestBySocket" && ZQJson::getString(params, "method") == step.target;
        case ScenarioStep::Kind::EXPECT_HTTP:
            return name == "requestHttp" && ZQJson::getString(params, "urlString") == step.target;
        default:
            return false;
    }
}

// A pending step whose expectation the client meets anyway is ready to be enabled.
bool ScenarioRunner::happenedAnyway(const ScenarioStep& step) const {
    if (step.kind == ScenarioStep::Kind::EXPECT_SCENE) {
        for (const std::vector<std::string>& names : seenScenes_) {
            if (SceneIdentity::isNamed(names, step.target)) return true;
        }
        return false;
    }
    // Messages already taken by another step count here too. In a run with passes, only those
    // since the last pass began are still held.
    for (const json& envelope : outgoing_) {
        if (isMessageExpected(step, envelope)) return true;
    }
    return false;
}

void ScenarioRunner::notePendingStepsThatHappened() {
    // Later passes repeat the same steps, so the first pass is enough; the second bound in the
    // loop covers a run of no passes.
    const std::size_t listed = scenario_.getSteps().size() + scenario_.getRepeatedSteps().size();
    for (std::size_t i = 0; i < listed && i < stepCount(); ++i) {
        const ScenarioStep& step = stepAt(i);
        if (step.isPending() && happenedAnyway(step)) {
            trace_.report("note: pending " + stepName(i) + " (" + step.describe() +
                          ") happens now; its \"pending\" mark can go");
        }
    }
}

std::string ScenarioRunner::failureOf(const ScenarioStep& step) const {
    std::string reason = stepName(stepIndex_) + " failed: " + step.describe() +
                         " did not come within " + seconds(step.seconds);
    if (step.kind == ScenarioStep::Kind::EXPECT_SCENE) {
        reason += " (running: " + SceneIdentity::describe(lastScene_) + ")";
    } else if (!screen_.getProblem().empty()) {
        reason += ": " + screen_.getProblem();
    }
    return reason;
}

// Whether the current step has run that long (to the nearest frame).
bool ScenarioRunner::hasRunFor(double seconds) const {
    // Half a frame of tolerance absorbs rounding. If a frame were 0.02 s, a wait of 1 s would end
    // at frame 50 even if the sum fell just short of 1.
    return elapsed_ - stepStartedAt_ >= seconds - kFrameSeconds / 2;
}

// A snapshot that waits for the screen to settle waits at most its time, then is taken anyway.
bool ScenarioRunner::hasSettled(const ScenarioStep& step) {
    if (step.settle <= 0) return true;
    // Observed once per frame from the step's start, where startStep restarts the observation.
    if (settling_.observe(*engine::Director::getInstance()->getRunningScene(), elapsed_)) return true;
    if (!hasRunFor(step.settle)) return false;
    trace_.line(stepName(stepIndex_) + ": the screen did not settle within " + seconds(step.settle) +
                "; the picture is taken as it is");
    return true;
}

void ScenarioRunner::takeSnapshot(const ScenarioStep& step) {
    // A run without a snapshot handler is not a failure: the step is noted in the trace and still
    // counts as done.
    if (!snapshotHandler_) {
        trace_.line("snapshot \"" + step.target + "\" not written: no snapshot folder was given");
        return;
    }
    if (!snapshotHandler_(engine::Director::getInstance()->getRunningScene(), step.target)) {
        fail(stepName(stepIndex_) + " failed: " + step.describe() + " could not be written");
    }
}

std::size_t ScenarioRunner::stepCount() const {
    // With 3 opening steps, 4 repeated ones and 2 passes there are 11 steps, with indexes 0 to 10.
    return scenario_.getSteps().size() + static_cast<std::size_t>(passes_) * scenario_.getRepeatedSteps().size();
}

const ScenarioStep& ScenarioRunner::stepAt(std::size_t index) const {
    const std::vector<ScenarioStep>& opening = scenario_.getSteps();
    if (index < opening.size()) return opening[index];
    const std::vector<ScenarioStep>& repeated = scenario_.getRepeatedSteps();
    // The index must be below stepCount(). With 3 opening and 4 repeated steps, index 8 gives (8 -
    // 3) % 4 = 1, the second repeated step.
    return repeated[(index - opening.size()) % repeated.size()];
}

// "step 3" of the opening steps; "repeat step 2 of pass 5" of the repeated ones.
std::string ScenarioRunner::stepName(std::size_t index) const {
    const std::size_t opening = scenario_.getSteps().size();
    if (index < opening) return "step " + std::to_string(index + 1);
    const std::size_t perPass = scenario_.getRepeatedSteps().size();
    // With the same counts, index 8 is "repeat step 2 of pass 2", as (8 - 3) / 4 + 1 = 2.
    return "repeat step " + std::to_string((index - opening) % perPass + 1) + " of pass " +
           std::to_string((index - opening) / perPass + 1);
}

bool ScenarioRunner::isPassStart(std::size_t index) const {
    const std::size_t opening = scenario_.getSteps().size();
    const std::size_t perPass = scenario_.getRepeatedSteps().size();
    // With 3 opening and 4 repeated steps this holds for 3, 7 and 11. After 2 passes 11 lies one
    // past the last step, and notePassEnd relies on it to see the last pass end.
    return perPass > 0 && index >= opening && (index - opening) % perPass == 0;
}

// A pass meets only what the client sends during it, and a long run keeps no history of messages.
void ScenarioRunner::forgetOutgoing() {
    outgoing_.clear();
    consumed_.clear();
}

void ScenarioRunner::notePassEnd() {
    const std::size_t opening = scenario_.getSteps().size();
    // Called after stepIndex_ has moved on. At the index right after the opening steps a pass
    // begins but none has ended, hence the first test.
    if (stepIndex_ <= opening || !isPassStart(stepIndex_) || !passHandler_) return;
    // The handler gets the number of passes completed: 1 at index 7 and 2 at index 11, with 3
    // opening and 4 repeated steps.
    passHandler_(static_cast<long>((stepIndex_ - opening) / scenario_.getRepeatedSteps().size()));
}

bool ScenarioRunner::reachedLimit() const {
    // A frame limit takes precedence: when both are set, the time limit is not looked at.
    if (frameLimit_ > 0) return frames_ >= frameLimit_;
    if (timeLimit_ > 0) return elapsed_ >= timeLimit_ - kFrameSeconds / 2;
    return false;
}

bool ScenarioRunner::isFinished() const {
    // With a limit set, the run goes on to that limit even when its steps are done; without one it
    // ends after the last step, but not before the scenario's least time.
    if (frameLimit_ > 0 || timeLimit_ > 0) return false;
    return stepIndex_ >= stepCount() && elapsed_ >= scenario_.getSeconds() - kFrameSeconds / 2;
}

void ScenarioRunner::fail(const std::string& reason) {
    // The first reason is the one kept, while later ones still reach the trace.
    if (failure_.empty()) failure_ = reason;
    trace_.report("FAILED: " + reason);
}

void ScenarioRunner::finish() {
    peer_.waitIdle();
    // Reaching a limit with steps left is a failure, so this comes before the summary, which reads
    // failure_ for its wording.
    if (failure_.empty() && stepIndex_ < stepCount()) {
        fail("the run ended at " + seconds(elapsed_) + " while " + stepName(stepIndex_) + " (" +
             stepAt(stepIndex_).describe() + ") was still waiting");
    }
    notePendingStepsThatHappened();
    char summary[256];
    std::snprintf(summary, sizeof summary,
                  "%s: %ld frames, %.2f s simulated; %zu of %zu steps done, %zu skipped as pending; %zu unanswered",
                  failure_.empty() ? "scenario ran to its end" : "scenario failed", frames_, elapsed_, completed_,
                  stepCount(), skipped_, unanswered_.size());
    trace_.report(summary);
    for (const std::string& line : frameTimes_.summary()) trace_.report(line);
}

}  // namespace zqhost
