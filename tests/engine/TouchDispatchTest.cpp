/*
 * Drives the engine's touch dispatch through a running scene and checks which listeners are called
 * and in what order. The fixture starts an empty scene; a test hangs recording listeners on nodes
 * or on fixed priorities, injects a tap or drag, and compares the whole log, so a lost, extra or
 * reordered call fails alike. Later tests remove listeners and nodes from inside callbacks and
 * from destructors that run during a removal, then tap again to see that the dispatcher's lists
 * are still in order. The last ones check the coordinates a touch reports.
 */
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::EventListenerTouchOneByOne;
using engine::Vec2;

// The log grows over the whole test, so a test that taps again and expects only the new calls has
// to clear it first.
class TouchDispatchTest : public testsupport::EngineFixture {
protected:
    // The base set-up runs first because the scene and the director calls below rely on the engine
    // it prepares. The extra frame puts the scene through one step before a test adds nodes to it.
    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        testsupport::nextFrame();
    }

    // Looked up on each call rather than kept, so no pointer to the dispatcher is stored in the
    // fixture.
    engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

    // A listener that writes "<name>.<phase>" into the log and claims when told to.
    EventListenerTouchOneByOne* recorder(const std::string& name, bool claims, bool swallows) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The name is captured by copy because the argument may be a temporary made from a
        // literal, gone long before a touch arrives. The fixture is captured as a plain pointer,
        // so these callbacks must not run after the test.
        listener->onTouchBegan = [this, name, claims](engine::Touch*, engine::Event*) {
            log_.push_back(name + ".began");
            return claims;
        };
        // These phases return nothing: the answer to began alone decides whether the listener
        // hears them.
        listener->onTouchMoved = [this, name](engine::Touch*, engine::Event*) { log_.push_back(name + ".moved"); };
        listener->onTouchEnded = [this, name](engine::Touch*, engine::Event*) { log_.push_back(name + ".ended"); };
        listener->onTouchCancelled = [this, name](engine::Touch*, engine::Event*) { log_.push_back(name + ".cancelled"); };
        return listener;
    }

    // The returned pointer is borrowed. Nothing is retained here, so it is good only as long as
    // the parent, or someone else, holds the node.
    engine::Node* nodeAt(engine::Node* parent, int z) {
        auto* node = engine::Node::create();
        parent->addChild(node, z);
        return node;
    }

    // With the defaults the listener declines and does not swallow, so one tap adds exactly one
    // "began" entry for it and passes on to the next listener.
    void attach(const std::string& name, engine::Node* node, bool claims = false, bool swallows = false) {
        dispatcher()->addEventListenerWithSceneGraphPriority(recorder(name, claims, swallows), node);
    }

    engine::Scene* scene_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(TouchDispatchTest, AsksFixedNegativeThenTopmostNodesThenFixedPositive) {
    // Drawn from back to front this tree gives back, laterSibling, behindFront, front, frontChild:
    // equal z keeps the order of adding, and a child with negative z lies behind its parent.
    // Touches ask in the reverse of that.
    engine::Node* back = nodeAt(scene_, 0);
    engine::Node* front = nodeAt(scene_, 5);
    engine::Node* frontChild = nodeAt(front, 0);
    engine::Node* behindFront = nodeAt(front, -1);
    engine::Node* laterSibling = nodeAt(scene_, 0);
    attach("back", back);
    attach("front", front);
    attach("frontChild", frontChild);
    attach("behindFront", behindFront);
    attach("laterSibling", laterSibling);
    // Added as 2, -1, -5, 1, so the expected order cannot come from the order of registration.
    // Listeners on nodes take the place of priority 0, between the negative and the positive ones.
    dispatcher()->addEventListenerWithFixedPriority(recorder("fixed+2", false, false), 2);
    dispatcher()->addEventListenerWithFixedPriority(recorder("fixed-1", false, false), -1);
    dispatcher()->addEventListenerWithFixedPriority(recorder("fixed-5", false, false), -5);
    dispatcher()->addEventListenerWithFixedPriority(recorder("fixed+1", false, false), 1);

    testsupport::tap(10, 10);
    EXPECT_EQ(log_, (std::vector<std::string>{"fixed-5.began", "fixed-1.began", "frontChild.began", "front.began",
                                              "behindFront.began", "laterSibling.began", "back.began", "fixed+1.began",
                                              "fixed+2.began"}));
}

