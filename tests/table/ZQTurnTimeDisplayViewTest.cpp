/*
 * Checks the turn timers, one drawn as a ring and one as a bar, and the two particle runners that
 * circle a rectangle or a round shape. A timer needs a turn length before updateSeconds can start
 * it; from then on it counts down with the frame clock, and its ring or bar, colour and delegate
 * follow the time left. The tests therefore put the views into the scene, advance the clock and
 * compare the result, with a small tolerance where frame steps matter.
 */
#include "SeatFixture.h"

#include "table/ZQHTurnTimeDisplayView.h"
#include "table/ZQRectParticleRunView.h"
#include "table/ZQCircleParticleRunView.h"
#include "table/ZQTurnTimeDisplayView.h"
#include "table/ZQTurnTimeDisplayViewDelegate.h"

#include "kit/YWSprite.h"

#include "engine/scene/Scene.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/ProgressTimer.h"

#include "support/FrameStepping.h"

#include <cmath>
#include <vector>

namespace {

// Stores each reported time, so that the last reports around the end of a turn can be compared.
class RecordingTimerDelegate : public ZQTurnTimeDisplayViewDelegate {
public:
    void didUpdateTime(ZQTurnTimeDisplayView*, double seconds) override { seconds_.push_back(seconds); }
    std::vector<double> seconds_;
};

class TurnTimerTest : public SeatFixture {
protected:
    // Gives a ring that is in the scene and knows its turn length but is not running yet.
    ZQTurnTimeDisplayView* ring(double secondsForEachTurn) {
        auto* view = ZQTurnTimeDisplayView::create(engine::Size(125, 125), 1);
        view->setSecondsForEachTurn(secondsForEachTurn);
        scene_->addChild(view);
        return view;
    }
};

}  // namespace

TEST_F(TurnTimerTest, ColourRampByElapsedShare) {
    struct Case {
        float elapsed;
        engine::Color3B colour;
    };
    const std::vector<Case> cases = {
        {0, {4, 255, 0}},     {40, {4, 255, 0}},      {45, {129, 219, 30}}, {50, {255, 182, 60}},
        {80, {255, 182, 60}}, {85, {249, 119, 58}},   {90, {242, 55, 55}},  {100, {242, 55, 55}},
    };
    auto* bar = ZQHTurnTimeDisplayView::create(engine::Size(300, 6), 1);
    auto* circle = ZQTurnTimeDisplayView::create(engine::Size(125, 125), 1);
    for (const Case& c : cases) {
        EXPECT_EQ(bar->getColorForProgress(c.elapsed), c.colour) << c.elapsed;
        // The bar is asked by elapsed share and the circle by remaining share, so 45 for the bar
        // corresponds to 55 for the circle.
        EXPECT_EQ(circle->getColorForProgress(100 - c.elapsed), c.colour) << c.elapsed;
    }
}

TEST_F(TurnTimerTest, UpdateSecondsAdoptsTheServersTimeOnlyBeyondOneSecond) {
    ZQTurnTimeDisplayView* view = ring(20);
    // Zero and negative times must not start a timer that is idle.
    view->updateSeconds(0);
    view->updateSeconds(-3);
    EXPECT_FALSE(view->getIsRunning());

    view->updateSeconds(15);
    EXPECT_TRUE(view->getIsRunning());
    EXPECT_DOUBLE_EQ(view->getSeconds(), 15);
    testsupport::advance(0.5);
    const double counted = view->getSeconds();
    // From 15, half a second leaves about 14.5. A time 0.9 higher is ignored, so small differences
    // do not make the display jump, while one 1.5 higher is adopted.
    view->updateSeconds(counted + 0.9);
    EXPECT_DOUBLE_EQ(view->getSeconds(), counted);
    view->updateSeconds(counted + 1.5);
    EXPECT_DOUBLE_EQ(view->getSeconds(), counted + 1.5);

    // Zero ends a running turn at once and empties the ring.
    view->updateSeconds(0);
    EXPECT_FALSE(view->getIsRunning());
    EXPECT_DOUBLE_EQ(view->getSeconds(), 0);
    EXPECT_FLOAT_EQ(view->getRing()->getPercentage(), 0);
}

TEST_F(TurnTimerTest, WithoutATurnLengthNothingStarts) {
    ZQTurnTimeDisplayView* view = ring(0);
    // The time is stored, but without a turn length there is no share to show, so it does not
    // count down.
    view->updateSeconds(8);
    EXPECT_FALSE(view->getIsRunning());
    EXPECT_DOUBLE_EQ(view->getSeconds(), 8);
    testsupport::advance(1);
    EXPECT_DOUBLE_EQ(view->getSeconds(), 8);
}

