#pragma once

#include "engine/base/Types.h"
#include "host/scenario/NodeFinder.h"

#include <cstdint>
#include <string>

namespace zqhost {

class ClientClock;
class ScenarioTrace;
struct ScenarioPlace;
struct ScenarioStep;

// Plays the scenario steps that act on the running scene or look at it, as a player would: taps and
// drags are touches in screen points through the engine's dispatcher, typing goes through the edit
// box's keyboard; expectations read what is shown (texts, visibility, amounts). With a client clock,
// the client's work in a step (the touch handlers, the typed text's delegate, an opened panel) is
// counted on it; finding the nodes is not.
class ScreenStepPlayer {
public:
    explicit ScreenStepPlayer(ScenarioTrace& trace, ClientClock* clientClock = nullptr)
        : trace_(trace), clientClock_(clientClock) {}

    // Called once a frame while the step runs: true once it is done; otherwise getProblem() says what
    // it is waiting for.
    bool play(const ScenarioStep& step);
    // A drag under way runs to its end whatever the step's time.
    bool isBusy() const { return dragFrame_ > 0; }
    const std::string& getProblem() const { return problem_; }

    // The amount as the client writes it, in full or compact, is one of the numbers in the text.
    static bool showsAmount(const std::string& text, int64_t amount);

private:
    bool tap(const ScenarioStep& step);
    bool type(const ScenarioStep& step);
    bool drag(const ScenarioStep& step);
    bool expectText(const ScenarioStep& step);
    bool expectNode(const ScenarioStep& step);
    bool expectMoney(const ScenarioStep& step);

    // The node the selector finds, or null with the reason in problem_.
    engine::Node* find(const std::string& selector, const NodeFinder::Kind* kind = nullptr);
    // Where a touch at the place lands; false (reason in problem_) while it is not found or off screen.
    bool locate(const ScenarioPlace& place, engine::Vec2& point);
    // What the node shows, for a problem text; typed text is never repeated (it may be a PIN).
    static std::string describeShown(const engine::Node& node, const std::string& shown);
    template <class Work>
    void asClientWork(Work&& work);

    ScenarioTrace& trace_;
    ClientClock* clientClock_;
    std::string problem_;
    int nextTouchId_ = 1;
    int dragFrame_ = 0;
    int dragTouchId_ = 0;
    engine::Vec2 dragFrom_;
    engine::Vec2 dragTo_;
};

}  // namespace zqhost
