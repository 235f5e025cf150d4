/*
 * Puts modal views on the fixture's scene and checks their layout, their showing mark, how they
 * block touches and how they leave. The plain modal comes first, then the loading view, the
 * progress HUD and the download progress view. Small counting delegates note what they were told
 * and the state of the view at that moment. Views that are read after leaving the scene are held
 * in a RefPtr, and the scene's children are counted by type to find doubled or left-over views.
 */
#include "WidgetsFixture.h"

#include "screen/ZQProgressView.h"
#include "screen/ZQProgressViewDelegate.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQLoadingView.h"
#include "widgets/ZQModalView.h"
#include "widgets/ZQModalViewDelegate.h"
#include "widgets/ZQProgressHUDView.h"

#include "net/ZQBatchDownload.h"
#include "net/ZQImageManager.h"

#include "kit/YWActivityIndicatorView.h"
#include "kit/YWNode.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/platform/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

namespace {

using engine::Size;

struct DismissCounter : ZQModalViewDelegate {
    void didDismiss(ZQModalView* modal) override {
        ++dismissals;
        showingWhenTold = modal->getIsShowing();
    }
    int dismissals = 0;
    // Starts as true, so the later check for false passes only if the callback really ran and
    // found the mark cleared.
    bool showingWhenTold = true;
};

class ZQModalViewTest : public WidgetsFixture {
protected:
    ZQModalView* newModal() { return ZQModalView::create(Size(1136, 640)); }

    // Derived views count too: a plain modal and a loading view together give 2.
    std::size_t modalsOnScene() const { return testsupport::findAll<ZQModalView>(scene_).size(); }
};

TEST_F(ZQModalViewTest, BuildsTheDimPanelContentAndCloseButton) {
    ZQModalView* modal = newModal();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->getDimBackground()->getContentSize(), Size(1136, 640));
    EXPECT_EQ(modal->getPanelBackground()->getContentSize(), Size(979, 614));
    // The panel is centred: (1136 - 979) / 2 = 78.5 from the left and (640 - 614) / 2 = 13 from
    // the bottom.
    EXPECT_EQ(ZQUtils::getRect(modal->getContentNode()), engine::Rect(78.5f, 13, 979, 614));
    EXPECT_EQ(modal->getCloseBtn()->getContentSize(), Size(80, 82));
    // The left edge is at 997.5, so the 80 wide button ends at 1077.5, which is 20 past the
    // panel's right edge at 1057.5.
    EXPECT_FLOAT_EQ(ZQUtils::getX(modal->getCloseBtn()), 78.5f + 979 - 60);
    // The bottom edge is at 557 and the button is 82 high, so it ends at 639 and just fits the 640
    // high screen.
    EXPECT_FLOAT_EQ(ZQUtils::getY(modal->getCloseBtn()), 13 + 614 - 70);
    EXPECT_EQ(modal->getCloseBtn()->getBtnType(), ZQBtnTypeShrinkMore);
}

TEST_F(ZQModalViewTest, CloseButtonStaysOnAWideScreen) {
    // The screen size is shared by the whole program, so it is changed just for the creation and
    // put back before the first ASSERT, which could leave the test early.
    ZQViewUtils::setScreenSize(Size(2340, 1080));
    ZQModalView* modal = ZQModalView::create(Size(2340, 1080));
    ZQViewUtils::setScreenSize(Size(1136, 640));
    ASSERT_NE(modal, nullptr);
    EXPECT_LE(ZQUtils::getMaxY(modal->getCloseBtn()), 1080.0f);
    EXPECT_LE(ZQUtils::getMaxX(modal->getCloseBtn()), 2340.0f);
    // Guards against a button that was kept on the screen by being pushed below the panel.
    EXPECT_GT(ZQUtils::getY(modal->getCloseBtn()), ZQUtils::getY(modal->getContentNode()));
}

