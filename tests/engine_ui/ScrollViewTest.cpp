/*
 * Checks how far scroll content may move and how touches, animation and zoom move it. The offset
 * is the content's position inside the view, with y growing upward, so for tall content the
 * minimum offset shows the top and the maximum shows the bottom. Tests of the range alone use a
 * view without a scene, while touch and animation tests get theirs from onStage, on a running
 * scene with the top in view. The counting delegate is attached before onStage moves the content,
 * so a test clears the scroll count before relying on it.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

namespace {

using engine::ScrollView;
using engine::Size;
using engine::Vec2;

struct CountingDelegate : engine::ScrollViewDelegate {
    int scrolls = 0;
    int zooms = 0;
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
};

class ScrollViewTest : public testsupport::EngineFixture {
protected:
    // A vertical 300x200 view at (100, 100) on a running scene, over 300x600 of content.
    ScrollView* onStage(bool bounceable) {
        engine::Scene* scene = engine::Scene::create();
        ScrollView* view = ScrollView::create(Size(300, 200));
        view->setDirection(ScrollView::Direction::VERTICAL);
        view->setContentSize(Size(300, 600));
        view->setBounceable(bounceable);
        view->setPosition(Vec2(100, 100));
        view->setDelegate(&delegate);
        scene->addChild(view);
        engine::Director::getInstance()->runWithScene(scene);
        testsupport::nextFrame();
        // The minimum y is 200 - 600 = -400, which puts the top of the content at the top of the
        // view.
        view->setContentOffset(view->minContainerOffset());
        return view;
    }

    CountingDelegate delegate;
};

TEST_F(ScrollViewTest, InsetsWidenTheRangeAtEveryZoom) {
    const ScrollView::Insets insets{50, 10, 20, 30};  // top, left, bottom, right
    for (float zoom : {1.f, 2.f}) {
        ScrollView* view = ScrollView::create(Size(300, 200));
        view->setContentSize(Size(600, 800));
        view->setContentInsets(insets);
        view->setZoomScale(zoom);
        ASSERT_FLOAT_EQ(view->getZoomScale(), zoom);
        // The left and bottom insets are the furthest the content may move right and up, and zoom
        // does not scale them.
        const Vec2 expectedMax(10, 20);
        // View size minus zoomed content minus the right or top inset: (-330, -650) at zoom 1 and
        // (-930, -1450) at zoom 2.
        const Vec2 expectedMin(300 - 600 * zoom - 30, 200 - 800 * zoom - 50);
        EXPECT_EQ(view->maxContainerOffset(), expectedMax) << zoom;
        EXPECT_EQ(view->minContainerOffset(), expectedMin) << zoom;

        // Without bouncing, an offset set from code is held to the range, so far too large values
        // land exactly on its ends.
        view->setBounceable(false);
        view->setContentOffset(Vec2(1000, 1000));
        EXPECT_EQ(view->getContentOffset(), expectedMax);
        view->setContentOffset(Vec2(-5000, -5000));
        EXPECT_EQ(view->getContentOffset(), expectedMin);
    }
}

TEST_F(ScrollViewTest, ShortContentRestsAtTheTopLeft) {
    ScrollView* view = ScrollView::create(Size(300, 200));
    view->setContentSize(Size(100, 50));
    view->setBounceable(false);
    view->setContentOffset(Vec2(-40, -40));
    // Content smaller than the view has one resting place: x is 0 and y is 200 - 50 = 150, which
    // lifts it to the top edge.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 150));
}

TEST_F(ScrollViewTest, DragPastTheEndBouncesBackOnRelease) {
    ScrollView* view = onStage(true);
    const float top = view->minContainerOffset().y;
    const int id = testsupport::touchDown(Vec2(250, 250));
    // Five moves of 20 pull the content 100 below its top position, from -400 to -500. With
    // bouncing on, it follows the finger one to one even past the end.
    for (float y = 230; y >= 150; y -= 20) testsupport::touchMove(id, Vec2(250, y));
    EXPECT_TRUE(view->isDragging());
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top - 100);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);

    testsupport::touchUp(id, Vec2(250, 150));
    EXPECT_FALSE(view->isDragging());
    // Release starts an animation back to the edge, so the offset is read just after its duration
    // has passed.
    testsupport::advance(ScrollView::BOUNCE_DURATION + 0.05);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top);
}

TEST_F(ScrollViewTest, WithoutBounceDraggingIsClamped) {
    ScrollView* view = onStage(false);
    const float top = view->minContainerOffset().y;
    // Pulling further down at the top leaves the offset at -400. The next drag, 130 upward, counts
    // from there to -270, so the blocked 150 has not been stored up.
    testsupport::drag(Vec2(250, 250), Vec2(250, 100));
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top);
    testsupport::drag(Vec2(250, 120), Vec2(250, 250));
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top + 130);
}

TEST_F(ScrollViewTest, SmallMovesStayTapsAndOutsideTouchesAreIgnored) {
    ScrollView* view = onStage(true);
    const Vec2 start = view->getContentOffset();
    const int id = testsupport::touchDown(Vec2(250, 250));
    // Five units are too few to count as a drag: the content stays put and the touch can still be
    // a tap.
    testsupport::touchMove(id, Vec2(250, 255));
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), start);
    testsupport::touchUp(id, Vec2(250, 255));

    // The view begins at x = 100, so a drag at x = 50 starts outside it and must not move the
    // content.
    testsupport::drag(Vec2(50, 250), Vec2(50, 100));
    EXPECT_EQ(view->getContentOffset(), start);
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollViewTest, AnimatedOffsetReportsEveryStep) {
    ScrollView* view = onStage(true);
    delegate.scrolls = 0;
    const Vec2 target(0, view->minContainerOffset().y + 150);
    view->setContentOffset(target, true);
    // The animated form returns before the content arrives; the target, -400 + 150 = -250, is
    // reached as time advances.
    EXPECT_NE(view->getContentOffset(), target);
    testsupport::advance(ScrollView::BOUNCE_DURATION + 0.05);
    EXPECT_EQ(view->getContentOffset(), target);
    // The delegate hears about the steps on the way, not just the arrival.
    EXPECT_GE(delegate.scrolls, 5);
    EXPECT_FALSE(view->isAnimating());

    view->setZoomScale(1.5f);
    EXPECT_EQ(delegate.zooms, 1);
}

}  // namespace