// Settings of the top listener and the full log they should lead to. The name becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct ClaimCase {
    const char* name;
    bool topClaims;
    bool topSwallows;
    std::vector<std::string> expected;
};

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second test base.
class Claiming : public TouchDispatchTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(Claiming, OnlyClaimersGetLaterPhasesAndSwallowingStopsTheRest) {
    const ClaimCase& c = GetParam();
    engine::Node* bottom = nodeAt(scene_, 0);
    engine::Node* top = nodeAt(scene_, 1);
    // The bottom listener claims in all the cases, so its absence from the log can only mean that
    // it was not asked.
    attach("bottom", bottom, true, false);
    attach("top", top, c.topClaims, c.topSwallows);

    // The drag is made in one step, which gives each claimer a single "moved".
    testsupport::drag(Vec2(10, 10), Vec2(20, 20), 1);
    EXPECT_EQ(log_, c.expected);
}

// In the last case the top listener is set to swallow but returns false from began. Swallowing
// counts only for a claimed touch, so the bottom one is still asked and is then the only one to
// get moved and ended.
INSTANTIATE_TEST_SUITE_P(
    Cases, Claiming,
    ::testing::Values(
        ClaimCase{"topClaimsAndSwallows", true, true, {"top.began", "top.moved", "top.ended"}},
        ClaimCase{"topClaimsWithoutSwallowing", true, false,
                  {"top.began", "bottom.began", "top.moved", "bottom.moved", "top.ended", "bottom.ended"}},
        ClaimCase{"topDeclinesSwallowDoesNotMatter", false, true,
                  {"top.began", "bottom.began", "bottom.moved", "bottom.ended"}}),
    [](const ::testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

TEST_F(TouchDispatchTest, HiddenNodesAreAskedButPausedAndOffStageOnesAreNot) {
    engine::Node* hidden = nodeAt(scene_, 0);
    hidden->setVisible(false);
    engine::Node* paused = nodeAt(scene_, 0);
    auto* offStage = engine::Node::create();
    // No parent holds this node yet, so the test keeps its own reference, given back by the
    // release at the end.
    offStage->retain();
    attach("hidden", hidden);
    attach("paused", paused);
    attach("offStage", offStage);
    paused->pause();

    testsupport::tap(10, 10);
    EXPECT_EQ(log_, (std::vector<std::string>{"hidden.began"}));

    log_.clear();
    paused->resume();
    // The node joins last with the same z as the others, so it lies on top and is asked first. Its
    // listener was attached while it was off the stage and needs no second registration.
    scene_->addChild(offStage);
    testsupport::tap(10, 10);
    EXPECT_EQ(log_, (std::vector<std::string>{"offStage.began", "paused.began", "hidden.began"}));

    log_.clear();
    // Passing false takes the node out without cleaning it up. The test still holds it, so its
    // listener falls silent because the node has left the scene, not because it was destroyed.
    offStage->removeFromParentAndCleanup(false);
    testsupport::tap(10, 10);
    EXPECT_EQ(log_, (std::vector<std::string>{"paused.began", "hidden.began"}));
    offStage->release();
}

TEST_F(TouchDispatchTest, ListenersOfADestroyedNodeAreRemoved) {
    engine::Node* node = nodeAt(scene_, 0);
    attach("gone", node);
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
    node->removeFromParent();
    // The count is read after a frame, so the test does not demand that the node and its listener
    // go at the very moment of removal.
    testsupport::nextFrame();
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
    testsupport::tap(10, 10);
    EXPECT_TRUE(log_.empty());
}

TEST_F(TouchDispatchTest, DisabledDispatcherDeliversNothing) {
    attach("node", nodeAt(scene_, 0), true);
    dispatcher()->setEnabled(false);
    testsupport::tap(10, 10);
    EXPECT_TRUE(log_.empty());
    dispatcher()->setEnabled(true);
    // The log is not cleared before this tap: had the dispatcher kept the first tap and delivered
    // it late, there would be more than one began and one ended.
    testsupport::tap(10, 10);
    EXPECT_EQ(log_, (std::vector<std::string>{"node.began", "node.ended"}));
}

TEST_F(TouchDispatchTest, ListenerRemovedDuringADispatchIsNotCalledAfterwards) {
    engine::Node* top = nodeAt(scene_, 1);
    engine::Node* bottom = nodeAt(scene_, 0);
    // This listener would claim and log if it were reached, so the missing entry is proof that it
    // was skipped.
    auto* victim = recorder("bottom", true, false);
    dispatcher()->addEventListenerWithSceneGraphPriority(victim, bottom);
    auto* remover = EventListenerTouchOneByOne::create();
    remover->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        log_.push_back("top.began");
        // Both ways of losing a listener happen while the dispatcher is still going through its
        // list: a direct removal, then the removal of the node it was attached to. Neither pointer
        // is used by the test afterwards.
        dispatcher()->removeEventListener(victim);
        bottom->removeFromParent();
        // The touch is declined so that it would go on to the bottom node. A claim with swallowing
        // would keep that listener silent for another reason.
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(remover, top);
    testsupport::tap(10, 10);
    EXPECT_EQ(log_, (std::vector<std::string>{"top.began"}));
}

// What a listener's callbacks hold goes with the listener; here that removes a sibling listener of
// the same node, while the node's listeners are being removed, outside any dispatch.
class SiblingRemover {
public:
    // The sibling is retained because the dispatcher may drop it before this object goes; the
    // destructor still needs a live listener to pass on. The flag is held by reference and must
    // outlive this object.
    SiblingRemover(engine::EventDispatcher* dispatcher, EventListenerTouchOneByOne* sibling, bool& ran)
        : dispatcher_(dispatcher), sibling_(sibling), ran_(ran) {
        sibling_->retain();
    }
    // Removal comes before the release, since this may be the last reference to the sibling. The
    // call may also find the sibling already removed, as when it was registered first.
    ~SiblingRemover() {
        dispatcher_->removeEventListener(sibling_);
        sibling_->release();
        ran_ = true;
    }
    // A copy would release the sibling a second time for a single retain.
    SiblingRemover(const SiblingRemover&) = delete;
    SiblingRemover& operator=(const SiblingRemover&) = delete;

private:
    engine::EventDispatcher* dispatcher_;
    EventListenerTouchOneByOne* sibling_;
    bool& ran_;
};

struct SiblingCase {
    const char* name;
    bool siblingFirst;       // the sibling is registered on the node before the listener that removes it
    bool siblingKeptByTest;  // the sibling outlives its removal
    bool nodeDestroyed;      // the listeners go with their node rather than by a call
};

class RemovingANodesListeners : public TouchDispatchTest, public ::testing::WithParamInterface<SiblingCase> {};

TEST_P(RemovingANodesListeners, AListenerReleasedThereMayRemoveASiblingFirst) {
    const SiblingCase& c = GetParam();
    // Four bystanders of equal priority: a removal that disturbed the wrong list or entry would
    // show in their number or in their order after the final tap.
    for (const char* name : {"fixed1", "fixed2", "fixed3", "fixed4"}) {
        dispatcher()->addEventListenerWithFixedPriority(recorder(name, false, false), 1);
    }
    engine::Node* target = nodeAt(scene_, 0);
    auto* sibling = recorder("sibling", false, false);
    // This extra reference lets the test ask the sibling for its state after the dispatcher has
    // let go of it.
    if (c.siblingKeptByTest) sibling->retain();
    bool removerRan = false;
    auto* releaser = recorder("releaser", false, false);
    // The callback does nothing; only what it captures matters. No other copy of the shared
    // pointer is kept, so the remover is destroyed with the releaser's callbacks. The shared
    // pointer is needed because std::function takes only copyable callables and SiblingRemover is
    // not copyable.
    releaser->onTouchCancelled = [remover = std::make_shared<SiblingRemover>(dispatcher(), sibling, removerRan)](
                                     engine::Touch*, engine::Event*) {};
    dispatcher()->addEventListenerWithSceneGraphPriority(c.siblingFirst ? sibling : releaser, target);
    dispatcher()->addEventListenerWithSceneGraphPriority(c.siblingFirst ? releaser : sibling, target);
    attach("other", nodeAt(scene_, 1));
    testsupport::nextFrame();

    if (c.nodeDestroyed) {
        target->removeFromParent();
        testsupport::nextFrame();
    } else {
        dispatcher()->removeEventListenersForTarget(target);
    }
    EXPECT_TRUE(removerRan);
    // Seven listeners were registered; the sibling and the releaser are gone, which leaves the
    // four fixed ones and "other".
    EXPECT_EQ(dispatcher()->getListenerCount(), 5u);
    if (c.siblingKeptByTest) {
        EXPECT_FALSE(sibling->isRegistered());
        sibling->release();
    }
    // A listener added after the nested removal checks that the dispatcher still accepts and sorts
    // new entries: z 2 puts it ahead of "other" at z 1.
    attach("later", nodeAt(scene_, 2));
    testsupport::tap(10, 10);
    EXPECT_EQ(log_, (std::vector<std::string>{"later.began", "other.began", "fixed1.began", "fixed2.began",
                                              "fixed3.began", "fixed4.began"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, RemovingANodesListeners,
                         ::testing::Values(SiblingCase{"siblingAfter", false, false, false},
                                           SiblingCase{"siblingAfterKeptAlive", false, true, false},
                                           SiblingCase{"siblingBefore", true, false, false},
                                           SiblingCase{"siblingAfterNodeDestroyed", false, false, true}),
                         [](const ::testing::TestParamInfo<SiblingCase>& info) { return std::string(info.param.name); });

// Takes a node out of its parent (letting it go) when the callback holding it is let go.
struct ChildRemover {
    explicit ChildRemover(engine::Node* node) : child(node) {}
    // The child is a borrowed pointer, so the node has to be alive when this runs. The call may
    // drop its last reference, so the node is not touched afterwards.
    ~ChildRemover() { child->removeFromParent(); }
    engine::Node* child;
};

TEST_F(TouchDispatchTest, RemovingListenersRecursivelyWalksChildrenThatALetGoListenerTakesOut) {
    engine::Node* parent = nodeAt(scene_, 0);
    engine::Node* doomed = nodeAt(parent, 0);
    attach("grandchild", nodeAt(doomed, 0));
    attach("sibling", nodeAt(parent, 1));
    auto* doomedListener = recorder("doomed", false, false);
    // Removing this listener takes its own node out of the parent while the recursive call is
    // still going through the parent's children, with "sibling" yet to be handled or just done.
    doomedListener->onTouchCancelled = [remover = std::make_shared<ChildRemover>(doomed)](
                                           engine::Touch*, engine::Event*) {};
    dispatcher()->addEventListenerWithSceneGraphPriority(doomedListener, doomed);
    attach("other", nodeAt(scene_, 1));
    testsupport::nextFrame();  // the scene graph and the dispatcher alone hold the nodes and listeners

    dispatcher()->removeEventListenersForTarget(parent, true);
    // The parent had two children and loses doomed. Of four listeners those of grandchild, sibling
    // and doomed are gone, so only "other" is left.
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
    testsupport::tap(10, 10);
    EXPECT_EQ(log_, (std::vector<std::string>{"other.began"}));
}

TEST_F(TouchDispatchTest, FixedPrioritiesKeepTheirOrderThroughRemovalsAndAListenerAddedAgain) {
    attach("node", nodeAt(scene_, 0));
    std::map<std::string, EventListenerTouchOneByOne*> fixed;
    // The priorities are interleaved, so entries of equal priority are not added side by side: -1
    // holds b, e; 1 holds a, c, f, h; 2 holds d, g.
    const std::vector<std::pair<std::string, int>> added{{"a", 1}, {"b", -1}, {"c", 1}, {"d", 2},
                                                          {"e", -1}, {"f", 1}, {"g", 2}, {"h", 1}};
    for (const auto& [name, priority] : added) {
        fixed[name] = recorder(name, false, false);
        dispatcher()->addEventListenerWithFixedPriority(fixed[name], priority);
    }
    // Takes entries from the start, middle and end of their groups and empties priority 2. What
    // remains is b at -1, the node, and f at 1.
    for (const char* name : {"c", "e", "g", "a", "d", "h"}) {
        dispatcher()->removeEventListener(fixed[name]);
    }
    EXPECT_EQ(dispatcher()->getListenerCount(), 3u);
    testsupport::tap(10, 10);
    EXPECT_EQ(log_, (std::vector<std::string>{"b.began", "node.began", "f.began"}));

    log_.clear();
    // A listener added again goes to the end of its priority, not to its old place, and may take a
    // new priority: e moves from -1 to -2 and so comes before b. With i added and f removed, three
    // plus three less one gives five.
    dispatcher()->addEventListenerWithFixedPriority(fixed["c"], 1);
    dispatcher()->addEventListenerWithFixedPriority(fixed["e"], -2);
    dispatcher()->addEventListenerWithFixedPriority(recorder("i", false, false), 1);
    dispatcher()->removeEventListener(fixed["f"]);
    EXPECT_EQ(dispatcher()->getListenerCount(), 5u);
    testsupport::tap(10, 10);
    EXPECT_EQ(log_, (std::vector<std::string>{"e.began", "b.began", "node.began", "c.began", "i.began"}));
}

TEST_F(TouchDispatchTest, TouchReportsScreenLocationsAndStartPoint) {
    auto* listener = EventListenerTouchOneByOne::create();
    std::vector<Vec2> seen;
    listener->onTouchBegan = [&](engine::Touch* touch, engine::Event*) {
        seen.push_back(touch->getLocation());
        // The touch is claimed, as otherwise no move would be reported.
        return true;
    };
    listener->onTouchMoved = [&](engine::Touch* touch, engine::Event*) {
        seen.push_back(touch->getDelta());
        seen.push_back(touch->getStartLocation());
    };
    dispatcher()->addEventListenerWithFixedPriority(listener, -1);
    // The dispatcher is called directly, without the injection helpers, so these points are the
    // screen points themselves. All three calls carry the same id and so belong to one touch. The
    // delta is (110 - 100, 190 - 200) = (10, -10), while the start stays at (100, 200).
    dispatcher()->dispatchTouchBegan(3, Vec2(100, 200));
    dispatcher()->dispatchTouchMoved(3, Vec2(110, 190));
    dispatcher()->dispatchTouchEnded(3, Vec2(110, 190));
    EXPECT_EQ(seen, (std::vector<Vec2>{Vec2(100, 200), Vec2(10, -10), Vec2(100, 200)}));
}

// A screen size and the screen point at which a tap on the design centre should arrive.
struct ScreenCase {
    const char* name;
    float width;
    float height;
    Vec2 expectedScreenPoint;
};

class DesignPoints : public TouchDispatchTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(DesignPoints, TapAtTheDesignCentreLandsAtTheScreenCentre) {
    const ScreenCase& c = GetParam();
    // Replaces the view the fixture was started with, so it has to come before the tap, whose
    // point is converted for the current view.
    engine::Director::getInstance()->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, c.width, c.height)));
    EXPECT_EQ(engine::Director::getInstance()->getVisibleSize(), engine::Size(c.width, c.height));
    Vec2 seen;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch* touch, engine::Event*) {
        seen = touch->getLocation();
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(listener, 1);
    // The tap is given in design units, where (568, 320) is the centre of 1136 by 640. On the wide
    // screen the centre is (1170, 540); scaling 568 by the height ratio 1080 / 640 gives only
    // 958.5, so the height's scale alone is not enough across.
    testsupport::tap(568, 320);
    EXPECT_EQ(seen, c.expectedScreenPoint);
}

INSTANTIATE_TEST_SUITE_P(Cases, DesignPoints,
                         ::testing::Values(ScreenCase{"design", 1136, 640, Vec2(568, 320)},
                                           ScreenCase{"wide", 2340, 1080, Vec2(1170, 540)}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