TEST_F(ZQModalViewTest, DisplaysOnceAndExitClearsTheShowingMark) {
    engine::RefPtr<ZQModalView> modal(newModal());
    DismissCounter delegate;
    modal->setModalViewDelegate(&delegate);

    modal->display();
    // Displaying a modal that is already showing must not add it to the scene again.
    modal->display();
    EXPECT_EQ(modalsOnScene(), 1u);
    EXPECT_TRUE(modal->getIsShowing());

    // Taken off directly, not through its close button, so the mark and the delegate have to hang
    // on leaving the scene itself.
    modal->removeFromParent();
    EXPECT_FALSE(modal->getIsShowing());
    EXPECT_EQ(delegate.dismissals, 1);
    EXPECT_FALSE(delegate.showingWhenTold);

    // A modal that has left can be displayed again, provided somebody still holds it.
    modal->display();
    EXPECT_EQ(modalsOnScene(), 1u);
    EXPECT_TRUE(modal->getIsShowing());
    // The modal is on the scene again and the delegate is destroyed first when the test ends, so
    // the modal must not keep a pointer to it.
    modal->setModalViewDelegate(nullptr);
}

TEST_F(ZQModalViewTest, DisplayWithoutARunningSceneDoesNothing) {
    // Leaves the director without a running scene, so display has nowhere to put the modal and
    // must not mark it as showing.
    testsupport::resetEngine();
    engine::RefPtr<ZQModalView> modal(newModal());
    modal->display();
    EXPECT_FALSE(modal->getIsShowing());
    EXPECT_EQ(modal->getParent(), nullptr);
}

TEST_F(ZQModalViewTest, DismissAllRemovesEveryModalAndNothingElse) {
    ZQModalView* first = newModal();
    ZQModalView* second = ZQLoadingView::create(Size(1136, 640));
    // An ordinary child of the scene, there to show that the removal picks its victims by type.
    YWNode* other = YWNode::create();
    scene_->addChild(other);
    first->display();
    second->display();
    ASSERT_EQ(modalsOnScene(), 2u);

    ZQModalView::dismissAllModalViews();
    EXPECT_EQ(modalsOnScene(), 0u);
    EXPECT_EQ(other->getParent(), scene_);
}

TEST_F(ZQModalViewTest, CloseButtonRemovesTheModalAndTouchesDoNotReachWhatIsBelow) {
    int tapsBelow = 0;
    YWNode* below = YWNode::create();
    below->setContentSize(Size(300, 300));
    scene_->addChild(below);
    ZQUtils::addTapForNode(below, engine::Director::getInstance()->getEventDispatcher(),
                           [&tapsBelow](engine::Touch*, engine::Event*) {
                               ++tapsBelow;
                               return true;
                           });
    ZQModalView* modal = newModal();
    modal->display();

    // The point lies inside both the 300 by 300 node and the panel. The modal must swallow the tap
    // and must not take it as a wish to close.
    testsupport::tap(150, 150);
    EXPECT_EQ(tapsBelow, 0);
    EXPECT_TRUE(modal->getIsShowing());

    tapNode(modal->getCloseBtn());
    EXPECT_EQ(modalsOnScene(), 0u);
    // The same tap now arrives, which proves that the zero above was the modal's doing and not a
    // badly placed node.
    testsupport::tap(150, 150);
    EXPECT_EQ(tapsBelow, 1);
}

TEST_F(ZQModalViewTest, LoadingViewHasOnlyItsSpinnerTurningWhileShown) {
    engine::RefPtr<ZQLoadingView> loading(ZQLoadingView::create(Size(1136, 640)));
    ASSERT_TRUE(loading);
    // The loading view is a modal without a panel and without a close button; code that works on
    // modals in general has to expect null from both getters.
    EXPECT_EQ(loading->getPanelBackground(), nullptr);
    EXPECT_EQ(loading->getCloseBtn(), nullptr);
    loading->display();
    EXPECT_TRUE(loading->getSpinner()->isAnimating());
    // The spinner must stop when the view leaves the scene, even though the view itself lives on.
    loading->removeFromParent();
    EXPECT_FALSE(loading->getSpinner()->isAnimating());
}

