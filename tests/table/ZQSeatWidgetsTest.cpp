/*
 * Checks the small widgets of a table seat: the result badge, the ready-bet chip and the owner's
 * popup with its two buttons. Badge and chip are created at a fixed size, fed through setData and
 * read back through their child nodes, so the tests pin down texts, sizes and visibility. The
 * popup is put into the scene and tapped, and the taps come back through a recording delegate.
 */
#include "SeatFixture.h"

#include "table/ZQOwnerBtnsGroupView.h"
#include "table/ZQOwnerBtnsGroupViewDelegate.h"
#include "table/ZQReadyBetView.h"
#include "table/ZQResultView.h"

#include "kit/YWLabel.h"
#include "kit/YWScale9Sprite.h"
#include "engine/platform/Texture2D.h"
#include "kit/YWSprite.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/Scene.h"
#include "engine/ui/ParticleSystemQuad.h"

#include "support/NodeQueries.h"

#include <nlohmann/json.hpp>

#include <vector>

using nlohmann::json;

namespace {

class SeatWidgetsTest : public SeatFixture {};

// Keeps the taps in order of arrival, so one comparison of the list shows which button fired, how
// often and in what sequence.
struct RecordingOwnerBtns : ZQOwnerBtnsGroupViewDelegate {
    void didTapInfo(ZQOwnerBtnsGroupView*) override { taps.push_back("info"); }
    void didTapKick(ZQOwnerBtnsGroupView*) override { taps.push_back("kick"); }
    std::vector<std::string> taps;
};

}  // namespace

TEST_F(SeatWidgetsTest, ResultBadgeLooks) {
    // A win burst is made of three particle systems, and the three files are in place before the
    // first badge receives its data.
    installParticleFile("particle/winner_ring.plist");
    installParticleFile("particle/winner_star.plist");
    installParticleFile("particle/winner_twinkle.plist");
    struct Case {
        const char* result;
        const char* caption;
        bool circleShown;
        engine::Color3B textColour;
        bool particles;
    };
    const std::vector<Case> cases = {
        {"win", "THẮNG", true, {0, 0, 0}, true},
        {"lose", "THUA", false, {0, 0, 0}, false},
        {"draw", "HOÀ", false, {255, 255, 255}, false},
    };
    for (const Case& c : cases) {
        auto* badge = ZQResultView::create(engine::Size(125, 125));
        // Id 1 counts as the current player here, while id 7 in the next test does not. The change
        // stays -300 even for the win, so the badge must store it as given and not check it
        // against the result.
        badge->setData(json{{"id", 1}, {"result", c.result}, {"change", -300}});
        EXPECT_EQ(badge->getCaption()->getString(), c.caption);
        EXPECT_EQ(badge->getCircle()->isVisible(), c.circleShown) << c.result;
        EXPECT_EQ(testsupport::findAll<engine::ParticleSystemQuad>(badge).size(), c.particles ? 3u : 0u);
        EXPECT_TRUE(badge->getIsCurrentPlayer());
        EXPECT_EQ(badge->getChange(), -300);
        EXPECT_FLOAT_EQ(badge->getCaption()->getPositionY(), 14);
        // Position and width are the same for all three captions, so a longer word must not widen
        // the label.
        EXPECT_FLOAT_EQ(badge->getCaption()->getContentSize().width, 58);
    }
}

TEST_F(SeatWidgetsTest, ResultBadgeKeepsOneBurstAndHonoursTheSwitch) {
    installParticleFile("particle/winner_ring.plist");
    installParticleFile("particle/winner_star.plist");
    installParticleFile("particle/winner_twinkle.plist");
    auto* badge = ZQResultView::create(engine::Size(125, 125));
    badge->setData(json{{"id", 7}, {"result", "win"}});
    // Repeating the same win must replace the burst: 3 systems afterwards, not 6.
    badge->setData(json{{"id", 7}, {"result", "win"}});
    EXPECT_EQ(testsupport::findAll<engine::ParticleSystemQuad>(badge).size(), 3u);
    EXPECT_FALSE(badge->getIsCurrentPlayer());

    // An unknown result leaves caption and circle as the win set them, but the burst still goes,
    // because it is cleared whatever the new result is.
    badge->setData(json{{"result", "unknown"}});
    EXPECT_EQ(badge->getCaption()->getString(), "THẮNG");
    EXPECT_TRUE(badge->getCircle()->isVisible());
    EXPECT_TRUE(testsupport::findAll<engine::ParticleSystemQuad>(badge).empty());

    // The switch holds back only the particles; the circle of a win still shows. The id is text
    // here, and setData has to get past that and still apply the result.
    badge->winAnimationDisabled = true;
    badge->setData(json{{"result", "win"}, {"id", "wrong type"}});
    EXPECT_TRUE(testsupport::findAll<engine::ParticleSystemQuad>(badge).empty());
    EXPECT_TRUE(badge->getCircle()->isVisible());
}