TEST_F(TurnTimerTest, ATurnLengthOfZeroWhileRunningShowsAnEmptyTimerNotNaN) {
    ZQTurnTimeDisplayView* view = ring(20);
    auto* bar = ZQHTurnTimeDisplayView::create(engine::Size(400, 6), 1);
    scene_->addChild(bar);
    bar->setSecondsForEachTurn(20);
    view->updateSeconds(20);
    bar->updateSeconds(20);
    testsupport::advance(1);
    // The share of the turn would now be a division by zero. The ring has to fall back to 0 and
    // the bar to its whole width of 400, and the spark's position must stay finite.
    view->setSecondsForEachTurn(0);
    bar->setSecondsForEachTurn(0);
    testsupport::advance(0.5);
    EXPECT_FLOAT_EQ(view->getRing()->getPercentage(), 0);
    EXPECT_FLOAT_EQ(bar->getBar()->getContentSize().width, 400);
    EXPECT_TRUE(std::isfinite(bar->getSparkNode()->getPositionX()));
}

TEST_F(TurnTimerTest, TurnsRunTheirFullLengthAndTellTheDelegateTheEnd) {
    for (double length : {20.0, 120.0}) {
        ZQTurnTimeDisplayView* view = ring(length);
        RecordingTimerDelegate delegate;
        view->setDelegate(&delegate);
        view->updateSeconds(length);
        testsupport::advance(length / 2);
        EXPECT_TRUE(view->getIsRunning()) << length;
        EXPECT_NEAR(view->getRing()->getPercentage(), 50, 1) << length;
        EXPECT_EQ(view->getRing()->getColor(), engine::Color3B(255, 182, 60)) << length;
        // The extra 0.1 carries the timer past its end whatever the frame steps add up to.
        testsupport::advance(length / 2 + 0.1);
        EXPECT_FALSE(view->getIsRunning()) << length;
        ASSERT_FALSE(delegate.seconds_.empty());
        EXPECT_LE(delegate.seconds_.back(), 0) << length;
        // The report before the last one is still positive, so the end is told once and nothing
        // follows it.
        EXPECT_GT(delegate.seconds_[delegate.seconds_.size() - 2], 0) << length;
        EXPECT_FLOAT_EQ(view->getRing()->getPercentage(), 0);
        // The view stays in the scene after this pass of the loop, but the delegate is destroyed
        // with it, so the view must not keep the pointer.
        view->setDelegate(nullptr);
    }
}

TEST_F(TurnTimerTest, BarFillsFromTheLeftAndEmptiesAtTheEnd) {
    // The files are installed before the bar is created, and the core is checked for null before
    // the test reads its scale.
    installParticleFile("particle/turntimedisplay_core.plist");
    installParticleFile("particle/turntimedisplay_tail.plist");
    auto* bar = ZQHTurnTimeDisplayView::create(engine::Size(400, 6), 1);
    scene_->addChild(bar);
    bar->setSecondsForEachTurn(10);
    ASSERT_NE(bar->getCore(), nullptr);
    bar->updateSeconds(10);
    EXPECT_FLOAT_EQ(bar->getCore()->getScale(), 7);
    testsupport::advance(5);
    EXPECT_NEAR(bar->getBar()->getContentSize().width, 200, 2);
    EXPECT_TRUE(bar->getSparkNode()->isVisible());
    // The spark's centre, not its left edge, marks the end of the bar.
    EXPECT_NEAR(bar->getSparkNode()->getPositionX() + bar->getSparkNode()->getContentSize().width / 2, 200, 2);
    // The core starts at scale 7 and has shrunk to 1 by the middle of the turn.
    EXPECT_FLOAT_EQ(bar->getCore()->getScale(), 1);
    testsupport::advance(5.1);
    EXPECT_FALSE(bar->getIsRunning());
    EXPECT_FLOAT_EQ(bar->getBar()->getContentSize().width, 0);
    EXPECT_FALSE(bar->getSparkNode()->isVisible());
}

TEST_F(TurnTimerTest, RunnersStartOnceAndContinueWhereTheyStopped) {
    auto* rect = ZQRectParticleRunView::create(engine::Size(200, 100));
    scene_->addChild(rect);
    rect->setSpeed(100);
    rect->runAnimation();
    rect->runAnimation();
    testsupport::advance(1);
    // One lap at 100 points per second: 1 s along the top edge moves 100, not 200.
    EXPECT_NEAR(rect->getRunner()->getPositionX() + rect->getRunner()->getContentSize().width / 2, 100, 2);
    rect->stopAndHideAnimation();
    EXPECT_FALSE(rect->getRunner()->isVisible());
    const float stoppedAt = rect->getRunner()->getPositionX();
    testsupport::advance(1);
    EXPECT_FLOAT_EQ(rect->getRunner()->getPositionX(), stoppedAt);
    // The runner goes on from where it stopped: 0.5 s adds 50. The 150 points in all are still
    // short of the 200-point edge, so x alone measures the way.
    rect->runAnimation();
    testsupport::advance(0.5);
    EXPECT_NEAR(rect->getRunner()->getPositionX(), stoppedAt + 50, 2);

    auto* circle = ZQCircleParticleRunView::create(engine::Size(40, 40));
    scene_->addChild(circle);
    circle->runAnimation();
    // A quarter of a second gives a quarter turn. If the second call started another run, the
    // rotor would be near 180.
    circle->runAnimation();
    testsupport::advance(0.25);
    EXPECT_NEAR(circle->getRotor()->getRotation(), 90, 2);
}