TEST_F(ZQModalViewTest, ProgressHUDShowsOnceAndHides) {
    // Hiding with nothing shown is allowed and leaves nothing shown.
    ZQProgressHUDView::hide();
    EXPECT_FALSE(ZQProgressHUDView::isShown());
    ZQProgressHUDView::show();
    // Calls to show are not counted: two of them give one view, and a single hide takes it away.
    ZQProgressHUDView::show();
    EXPECT_EQ(testsupport::findAll<ZQProgressHUDView>(scene_).size(), 1u);
    EXPECT_TRUE(ZQProgressHUDView::isShown());
    ZQProgressHUDView::hide();
    EXPECT_FALSE(ZQProgressHUDView::isShown());
    EXPECT_EQ(testsupport::findAll<ZQProgressHUDView>(scene_).size(), 0u);
}

struct FinishCounter : ZQProgressViewDelegate {
    void didFinishDownloading(ZQProgressView* view) override {
        ++finishes;
        // Tells whether the view was still on the scene during the callback, since it takes itself
        // off afterwards.
        onScreenWhenTold = view->getParent() != nullptr;
    }
    int finishes = 0;
    bool onScreenWhenTold = false;
};

TEST_F(ZQModalViewTest, ProgressViewRunsItsDownloadOnScreenThenTellsAndLeaves) {
    engine::RefPtr<ZQBatchDownload> batch(ZQBatchDownload::create({"icon/game/a.png"}, "http://host:2086"));
    ASSERT_FALSE(batch->isDownloaded());
    // The picture comes in before the view starts the run, which then finds it in the cache.
    std::vector<unsigned char> rgba(4 * 4 * 4, 200);
    engine::Image picture;
    // Four by four pixels with four bytes each make the 64 bytes handed over.
    ASSERT_TRUE(picture.initWithRawData(rgba.data(), rgba.size(), 4, 4));
    // The key is the batch's base address, a slash and the file's relative path. The run looks the
    // picture up under that name, so another spelling would miss it.
    ZQImageManager::getInstance()->cacheImageToMemory(&picture, engine::Value("http://host:2086/icon/game/a.png"));
    engine::RefPtr<ZQProgressView> view(ZQProgressView::create(Size(1136, 640), batch.get()));
    ASSERT_TRUE(view);
    FinishCounter delegate;
    view->setDelegate(&delegate);
    // A frame goes by before the view is displayed, to show that creating it does not start the
    // run.
    testsupport::nextFrame();
    EXPECT_EQ(delegate.finishes, 0);

    view->display();
    // Even with the picture in the cache, the finish is not reported from inside display but in
    // the next frame, so the caller gets control back first.
    EXPECT_EQ(delegate.finishes, 0);
    testsupport::nextFrame();
    EXPECT_EQ(delegate.finishes, 1);
    EXPECT_TRUE(delegate.onScreenWhenTold);
    EXPECT_EQ(view->getParent(), nullptr);
    // The batch outlives the view here and must not go on pointing at it.
    EXPECT_EQ(batch->getDelegate(), nullptr);
}

TEST_F(ZQModalViewTest, ProgressViewShowsProgressAndAFailure) {
    engine::RefPtr<ZQBatchDownload> batch(ZQBatchDownload::create({"icon/game/a.png"}, "http://host:2086"));
    engine::RefPtr<ZQProgressView> view(ZQProgressView::create(Size(1136, 640), batch.get()));
    view->display();
    // The batch's callbacks are called by hand, so no real progress is needed. The fraction 0.25
    // is shown as 25%.
    view->updateDowloadProgress(batch.get(), 0.25f);
    EXPECT_NE(testsupport::findByText(view.get(), "Đang tải dữ liệu 25%"), nullptr);
    view->errorWhenDownload(batch.get());
    EXPECT_NE(testsupport::findByText(view.get(), "Tải dữ liệu thất bại"), nullptr);
    // A failure leaves the view up with its message; it does not close itself as a finished run
    // does.
    EXPECT_EQ(view->getParent(), scene_);
    view->removeFromParent();
    // Asks just that the batch has let go of this view, and leaves open what its delegate is
    // instead.
    EXPECT_NE(batch->getDelegate(), view.get());
}

}  // namespace