TEST_F(SeatWidgetsTest, ReadyBetChipShowsTheAmountAndTheCurrency) {
    struct Case {
        int64_t bet;
        const char* currency;
        const char* text;
    };
    const std::vector<Case> cases = {
        {1500, "money", "1.500"},
        {1500, "test_money", "1.500"},
        {1500, "vip_point", "1.500"},
        {0, "money", "0"},
    };
    for (const Case& c : cases) {
        auto* chip = ZQReadyBetView::create(engine::Size(90, 35));
        chip->setData(c.bet, c.currency, false);
        EXPECT_EQ(chip->getBetLbl()->getString(), c.text);
        // The chip grows to fit its label: the label's right edge plus 15, with the background 10
        // narrower than the chip. The height keeps the 35 given at creation.
        EXPECT_FLOAT_EQ(chip->getContentSize().width, chip->getBetLbl()->getPositionX() +
                                                          chip->getBetLbl()->getContentSize().width + 15);
        EXPECT_FLOAT_EQ(chip->getBgView()->getContentSize().width, chip->getContentSize().width - 10);
        EXPECT_FLOAT_EQ(chip->getContentSize().height, 35);
    }
    auto* chip = ZQReadyBetView::create(engine::Size(90, 35));
    chip->setData(5, "money", false);
    const float narrow = chip->getContentSize().width;
    // Reusing one chip shows that the width is worked out again on each call and does not stay at
    // the first amount's size.
    chip->setData(5000000, "money", false);
    EXPECT_GT(chip->getContentSize().width, narrow);
}

TEST_F(SeatWidgetsTest, BankersChipShowsNothingAndAForcedChipStaysHidden) {
    auto* chip = ZQReadyBetView::create(engine::Size(90, 35));
    // With the last argument true the chip itself stays visible and only its background, label and
    // icon are hidden.
    chip->setData(1500, "money", true);
    EXPECT_TRUE(chip->isVisible());
    EXPECT_FALSE(chip->getBgView()->isVisible());
    EXPECT_FALSE(chip->getBetLbl()->isVisible());
    EXPECT_FALSE(chip->getCurrencyIcon()->isVisible());

    // The forced state outranks setVisible, so a later attempt to show the chip has no effect.
    chip->forceInvisibleReadyBet();
    chip->setVisible(true);
    EXPECT_FALSE(chip->isVisible());
}

TEST_F(SeatWidgetsTest, OwnerButtonsInBothFormsReachTheDelegate) {
    for (ZQOwnerBtnsGroupViewType type : {ZQOwnerBtnsGroupViewTypeNormal, ZQOwnerBtnsGroupViewTypeTurned}) {
        auto* popup = ZQOwnerBtnsGroupView::create(type);
        scene_->addChild(popup);
        // Turning affects the background alone. The buttons keep the same places in both forms,
        // with the kick button at x = 255 - 26 - 96 = 133.
        EXPECT_FLOAT_EQ(popup->getBgView()->getRotation(), type == ZQOwnerBtnsGroupViewTypeNormal ? 0 : 180);
        EXPECT_EQ(popup->getInfoBtn()->getPosition(), engine::Vec2(26, 34));
        EXPECT_FLOAT_EQ(popup->getKickBtn()->getPositionX(), 255 - 26 - 96);
        EXPECT_FLOAT_EQ(popup->getKickBtn()->getPositionY(), 34);
        EXPECT_EQ(popup->getInfoBtn()->getText(), "Hồ Sơ");
        EXPECT_EQ(popup->getKickBtn()->getText(), "Mời Ra");

        // This tap comes before a delegate is set and must do no harm. It is also missing from the
        // expected list, which holds just the two later taps.
        tapNode(popup->getInfoBtn());
        RecordingOwnerBtns delegate;
        popup->setDelegate(&delegate);
        tapNode(popup->getInfoBtn());
        tapNode(popup->getKickBtn());
        EXPECT_EQ(delegate.taps, (std::vector<std::string>{"info", "kick"}));
        popup->removeFromParent();
    }
}
