/*
 * Runs small scripts against the engine's action manager and compares one text log with an
 * expected string. A Stage makes named nodes and starts Probe actions on them; a Probe writes its
 * name when stepped and may then run a hook that stops or starts actions in the middle of the
 * walk. Since counts and tag look-ups go into the same log, it shows both the order of the steps
 * and what a script saw between them. The tests of lifetime use nodes that report their own
 * destruction, and they drain the autorelease pool before the part they check, as a pool reference
 * would keep objects alive.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Action.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>

namespace {

engine::ActionManager* manager() { return engine::Director::getInstance()->getActionManager(); }

// Writes its name to the log at each step; done after `lifetime` steps. The hooks run once.
class Probe : public engine::Action {
public:
    // Far more steps than a test here makes, so such a probe goes away only when something stops
    // it.
    static constexpr int kForever = 1 << 30;

    // The pool owns the new probe, so the caller gets a borrowed pointer and needs a RefPtr to use
    // it after its removal. The log is kept as a plain pointer and must stay valid as long as the
    // probe can be stepped.
    static Probe* create(std::string name, std::string* log, int lifetime) {
        auto* probe = new Probe();
        probe->name_ = std::move(name);
        probe->log_ = log;
        probe->lifetime_ = lifetime;
        probe->autorelease();
        return probe;
    }

    // The time delta is ignored, so a lifetime counts frames, not seconds. The name is written and
    // the step counted before the hook runs: what the hook logs follows the name, and isDone()
    // already includes this step. With a lifetime of 1, the first step makes it true.
    void step(float) override {
        *log_ += name_ + " ";
        ++steps_;
        runOnce(onNextStep);
    }
    bool isDone() const override { return steps_ >= lifetime_; }
    // The cases rely on this being called both when an action ends by itself and when it is
    // removed. The base class does its part first, so the hook sees an action that is already
    // stopped.
    void stop() override {
        Action::stop();
        runOnce(onStop);
    }
    const std::string& name() const { return name_; }

    std::function<void()> onNextStep;
    std::function<void()> onStop;
    // Let go when the probe is.
    engine::RefPtr<engine::Ref> held;

private:
    // The closure is moved to a local before the call, so it stays alive while it runs even if it
    // drops the probe that owned it, and a nested call finds an empty hook instead of running it
    // twice.
    static void runOnce(std::function<void()>& hook) {
        if (hook) {
            std::function<void()> run = std::move(hook);
            // A moved-from std::function has an unspecified state, so it has to be emptied
            // explicitly.
            hook = nullptr;
            run();
        }
    }

    std::string name_;
    std::string* log_ = nullptr;
    int lifetime_ = kForever;
    int steps_ = 0;
};

// Makes the moment of destruction visible. What the callback captures must outlive the node.
struct Watched : engine::Node {
    static Watched* create(std::function<void()> onDestroy) {
        auto* node = new Watched();
        node->onDestroy = std::move(onDestroy);
        node->autorelease();
        return node;
    }
    // The Node base is still whole here, because a derived destructor runs before its base's. The
    // callback may itself stop actions of other targets.
    ~Watched() override {
        if (onDestroy) onDestroy();
    }
    std::function<void()> onDestroy;
};

// Named nodes on the running scene, probes run on them, and one log of what the walks stepped ("|"
// ends a frame) and what the scripts read.
struct Stage {
    // Looking up a new name inserts a null entry, which is filled through the reference; later
    // calls return the same node. Even a count or a stop for an unknown name thus creates a node
    // without actions.
    engine::Node* node(const std::string& name) {
        engine::Node*& node = nodes[name];
        if (!node) {
            node = engine::Node::create();
            scene->addChild(node);
        }
        return node;
    }
    // A hook can still be set on the returned probe, since starting an action does not step it
    // before the next frame.
    Probe* run(const std::string& target, const std::string& name, int lifetime = Probe::kForever) {
        Probe* probe = Probe::create(name, &log, lifetime);
        node(target)->runAction(probe);
        return probe;
    }
    // The bar is added after the frame, so names before it were stepped in that frame and counts
    // read between frames follow it.
    void frame() {
        testsupport::nextFrame();
        log += "| ";
    }
    void stop(const std::string& target) { node(target)->stopAllActions(); }
    void count(const std::string& target) {
        log += target + "=" + std::to_string(node(target)->getNumberOfRunningActions()) + " ";
    }
    // As a frame's end does: from now on the scene and the action manager alone hold the nodes and probes.
    static void drainReleasePool() { engine::AutoreleasePool::getInstance()->clear(); }
    void countAll() { log += "all=" + std::to_string(manager()->getNumberOfRunningActions()) + " "; }
    // The cast is unchecked, so the target may run nothing but probes. It writes "a#2=a3", or
    // "a#2=none" when no action has the tag.
    void byTag(const std::string& target, int tag) {
        const auto* probe = static_cast<const Probe*>(node(target)->getActionByTag(tag));
        log += target + "#" + std::to_string(tag) + "=" + (probe ? probe->name() : "none") + " ";
    }

    engine::Scene* scene = nullptr;
    // Plain pointers: the scene owns the nodes, and an entry dangles once its node has been
    // removed and destroyed.
    std::map<std::string, engine::Node*> nodes;
    std::string log;
};

class ActionManagerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        stage_.scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(stage_.scene);
        // This frame passes before a script starts a probe, so it leaves nothing in the log.
        testsupport::nextFrame();
    }

    Stage stage_;
};

// The name becomes part of the test's name, so it must be unique in its suite and made of letters,
// digits and underscores.
struct ScriptCase {
    const char* name;
    std::function<void(Stage&)> script;
    const char* log;
};

// GoogleTest finds this by argument-dependent lookup; without it, a case would be printed as raw
// bytes.
void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.name; }

class ActionScript : public ActionManagerTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ActionScript, StepsInOrderAndStaysConsistent) {
    GetParam().script(stage_);
    EXPECT_EQ(stage_.log, GetParam().log);
}

std::string scriptCaseName(const ::testing::TestParamInfo<ScriptCase>& info) { return info.param.name; }

// Targets are walked in the order they got their first action, each target's actions in theirs.
INSTANTIATE_TEST_SUITE_P(
    WalkOrder, ActionScript,
    ::testing::Values(
        ScriptCase{"targetsInTheOrderOfTheirFirstAction",
                   [](Stage& s) {
                       // a2 starts after b1 but is stepped before it, because its target already
                       // has the first place.
                       s.run("a", "a1");
                       s.run("b", "b1");
                       s.run("a", "a2");
                       s.run("c", "c1");
                       s.frame();
                   },
                   "a1 a2 b1 c1 | "},
        ScriptCase{"aTargetEmptiedBetweenFramesComesLastWithItsNextAction",
                   [](Stage& s) {
                       s.run("a", "a1");
                       s.run("b", "b1");
                       s.frame();
                       // Emptying the target between frames gives up its place, so a2 lands behind
                       // b1.
                       s.stop("a");
                       s.run("a", "a2");
                       s.frame();
                   },
                   "a1 b1 | b1 a2 | "},
        ScriptCase{"aTargetWhoseLastActionEndedComesLastWithItsNextAction",
                   [](Stage& s) {
                       // With a lifetime of 1 the action ends in the first frame and leaves its
                       // target empty when the walk is over, so a2 has to queue behind b1.
                       s.run("a", "a1", 1);
                       s.run("b", "b1");
                       s.frame();
                       s.run("a", "a2");
                       s.frame();
                   },
                   "a1 b1 | b1 a2 | "},
        ScriptCase{"aTargetWhoseLastActionEndsKeepsItsPlaceForTheActionItRunsThen",
                   [](Stage& s) {
                       // Here a2 arrives during the last step of a1, so the target is not empty
                       // when a1 ends and stays ahead of b.
                       s.run("a", "a1", 1)->onNextStep = [&s] { s.run("a", "a2"); };
                       s.run("b", "b1");
                       s.frame();
                       s.frame();
                   },
                   "a1 b1 | a2 b1 | "},
        ScriptCase{"aTargetEmptiedInAWalkKeepsItsPlaceForAnActionRunInTheSameWalk",
                   [](Stage& s) {
                       // Target a has already run empty when the step of b1 gives it a2, and c1
                       // empties and refills b. Both happen before the walk is over, so the next
                       // frame still goes a, b, c.
                       s.run("a", "a1", 1);
                       s.run("b", "b1")->onNextStep = [&s] { s.run("a", "a2"); };
                       s.run("c", "c1")->onNextStep = [&s] {
                           s.stop("b");
                           s.run("b", "b2");
                       };
                       s.frame();
                       s.frame();
                   },
                   "a1 b1 c1 | a2 b2 c1 | "},
        ScriptCase{"actionsRunDuringAWalkAreFirstSteppedInTheNext",
                   [](Stage& s) {
                       s.run("b", "b1");
                       // The three additions cover a target already passed, the one being walked
                       // and a new one that would come last. None of them is stepped in this
                       // frame.
                       s.run("a", "a1")->onNextStep = [&s] {
                           s.run("b", "b2");
                           s.run("a", "a2");
                           s.run("c", "c1");
                       };
                       s.frame();
                       s.frame();
                   },
                   "b1 a1 | b1 b2 a1 a2 c1 | "},
        ScriptCase{"manyTargetsLetGoLeaveTheOthersInOrderAndPaused",
                   [](Stage& s) {
                       // Ten targets shrink to t3, t6 and t9, which must keep their order and
                       // their paused state while the gaps close.
                       for (int i = 0; i < 10; ++i) s.run("t" + std::to_string(i), "x" + std::to_string(i));
                       s.node("t6")->pause();
                       for (int i : {0, 1, 2, 4, 5, 7, 8}) s.stop("t" + std::to_string(i));
                       s.run("n", "n0");
                       // y3 joins t3 and so comes before x9 and n0, although n0 was started
                       // earlier. x6 is missing from the first frame and returns in its old place
                       // after the resume.
                       s.run("t3", "y3");
                       s.frame();
                       s.node("t6")->resume();
                       s.frame();
                       s.stop("n");
                       s.stop("t9");
                       s.run("m", "m0");
                       s.frame();
                   },
                   "x3 y3 x9 n0 | x3 y3 x6 x9 n0 | x3 y3 x6 m0 | "}),
    scriptCaseName);

// Removals from an action's own step or stop, in a walk or between frames.
INSTANTIATE_TEST_SUITE_P(
    Removals, ActionScript,
    ::testing::Values(
        ScriptCase{"anActionRemovesItselfAndALaterSibling",
                   [](Stage& s) {
                       Probe* a1 = s.run("a", "a1");
                       Probe* a2 = s.run("a", "a2");
                       s.run("a", "a3");
                       // a1 removes itself while it is being stepped, and a2 before its turn. The
                       // count drops to 1 at once, and the walk still reaches a3 in the same
                       // frame.
                       a1->onNextStep = [&s, a1, a2] {
                           s.node("a")->stopAction(a1);
                           s.node("a")->stopAction(a2);
                           s.count("a");
                       };
                       s.frame();
                       s.frame();
                   },
                   "a1 a=1 a3 | a3 | "},
        ScriptCase{"anActionRemovesASiblingThatAlreadyStepped",
                   [](Stage& s) {
                       Probe* a1 = s.run("a", "a1");
                       // The removed entry lies before the one being stepped, so a shift of the
                       // list must not make the walk skip or repeat an action.
                       s.run("a", "a2")->onNextStep = [&s, a1] { s.node("a")->stopAction(a1); };
                       s.frame();
                       s.frame();
                   },
                   "a1 a2 | a2 | "},
        ScriptCase{"anActionStopsALaterTarget",
                   [](Stage& s) {
                       // b is emptied before the walk gets to it, so b1 never appears in the log.
                       s.run("a", "a1")->onNextStep = [&s] {
                           s.stop("b");
                           s.count("b");
                       };
                       s.run("b", "b1");
                       s.frame();
                       s.frame();
                   },
                   "a1 b=0 | a1 | "},
        ScriptCase{"anActionRemovesEveryAction",
                   [](Stage& s) {
                       // The count is 0 while the walk is still running, and b1 is not stepped in
                       // what remains of it.
                       s.run("a", "a1")->onNextStep = [&s] {
                           manager()->removeAllActions();
                           s.countAll();
                       };
                       s.run("b", "b1");
                       s.frame();
                       s.frame();
                   },
                   "a1 all=0 | | "},
        ScriptCase{"anEndingActionStopsALaterTargetFromItsStop",
                   [](Stage& s) {
                       // The stop of an ended action runs before the walk moves on to the next
                       // target, so b1 is not stepped even in the first frame.
                       s.run("a", "a1", 1)->onStop = [&s] { s.stop("b"); };
                       s.run("b", "b1");
                       s.frame();
                       s.frame();
                   },
                   "a1 | | "},
        ScriptCase{"aStopBetweenFramesWhoseStopEmptiesAnotherTargetStopsEveryAction",
                   [](Stage& s) {
                       // Stopping a calls the stop of a1, which empties b while a is still being
                       // emptied. a2 must go all the same.
                       s.run("a", "a1")->onStop = [&s] { s.stop("b"); };
                       s.run("a", "a2");
                       s.run("b", "b1");
                       s.frame();
                       s.stop("a");
                       s.count("a");
                       s.count("b");
                       s.frame();
                   },
                   "a1 a2 b1 | a=0 b=0 | "},
        ScriptCase{"aStopBetweenFramesOfATargetsOnlyActionWhoseStopEmptiesAnother",
                   [](Stage& s) {
                       // The nested stop empties the second target while the first one is being
                       // let go. a3 and c1 then show that the manager still takes new actions in
                       // order.
                       s.run("a", "a1")->onStop = [&s] { s.stop("b"); };
                       s.run("b", "b1");
                       s.run("b", "b2");
                       s.stop("a");
                       s.countAll();
                       s.run("a", "a3");
                       s.run("c", "c1");
                       s.frame();
                   },
                   "all=0 a3 c1 | "},
        ScriptCase{"anActionStoppedThroughAnotherNode",
                   [](Stage& s) {
                       Probe* a1 = s.run("a", "a1");
                       s.run("b", "b1");
                       // The action is found by its own identity and not through the node asked,
                       // so a loses a1 and b keeps b1.
                       s.node("b")->stopAction(a1);
                       s.count("a");
                       s.count("b");
                       s.frame();
                   },
                   "a=0 b=1 b1 | "},
        ScriptCase{"stoppingAnActionThatEndedLeavesTheOthers",
                   [](Stage& s) {
                       // The RefPtr keeps the ended action alive, so the later stop gets a valid
                       // pointer to something no longer running.
                       engine::RefPtr<Probe> a1(s.run("a", "a1", 1));
                       s.run("a", "a2");
                       s.frame();
                       s.node("a")->stopAction(a1.get());
                       s.count("a");
                       s.frame();
                   },
                   "a1 a2 | a=1 a2 | "},
        // A view keeping the pointer of an action its node's stopAllActions let go (read under ASan).
        ScriptCase{"stoppingAnActionAlreadyStoppedAndLetGoDoesNothing",
                   [](Stage& s) {
                       Probe* a1 = s.run("a", "a1");
                       s.run("b", "b1");
                       // Were the pool still holding a1, it would survive the stop below and the
                       // pointer would not dangle, which is the situation this case is about.
                       Stage::drainReleasePool();
                       s.stop("a");
                       s.node("a")->stopAction(a1);
                       s.node("b")->stopAction(a1);
                       s.countAll();
                       s.frame();
                   },
                   "all=1 b1 | "}),
    scriptCaseName);

// What the counts and the look-up by tag see while removals leave gaps.
INSTANTIATE_TEST_SUITE_P(
    Counts, ActionScript,
    ::testing::Values(ScriptCase{"countsAndTagsLeaveOutWhatWasRemoved",
                                 [](Stage& s) {
                                     Probe* a1 = s.run("a", "a1");
                                     a1->setTag(1);
                                     s.run("a", "a2")->setTag(2);
                                     s.run("a", "a3")->setTag(2);
                                     s.run("b", "b1");
                                     // a2 and a3 share tag 2 and only the first match is removed,
                                     // so a keeps 2 actions, the tag now finds a3, and a1, a3 and
                                     // b1 make 3 in all.
                                     s.node("a")->stopActionByTag(2);
                                     s.count("a");
                                     s.byTag("a", 2);
                                     s.countAll();
                                     // During its own step a1 still counts: with a3 gone, a has 1
                                     // action and the total is 2.
                                     a1->onNextStep = [&s] {
                                         s.node("a")->stopAllActionsByTag(2);
                                         s.byTag("a", 2);
                                         s.byTag("a", 1);
                                         s.count("a");
                                         s.countAll();
                                     };
                                     s.frame();
                                     s.stop("a");
                                     s.byTag("a", 1);
                                     s.count("a");
                                     s.countAll();
                                 },
                                 "a=2 a#2=a3 all=3 a1 a#2=none a#1=a1 a=1 all=2 b1 | a#1=none a=0 all=1 "}),
    scriptCaseName);

TEST_F(ActionManagerTest, ATargetAndItsActionLiveUntilTheWalkIsOver) {
    int targetsGone = 0;
    int probesGone = 0;
    // Starts at values no count can have, so the test also fails if the hook never runs.
    std::pair<int, int> goneInTheStep{-1, -1};
    auto* target = Watched::create([&] { ++targetsGone; });
    stage_.scene->addChild(target);
    Probe* probe = Probe::create("x1", &stage_.log, Probe::kForever);
    // Only the probe holds this node once the pool is drained, so its destruction marks that of
    // the probe.
    probe->held = Watched::create([&] { ++probesGone; });
    // The target leaves the scene from within its own action's step. Both counters are copied
    // right then, while the step is still using the two objects.
    probe->onNextStep = [&, target] {
        target->removeFromParent();
        goneInTheStep = {targetsGone, probesGone};
        stage_.count("x");
    };
    target->runAction(probe);
    // Registers the target under the name that the hook's count uses; otherwise the look-up would
    // create a fresh node and report on that.
    stage_.nodes["x"] = target;
    stage_.run("b", "b1");
    Stage::drainReleasePool();
    testsupport::nextFrame();
    EXPECT_EQ(goneInTheStep, std::make_pair(0, 0));
    EXPECT_EQ(targetsGone, 1);
    EXPECT_EQ(probesGone, 1);
    EXPECT_EQ(stage_.log, "x1 x=0 b1 ");
}

// An action holds a node whose destructor stops another target, whose action holds a node whose
// destructor stops a third: letting go of the first action stops all three, between frames or at
// the end of the walk in which it ended.
class ReleaseChain : public ActionManagerTest, public ::testing::WithParamInterface<bool> {};

// Runs the chain by both routes: x1 ends in a frame when the parameter is true, and is stopped
// between frames when it is false.
TEST_P(ReleaseChain, ReleasesThatStopMoreActionsLeaveEverythingConsistent) {
    const bool endsInAWalk = GetParam();
    Stage& s = stage_;
    int gone = 0;
    Probe* x1 = s.run("x", "x1", endsInAWalk ? 1 : Probe::kForever);
    // This node was never added to the scene, so it dies with x1. Its callback stops y, which lets
    // go of y1 and of the node held there, and that one stops z.
    x1->held = Watched::create([&] {
        ++gone;
        s.stop("y");
    });
    Probe* y1 = s.run("y", "y1");
    y1->held = Watched::create([&] {
        ++gone;
        s.stop("z");
    });
    s.run("y", "y2");
    s.run("z", "z1");
    s.run("w", "w1");
    Stage::drainReleasePool();
    if (endsInAWalk) {
        s.frame();
    } else {
        s.stop("x");
    }
    // One for the node held by x1 and one for the node held by y1.
    EXPECT_EQ(gone, 2);
    s.count("x");
    s.count("y");
    s.count("z");
    s.countAll();
    // A count of 1 shows that the manager gave back its reference to each emptied target exactly
    // once.
    for (const char* name : {"x", "y", "z"}) {
        EXPECT_EQ(s.node(name)->getReferenceCount(), 1u) << name << " is held by its scene only";
    }
    EXPECT_EQ(s.node("w")->getReferenceCount(), 2u) << "w is held by its scene and its running action";
    // y can be used again after the chain, but it lost its place, so y3 is stepped after w1.
    s.run("y", "y3");
    s.frame();
    // When x1 ends in a walk, y and z are still stepped in that frame, because x1 is let go only
    // once the walk is over.
    EXPECT_EQ(s.log, std::string(endsInAWalk ? "x1 y1 y2 z1 w1 | " : "") + "x=0 y=0 z=0 all=1 w1 y3 | ");
}

INSTANTIATE_TEST_SUITE_P(Cases, ReleaseChain, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "endingInAWalk" : "stoppedBetweenFrames");
                         });

}  // namespace
