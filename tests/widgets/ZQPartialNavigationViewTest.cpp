/*
 * Pushes and pops panels in a navigation container and checks which panel is on screen and who
 * points at whom. The container keeps a stack and has just the top panel as its child, while
 * covered panels stay in the stack without a parent. A panel reaches its container through a back
 * pointer, which is set by the push and cleared by the pop or by the end of the container. The
 * tests hold the panels themselves, so they can look at them after they were popped.
 */
#include "WidgetsFixture.h"

#include "widgets/ZQPartialNavigationView.h"
#include "widgets/ZQPartialView.h"

#include "kit/YWNode.h"
#include "util/ZQUtils.h"

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"

#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

namespace {

using engine::RefPtr;
using engine::Size;

class ZQPartialNavigationViewTest : public WidgetsFixture {
protected:
    void SetUp() override {
        WidgetsFixture::SetUp();
        container_.reset(ZQPartialNavigationView::create(Size(500, 640)));
        scene_->addChild(container_.get());
        first_.reset(ZQPartialView::create());
        second_.reset(ZQPartialView::create());
        third_.reset(ZQPartialView::create());
    }

    RefPtr<ZQPartialNavigationView> container_;
    RefPtr<ZQPartialView> first_, second_, third_;
};

TEST_F(ZQPartialNavigationViewTest, PushKeepsOnlyTheTopPanelOnScreenAndPopBringsTheOneBelowBack) {
    container_->pushView(first_.get());
    container_->pushView(second_.get());
    container_->pushView(third_.get());
    // This panel is already in the stack, so the push is ignored: the count stays at 3 and the
    // third panel stays on top.
    container_->pushView(second_.get());
    EXPECT_EQ(container_->getViewCount(), 3u);
    EXPECT_EQ(container_->getTopView(), third_.get());
    EXPECT_EQ(third_->getParent(), container_.get());
    EXPECT_EQ(first_->getParent(), nullptr);
    EXPECT_EQ(second_->getParent(), nullptr);
    // A covered panel is off screen but still belongs to the container, so its back pointer stays.
    EXPECT_EQ(second_->getNavigationView(), container_.get());

    // With others below it, going back from a panel pops just that panel.
    third_->goBackOrCloseAll();
    EXPECT_EQ(container_->getViewCount(), 2u);
    EXPECT_EQ(third_->getParent(), nullptr);
    EXPECT_EQ(third_->getNavigationView(), nullptr);
    EXPECT_EQ(second_->getParent(), container_.get());

    container_->popView();
    EXPECT_EQ(container_->getTopView(), first_.get());
    EXPECT_EQ(first_->getParent(), container_.get());
    // popView leaves the last panel in place, so the container does not become empty this way.
    container_->popView();
    EXPECT_EQ(container_->getViewCount(), 1u);
    EXPECT_EQ(first_->getParent(), container_.get());
}

TEST_F(ZQPartialNavigationViewTest, GoingBackFromTheLastPanelClosesTheContainer) {
    container_->pushView(first_.get());
    // Unlike popView, going back from the only panel takes the whole container off the scene.
    first_->goBackOrCloseAll();
    EXPECT_EQ(container_->getParent(), nullptr);

    RefPtr<ZQPartialView> loose(ZQPartialView::create());
    scene_->addChild(loose.get());
    // A panel that was not pushed has no container to close and takes itself off its parent.
    loose->closeAll();
    EXPECT_EQ(loose->getParent(), nullptr);
}

TEST_F(ZQPartialNavigationViewTest, APanelOutlivingItsContainerForgetsIt) {
    container_->pushView(first_.get());
    container_->removeFromParent();
    // The scene and this member both hold the container, so both have to let go before it can be
    // destroyed.
    container_.reset();
    testsupport::nextFrame();
    EXPECT_EQ(first_->getNavigationView(), nullptr);
    // Must be harmless without a container, which is why the back pointer has to be null by now
    // and not stale.
    first_->goBackOrCloseAll();
}

TEST_F(ZQPartialNavigationViewTest, APanelAbsorbsTouchesInsideItsRectangle) {
    int tapsBelow = 0;
    YWNode* below = YWNode::create();
    below->setContentSize(Size(1136, 640));
    // The container has been on the scene since SetUp, so a node added later needs a lower order
    // to lie beneath it.
    scene_->addChild(below, -1);
    ZQUtils::addTapForNode(below, engine::Director::getInstance()->getEventDispatcher(),
                           [&tapsBelow](engine::Touch*, engine::Event*) {
                               ++tapsBelow;
                               return true;
                           });
    first_->setContentSize(Size(500, 640));
    container_->pushView(first_.get());
    // At x = 250 the tap is inside the 500 wide panel and is absorbed; at x = 800 it is outside
    // and must reach the node below.
    testsupport::tap(250, 300);
    EXPECT_EQ(tapsBelow, 0);
    testsupport::tap(800, 300);
    EXPECT_EQ(tapsBelow, 1);
}

}  // namespace
