/*
 * Drives a 1136x95 banner through showing, pressing and hiding on a stepped clock. A test fills in
 * the content, slides the banner into the scene, advances time or taps, then reads the banner's
 * parent and position and the calls the delegate recorded. A null parent means the banner has
 * finished hiding. The same banner is shown repeatedly, so several tests check that nothing left
 * from one showing disturbs the next.
 */
#include "WidgetsFixture.h"

#include "widgets/ZQBannerView.h"
#include "widgets/ZQBannerViewDelegate.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQIconTextBtn.h"

#include "kit/YWLabel.h"
#include "util/ZQUtils.h"

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/scene/Scene.h"

#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Size;

// Logs calls in order, so one comparison proves both which callback came and that it came once.
struct RecordingBannerDelegate : ZQBannerViewDelegate {
    void didPressBtn(ZQBannerView*) override { calls.push_back("button"); }
    void didPressCloseBtn(ZQBannerView*) override { calls.push_back("close"); }
    void didTapView(ZQBannerView*) override { calls.push_back("tap"); }
    std::vector<std::string> calls;
};

struct FakePlayer {
    engine::Value getAvatarImageUrl() const { return engine::Value(""); }
};

class ZQBannerViewTest : public WidgetsFixture {
protected:
    void SetUp() override {
        WidgetsFixture::SetUp();
        banner_.reset(ZQBannerView::create(Size(1136, 95)));
        banner_->setDelegate(&delegate_);
    }

    // The order matters: the content is laid out before the slide, and the closing timer is
    // started separately. Tests that want a banner that stays leave the timer out.
    void show(const std::string& title) {
        banner_->showMainTitleCloseBtn(title);
        banner_->runAnimationToShowInView(scene_);
        banner_->startTimerToClose();
    }

    float top() const { return ZQUtils::getMaxY(banner_.get()); }

    // Holds a reference of its own, since hiding takes the banner out of the scene and the tests
    // go on using it.
    engine::RefPtr<ZQBannerView> banner_;
    RecordingBannerDelegate delegate_;
};

// The banner starts with its bottom edge at 640, just above the screen, and rests at 640 - 95 =
// 545. After 0.11 seconds the slide is done; at 2.41 it still rests, and by 2.66 it is gone.
// Closing by the timer is not reported to the delegate.
TEST_F(ZQBannerViewTest, SlidesInFromAboveInATenthOfASecondAndOutByTheTimer) {
    show("Hello");
    EXPECT_EQ(banner_->getParent(), scene_);
    EXPECT_FLOAT_EQ(ZQUtils::getY(banner_.get()), 640);
    testsupport::advance(0.05);
    EXPECT_GT(ZQUtils::getY(banner_.get()), 545);
    testsupport::advance(0.06);
    EXPECT_FLOAT_EQ(top(), 640);

    testsupport::advance(2.3);
    EXPECT_FLOAT_EQ(top(), 640);
    testsupport::advance(0.25);
    EXPECT_EQ(banner_->getParent(), nullptr);
    EXPECT_TRUE(delegate_.calls.empty());
}

TEST_F(ZQBannerViewTest, EachPressTellsTheDelegateOnceAndHides) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the banner is
        // passed in.
        void (*press)(ZQBannerView*);
        const char* expected;
    };
    const Case cases[] = {
        {"close", [](ZQBannerView* b) { tapNode(b->getCloseBtn()); }, "close"},
        {"action", [](ZQBannerView* b) { tapNode(b->getActionBtn()); }, "button"},
        {"elsewhere", [](ZQBannerView*) { testsupport::tap(300, 600); }, "tap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delegate_.calls.clear();
        FakePlayer player;
        banner_->showMainTitleSubTitleAvatarBtnCloseBtn("Title", "Sub", &player, "icon/join_quick_icon.png",
                                                        "VÀO NHANH", "icon/blue_btn.png");
        banner_->runAnimationToShowInView(scene_);
        // Lets the slide finish, so the taps meet the banner at rest. The point (300, 600) lies
        // within its band from 545 to 640.
        testsupport::advance(0.2);
        c.press(banner_.get());
        EXPECT_EQ(delegate_.calls, std::vector<std::string>{c.expected});
        testsupport::advance(0.2);
        EXPECT_EQ(banner_->getParent(), nullptr);
    }
}

// The first showing is closed after one second with its timer still pending. The second starts no
// timer, so if it vanished within the next three seconds, the old timer would be to blame.
TEST_F(ZQBannerViewTest, TheTimerOfAClosedBannerDoesNotHideTheNextShowing) {
    show("First");
    testsupport::advance(1);
    tapNode(banner_->getCloseBtn());
    testsupport::advance(0.2);
    ASSERT_EQ(banner_->getParent(), nullptr);

    banner_->showMainTitleCloseBtn("Second");
    banner_->runAnimationToShowInView(scene_);
    testsupport::advance(3);
    EXPECT_EQ(banner_->getParent(), scene_);
    EXPECT_FLOAT_EQ(top(), 640);
}

// The delegate shows the banner again from inside the close callback. The hiding that belongs to
// the press must not then remove it; half a second is ample for that hiding to have ended.
TEST_F(ZQBannerViewTest, ADelegateThatShowsTheBannerAgainKeepsItOnScreen) {
    struct Reshowing : ZQBannerViewDelegate {
        void didPressCloseBtn(ZQBannerView* banner) override {
            banner->showMainTitleCloseBtn("Next");
            banner->runAnimationToShowInView(scene);
        }
        engine::Scene* scene = nullptr;
    } reshowing;
    reshowing.scene = scene_;
    banner_->setDelegate(&reshowing);
    show("First");
    testsupport::advance(0.2);
    tapNode(banner_->getCloseBtn());
    testsupport::advance(0.5);
    EXPECT_EQ(banner_->getParent(), scene_);
    EXPECT_EQ(banner_->getTitleLabel()->getString(), "Next");
}

TEST_F(ZQBannerViewTest, LayoutsShowOnlyTheirParts) {
    banner_->showMainTitleCloseBtn("One line");
    EXPECT_FALSE(banner_->getSubtitleLabel()->isVisible());
    // With no subtitle the title is centred across the banner: 1136 / 2 = 568.
    EXPECT_NEAR(ZQUtils::getXCenter(banner_->getTitleLabel()), 568, 0.5);

    banner_->showMainTitleSubTitleCloseBtn("Title", "Subtitle");
    EXPECT_TRUE(banner_->getSubtitleLabel()->isVisible());
    EXPECT_GT(ZQUtils::getY(banner_->getTitleLabel()), ZQUtils::getY(banner_->getSubtitleLabel()));

    FakePlayer player;
    banner_->showMainTitleSubTitleAvatarBtnCloseBtn("T", "S", &player, "icon/create_icon.png", "ĐỒNG Ý",
                                                    "icon/green_btn.png");
    ASSERT_NE(banner_->getActionBtn(), nullptr);
    EXPECT_TRUE(banner_->getActionBtn()->isVisible());
    EXPECT_EQ(banner_->getActionBtn()->getText(), "ĐỒNG Ý");

    banner_->showMainTitleCloseBtn("Plain again");
    // The action button outlives the layout that needed it and is only hidden, so code that reads
    // it must check visibility as well as null.
    EXPECT_FALSE(banner_->getActionBtn()->isVisible());
}

}  // namespace
