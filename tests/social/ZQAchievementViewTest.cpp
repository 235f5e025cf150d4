/*
 * Tests a game's standings panel and the cell for a single achievement record. SetUp signs a
 * player in and names the game, show opens the panel, and the panel sends one get_achievement
 * request. Its answer holds the figures of both periods, so the day and week buttons switch
 * between them with no further request. The cell is tested by itself, with records handed straight
 * to updateView.
 */
#include "SocialFixture.h"

#include "social/ZQAchievementCell.h"
#include "social/ZQPartialAchievementView.h"
#include "social/ZQStatView.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQAchievement.h"
#include "model/ZQGame.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQPartialNavigationView.h"

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

class AchievementTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        signIn(1, "lan");
        tienlen = game("tienlen");
        tienlen->setName(engine::Value("Tiến Lên"));
        tienlen->setSuperShortName(engine::Value("TL"));
    }
    ZQPartialAchievementView* show() {
        auto* panel = static_cast<ZQPartialAchievementView*>(
            ZQPartialAchievementView::displayView(scene, engine::Size(1136, 640), tienlen));
        testsupport::nextFrame();
        return panel;
    }
    // Mixes the cases that matter: rank 0 with and without an amount, real ranks, and a weekly
    // gain of 9000000000, which is too large for 32 bits.
    static json standings() {
        return {{"weekly_total_gain", {{"rank", 3}, {"value", 9000000000LL}}},
                {"weekly_biggest_win", {{"rank", 0}, {"value", 0}}},
                {"daily_total_gain", {{"rank", 0}, {"value", 12000}}},
                {"daily_biggest_win", {{"rank", 12}, {"value", 5000}}}};
    }
    // Tests also pick single entries by index, so the order counts: 0 is the gain's rank and 1 its
    // amount.
    static std::vector<std::string> figures(ZQPartialAchievementView* panel) {
        return {panel->getGainRankLbl()->getString(), panel->getGainAmountLbl()->getString(),
                panel->getWinRankLbl()->getString(), panel->getWinAmountLbl()->getString(),
                panel->getTopBtn()->getText()};
    }
    ZQGame* tienlen = nullptr;
};

TEST_F(AchievementTest, ThePanelAsksForTheStandingsAndShowsThePeriodChosen) {
    ZQPartialAchievementView* panel = show();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTitleLbl()->getString(), "TOP TL");
    ASSERT_EQ(sent("get_achievement").size(), 1u);
    EXPECT_EQ(sent("get_achievement").back().value("game_code", ""), "tienlen");
    EXPECT_EQ(sent("get_achievement").back().value("currency_type", ""), "money");
    // Until the answer comes the four figures are blank, not zero, and the caption shows that the
    // panel starts with the day.
    EXPECT_EQ(figures(panel), (std::vector<std::string>{"", "", "", "", "XEM TOP NGÀY"}));

    answerLast("get_achievement", standings());
    // Rank 0 means no rank and is shown as words even though an amount of 12000 goes with it; the
    // biggest win has rank 12 and shows the number.
    EXPECT_EQ(figures(panel), (std::vector<std::string>{"chưa có hạng", "12.000", "12", "5.000", "XEM TOP NGÀY"}));
    tapNode(panel->getWeekBtn());
    EXPECT_FALSE(panel->getDaily());
    EXPECT_EQ(figures(panel),
              (std::vector<std::string>{"3", "9.000.000.000", "chưa có hạng", "0", "XEM TOP TUẦN"}));
    // The wider caption keeps inside its button, with its margins (to a unit: text does not narrow exactly in proportion to its font size).
    const engine::Node* caption = panel->getTopBtn()->getLabel();
    EXPECT_LE(caption->getContentSize().width, panel->getTopBtn()->getContentSize().width - 15);
    tapNode(panel->getDayBtn());
    EXPECT_EQ(figures(panel)[0], "chưa có hạng");
    // Still the one request from opening the panel, after a switch to the week and back.
    EXPECT_EQ(sent("get_achievement").size(), 1u);
    // The figures end 20 units left of the close button's right edge.
    const float right = panel->getCloseBtn()->getPositionX() + panel->getCloseBtn()->getContentSize().width - 20;
    // The right edge is the position plus the width, so a longer figure has to begin further to
    // the left to end at the same place.
    EXPECT_FLOAT_EQ(panel->getGainAmountLbl()->getPositionX() + panel->getGainAmountLbl()->getContentSize().width,
                    right);
}

TEST_F(AchievementTest, AFailedAnswerIsShownAndKeepsTheFigures) {
    ZQPartialAchievementView* panel = show();
    answerLast("get_achievement", standings());
    // A null answer must leave the figures alone. The panel is then displayed again to have a new
    // request that can be refused.
    panel->getAchievementRequestCallback(nullptr);
    ZQPartialAchievementView::displayView(scene, engine::Size(1136, 640), tienlen);
    testsupport::nextFrame();
    answerLast("get_achievement", nullptr, {{"message", "err:no_data"}});
    EXPECT_EQ(errors, (std::vector<std::string>{"err:no_data"}));
    // Read from the panel opened first, which still holds the day's gain after both the null and
    // the refusal.
    EXPECT_EQ(figures(panel)[1], "12.000");
}

TEST_F(AchievementTest, CloseButtonAndTheAreaBesideThePanelCloseIt) {
    for (bool outside : {false, true}) {
        SCOPED_TRACE(outside ? "outside" : "close button");
        ZQPartialAchievementView* panel = show();
        // Closing takes the container off its parent. This reference keeps it alive, so that its
        // parent can still be read after the tap.
        engine::RefPtr<engine::Node> container(panel->getNavigationView());
        ASSERT_NE(container->getParent(), nullptr);
        tapNode(outside ? static_cast<engine::Node*>(panel->getOutsideArea()) : panel->getCloseBtn());
        EXPECT_EQ(container->getParent(), nullptr);
    }
}

TEST_F(AchievementTest, TheCellShowsARecordOrNothing) {
    ZQAchievementCell* cell = ZQAchievementCell::create(engine::Size(1000, 160));
    ZQAchievement* record = ZQAchievement::create();
    // Held for the rest of the test, as the record is changed and shown a second time below.
    kept.emplace_back(record);
    record->setData({{"game_code", "tienlen"}, {"win_count", 1200}, {"lose_count", 3}, {"draw_count", 0},
                     {"quit_count", 7}, {"biggest_win", 2500000}});
    cell->updateView(record);
    // The record carries only the code "tienlen"; the title is the name that SetUp gave to that
    // game.
    EXPECT_EQ(cell->getTitleLbl()->getString(), "Tiến Lên");
    EXPECT_EQ(cell->getWinsView()->getValueLbl()->getString(), "1.200");
    EXPECT_EQ(cell->getQuitsView()->getCaptionLbl()->getString(), "Bỏ Cuộc");
    EXPECT_EQ(cell->getBiggestWinView()->getValueLbl()->getString(), "2.500.000");
    EXPECT_TRUE(cell->getGameIcon()->isVisible());

    // SetUp gave no name to a game of this code. The title is then hidden, while the figures stay
    // in view.
    record->setGameCode(engine::Value("chess"));
    cell->updateView(record);
    EXPECT_FALSE(cell->getTitleLbl()->isVisible());
    EXPECT_TRUE(cell->getWinsView()->isVisible());

    // Without a record every child is hidden, so nothing of the record shown before remains.
    cell->updateView(nullptr);
    for (engine::Node* child : cell->getChildren()) EXPECT_FALSE(child->isVisible());
}

}  // namespace
