/*
 * Tests the Tài Xỉu history view by opening it with a list of rolls and reading back the nodes it
 * built. The view has three pages, a bead road, two charts and the bets of past rounds, and the
 * next and previous buttons walk through them. The first two are worked out from the rolls given
 * at creation; the third needs an answer from the server, which the tests supply through the
 * fixture. The helpers find pictures by node name and read labels and table rows as text, and a
 * frame is run before table rows are read.
 */
#include "TaixiuViewFixture.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/TableView.h"
#include "games/taixiu/ZQTaixiuGame.h"
#include "games/taixiu/ZQTaixiuHistoryBetView.h"
#include "games/taixiu/ZQTaixiuHistoryCell.h"
#include "games/taixiu/ZQTaixiuHistoryView.h"
#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/EmptyResultCell.h"
#include "widgets/ZQBtn.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

using nlohmann::json;

namespace {

struct Placed {
    std::string name;
    float x;
    float y;
};

// The pictures a strip holds, by their names, with their anchor points in the strip, in the order
// they were added.
std::vector<Placed> picturesOn(engine::Node* strip, const std::string& prefix) {
    std::vector<Placed> found;
    for (engine::Node* child : strip->getChildren()) {
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // starts-with test. Pictures nested deeper than direct children are not found.
        if (child->getName().rfind(prefix, 0) == 0) found.push_back({child->getName(), child->getPositionX(), child->getPositionY()});
    }
    return found;
}

// The chart's points from right to left (the order of the rolls).
std::vector<Placed> pointsOn(engine::Node* strip, const std::string& prefix) {
    std::vector<Placed> points = picturesOn(strip, prefix);
    // Points with equal x come out in no fixed order, so this suits the sum chart with its one
    // point per roll, not the dice chart with three.
    std::sort(points.begin(), points.end(), [](const Placed& a, const Placed& b) { return a.x > b.x; });
    return points;
}

std::vector<std::string> labelsOn(engine::Node* strip) {
    std::vector<std::string> texts;
    for (engine::Node* child : strip->getChildren()) {
        if (auto* label = dynamic_cast<YWLabel*>(child)) texts.push_back(label->getString());
    }
    return texts;
}

// What the table of one side shows, a row a line.
std::vector<std::string> rowsOf(ZQTaixiuHistoryBetView* table) {
    std::vector<engine::TableViewCell*> cells = testsupport::findAll<engine::TableViewCell>(table);
    // findAll need not return the cells in table order, so they are sorted by height, the largest
    // y first.
    std::sort(cells.begin(), cells.end(),
              [](engine::Node* a, engine::Node* b) { return a->getPositionY() > b->getPositionY(); });
    std::vector<std::string> rows;
    for (engine::Node* cell : cells) {
        // Cells that are hidden or no longer attached are not on show and would add stale rows.
        if (!cell->isVisible() || !cell->getParent()) continue;
        if (auto* bet = dynamic_cast<ZQTaixiuHistoryCell*>(cell)) {
            rows.push_back(bet->getNameLbl()->getString() + " " + bet->getBetLbl()->getString());
        } else if (auto* empty = dynamic_cast<EmptyResultCell*>(cell)) {
            rows.push_back(empty->getMessageLabel()->getString());
        }
    }
    return rows;
}

// bets is a list of objects keyed by player id, and players is the list that gives those ids their
// names; the third page joins the two.
json roundOf(int64_t id, const char* roll, const json& players, const json& bets) {
    return {{"id", id},
            {"created_at", "2026-12-20T08:05:00Z"},
            {"match_data", {{"binary_roll", roll}, {"results", players}, {"bet_data", bets}}}};
}

class TaixiuHistoryTest : public TaixiuViewFixture {
protected:
    ZQTaixiuHistoryView* open(const json& rolls) {
        ZQTaixiuHistoryView* view = ZQTaixiuHistoryView::create(taixiu(), {{"binary_rolls", rolls}});
        // ASSERT_NE returns without a value and cannot be used in a function with a result. So a
        // failure is noted here, null is returned, and the tests check the pointer themselves.
        EXPECT_NE(view, nullptr);
        if (view) view->display();
        testsupport::nextFrame();
        return view;
    }
};

}  // namespace

// Six to a column from the right: the seventh roll starts the second column; a sum of 11 or more is
// Tài (white), 10 or less Xỉu (green); rolls that do not hold three faces are left out.
TEST_F(TaixiuHistoryTest, TheBeadRoadAndItsCountersComeFromTheRolls) {
    ZQTaixiuHistoryView* view =
        open({"4_4_2", "4_4_3", "bad", "1_2", 7, "6_6_6", "1_1_1", "2_2_2", "3_3_3", "5_5_5"});
    ASSERT_NE(view, nullptr);
    // The sums kept are 10, 11, 18, 3, 6, 9 and 15: three of 11 or more, four below. "bad", "1_2"
    // and the number 7 count for neither side.
    EXPECT_EQ(view->getTaiCountLbl()->getString(), "3");
    EXPECT_EQ(view->getXiuCountLbl()->getString(), "4");
    const std::vector<Placed> beads = picturesOn(view->getBeadStrip(), "taixiu/");
    ASSERT_EQ(beads.size(), 7u);
    EXPECT_EQ(beads[0].name, "taixiu/xiu_roll.png");
    EXPECT_EQ(beads[1].name, "taixiu/tai_roll.png");
    // Within a column y goes from 0 for the first bead to 100 for the sixth. The next column lies
    // 21.6 further left, from 431 to 409.4, and starts at 0 again.
    EXPECT_FLOAT_EQ(beads[0].x, 431 - 13);
    EXPECT_FLOAT_EQ(beads[0].y, 0);
    EXPECT_FLOAT_EQ(beads[5].y, 100);
    EXPECT_FLOAT_EQ(beads[6].x, 409.4f - 13) << "the seventh roll starts the second column";
    EXPECT_FLOAT_EQ(beads[6].y, 0);
    EXPECT_EQ(labelsOn(view->getNumberStrip()), (std::vector<std::string>{"10", "11", "18", "3", "6", "9", "15"}));
    auto* ten = dynamic_cast<YWLabel*>(view->getNumberStrip()->getChildren()[0]);
    auto* eleven = dynamic_cast<YWLabel*>(view->getNumberStrip()->getChildren()[1]);
    EXPECT_EQ(ten->getLabel()->getTextColor(), engine::Color4B(0, 255, 0, 255));
    EXPECT_EQ(eleven->getLabel()->getTextColor(), engine::Color4B(255, 255, 255, 255));
}

TEST_F(TaixiuHistoryTest, TheChartsPlotTheLastTwentyRollsFromRightToLeft) {
    json rolls = json::array();
    // Sums of 3 and 18 take turns, so neighbouring points differ by 15, the largest step three
    // ordinary dice can make. 25 rolls are five more than the chart holds.
    for (int i = 0; i < 25; ++i) rolls.push_back(i % 2 ? "6_6_6" : "1_1_1");
    ZQTaixiuHistoryView* view = open(rolls);
    ASSERT_NE(view, nullptr);
    view->nextViewPressed();
    ASSERT_NE(view->getSumChart(), nullptr);
    EXPECT_TRUE(view->getPageView(1)->isVisible());
    EXPECT_FALSE(view->getPageView(0)->isVisible());
    const std::vector<Placed> sums = pointsOn(view->getSumChart(), "taixiu/chart_");
    ASSERT_EQ(sums.size(), 20u);
    EXPECT_FLOAT_EQ(sums.front().x, 422);
    // Twenty points have 19 gaps: 422 - 19 × 21.6 = 11.6. The same 19 gaps give the number of
    // lines below, and three dice per roll give the 60 dice points.
    EXPECT_NEAR(sums.back().x, 11.6f, 0.01);
    EXPECT_NEAR(sums[1].y, 18 * 6.111111f, 0.01);
    EXPECT_EQ(picturesOn(view->getSumChart(), "taixiu/whiteline").size(), 19u);
    EXPECT_EQ(picturesOn(view->getDiceChart(), "taixiu/chart_dice_").size(), 60u);
    // A line between sums 3 and 18 (step -15 down the list) and back.
    for (engine::Node* child : view->getSumChart()->getChildren()) {
        if (child->getName() != "taixiu/whiteline.png") continue;
        EXPECT_TRUE(child->getRotation() == 13 || child->getRotation() == 167) << child->getRotation();
    }
    EXPECT_EQ(labelsOn(view->getSumChart()), (std::vector<std::string>{"3", "6", "9", "12", "15", "18"}));

    ZQTaixiuHistoryView* five = open({"1_2_3", "2_2_2", "6_6_1", "1_1_1", "3_3_3"});
    five->nextViewPressed();
    std::vector<float> xs;
    for (const Placed& point : pointsOn(five->getSumChart(), "taixiu/chart_")) xs.push_back(point.x);
    ASSERT_EQ(xs.size(), 5u);
    // With fewer than twenty rolls the leftmost point keeps its place and the right side stays
    // empty: 98 - 4 × 21.6 = 11.6, the same left end as with twenty.
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], 98 - 21.6f * i, 0.01);

    // No rolls at all is a valid history: the counters read 0 and the chart page still opens,
    // without points.
    ZQTaixiuHistoryView* none = open(json::array());
    EXPECT_EQ(none->getTaiCountLbl()->getString(), "0");
    EXPECT_EQ(none->getXiuCountLbl()->getString(), "0");
    none->nextViewPressed();
    EXPECT_TRUE(picturesOn(none->getSumChart(), "taixiu/chart_").empty());
}

// Faces are read from their leading digits and held at the 32-bit limits; sums and chart steps are
// worked in 64 bits, so no roll wraps round into a small number.
TEST_F(TaixiuHistoryTest, FacesBeyondThirtyTwoBitsAddUpWithoutWrapping) {
    ZQTaixiuHistoryView* view =
        open({"2000000000_2000000000_2000000000", "99999999999_1_1", "-99999999999_1_1", "1431655766x_1_1", "0_1_1"});
    ASSERT_NE(view, nullptr);
    // 99999999999 is held at 2147483647, and 1 + 1 makes 2147483649; the negative one is held at
    // -2147483648 and gives -2147483646. In "1431655766x" reading stops at the x.
    EXPECT_EQ(labelsOn(view->getNumberStrip()),
              (std::vector<std::string>{"6000000000", "2147483649", "-2147483646", "1431655768", "2"}));
    EXPECT_EQ(view->getTaiCountLbl()->getString(), "3");
    EXPECT_EQ(view->getXiuCountLbl()->getString(), "2");

    view->nextViewPressed();
    // The first die falls from 1431655766 to 0 last: three times that step is far off the table.
    std::vector<float> angles;
    // 3 × 1431655766 is 4294967298, which 32 bits would turn into 2, a small step with a slope of
    // its own. In 64 bits it stays off the table and gets 90. Five rolls make four lines for this
    // die.
    for (engine::Node* child : view->getDiceChart()->getChildren()) {
        if (child->getName() == "taixiu/yellowline.png") angles.push_back(child->getRotation());
    }
    EXPECT_EQ(angles, (std::vector<float>{90, 90, 90, 90}));
}

// Each face reads as atoi reads it: white space before it is skipped, its sign kept.
TEST_F(TaixiuHistoryTest, FacesSkipLeadingWhiteSpaceAndKeepTheirSign) {
    struct Row {
        const char* roll;
        const char* sum;
        const char* bead;
    };
    // A face without digits counts as 0 and does not drop the roll: "- 4" has a space after its
    // sign, so the sum is 0 + 4 + 3 = 7, and the blank face in " _4_3" gives 7 too. Text after the
    // digits is ignored, as in "4x".
    const Row rows[] = {{" 4_ 4_3", "11", "taixiu/tai_roll.png"},     {"\t4_4_3", "11", "taixiu/tai_roll.png"},
                        {"-4_4_3", "3", "taixiu/xiu_roll.png"},       {" -4_4_3", "3", "taixiu/xiu_roll.png"},
                        {"\n4_\v4_\f\r3", "11", "taixiu/tai_roll.png"}, {"+4_4_+3", "11", "taixiu/tai_roll.png"},
                        {"- 4_4_3", "7", "taixiu/xiu_roll.png"},      {"4 _4x_3 ", "11", "taixiu/tai_roll.png"},
                        {" _4_3", "7", "taixiu/xiu_roll.png"},        {"  99999999999_1_1", "2147483649", "taixiu/tai_roll.png"}};
    json rolls = json::array();
    for (const Row& row : rows) rolls.push_back(row.roll);
    ZQTaixiuHistoryView* view = open(rolls);
    ASSERT_NE(view, nullptr);
    const std::vector<std::string> sums = labelsOn(view->getNumberStrip());
    const std::vector<Placed> beads = picturesOn(view->getBeadStrip(), "taixiu/");
    // The sizes are asserted first because the loop indexes both lists by row; a dropped roll
    // would shift the rest and read past the end.
    ASSERT_EQ(sums.size(), std::size(rows));
    ASSERT_EQ(beads.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].roll);
        EXPECT_EQ(sums[i], rows[i].sum);
        EXPECT_EQ(beads[i].name, rows[i].bead);
    }
}

TEST_F(TaixiuHistoryTest, ChartLinesFollowTheStepTable) {
    struct Case {
        int step;
        float angle, dx, dy;
    };
    // Sums of three dice run from 3 to 18, so steps lie between -15 and 15. Beyond that, as with
    // 16 and -40, the values of step 0 are used: angle 90, offsets 10 and 4.
    for (const Case& c : {Case{0, 90, 10, 4}, Case{1, 77, 9, 4}, Case{-1, 106, 12, 4}, Case{15, 13, 5, 1},
                          Case{-15, 167, 15, 1}, Case{16, 90, 10, 4}, Case{-40, 90, 10, 4}}) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(ZQTaixiuHistoryView::updateLineRotateGroupView2(c.step), c.angle);
        EXPECT_EQ(ZQTaixiuHistoryView::updateLineXGroupView2(c.step), c.dx);
        EXPECT_EQ(ZQTaixiuHistoryView::updateLineYGroupView2(c.step), c.dy);
    }
}

// The third page asks for the bets of past rounds on its first visit; a refused answer leaves the
// page shown before and asks again on the next visit.
TEST_F(TaixiuHistoryTest, TheBetsOfARoundPageAsksOnceItsAnswerCameAndShowsRoundByRound) {
    ZQTaixiuHistoryView* view = open({"1_2_3"});
    ASSERT_NE(view, nullptr);
    view->nextViewPressed();
    view->nextViewPressed();
    ASSERT_EQ(sent("taixiu_bet_history").size(), 1u);
    EXPECT_EQ(lastParams("taixiu_bet_history"), json({{"currency_type", "money"}}));
    // The refusal is reported once and page 2 is not built. The view has still moved on to the
    // third position, so the next button is hidden although the charts remain on show.
    answerLast("taixiu_bet_history", json(), {{"message", "err:server_busy"}});
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(view->getPageView(2), nullptr);
    EXPECT_TRUE(view->getPageView(1)->isVisible());
    EXPECT_FALSE(view->getNextViewBtn()->isVisible());
    EXPECT_TRUE(view->getPreviousViewBtn()->isVisible());

    // Going back and forward again is what counts as a new visit; with no page built yet, it sends
    // a second request.
    view->previousViewPressed();
    view->nextViewPressed();
    ASSERT_EQ(sent("taixiu_bet_history").size(), 2u);
    // Ids are matched as numbers, so the key "0042" finds player 42. Player 99 has no username and
    // 7 is not listed here, so neither gets a row in the tables below.
    const json players = {{{"id", 42}, {"username", "an"}}, {{"id", 100}, {"username", "binh"}}, {{"id", 99}}};
    answerLast("taixiu_bet_history",
               {{"results", {roundOf(30, "1_2_3", players, {{{"0042", {{"tai", 5000}, {"xiu", 2000}}}, {"100", {{"tai", 70}}},
                                                              {"99", {{"xiu", 10}}}, {"7", {{"tai", 1}}}}}),
                             roundOf(29, "6_x", players, json::array()), roundOf(28, "6_6_5", players, json::array())}}});
    ASSERT_NE(view->getPageView(2), nullptr);
    EXPECT_TRUE(view->getPageView(2)->isVisible());
    EXPECT_FALSE(view->getPageView(1)->isVisible());
    EXPECT_EQ(view->getRoundLbl()->getString(), "Phiên #30");
    EXPECT_EQ(view->getTotalLbl()->getString(), "6");
    // The sprite index counts from 0 while the picture is named by its face: the third die of
    // "1_2_3" shows 3.
    EXPECT_EQ(view->getDiceSprite(2)->getName(), "taixiu/tai_xiu_dice_3.png");
    EXPECT_TRUE(view->getPreviousBetBtn()->isVisible());
    // The first round of the answer is shown first, so there is nothing newer to go to, and
    // previous walks down the list from 30 to 28.
    EXPECT_FALSE(view->getNextBetBtn()->isVisible());
    testsupport::nextFrame();
    EXPECT_EQ(rowsOf(view->getTaiBetView()), (std::vector<std::string>{"an 5.000", "binh 70"}));
    EXPECT_EQ(rowsOf(view->getXiuBetView()), (std::vector<std::string>{"an 2.000"}));

    view->groupView3PrevBetPressed();
    EXPECT_EQ(view->getRoundLbl()->getString(), "Phiên #29");
    EXPECT_FALSE(view->getDiceSprite(0)->isVisible()) << "a roll of two faces shows no dice";
    EXPECT_FALSE(view->getTotalLbl()->isVisible());
    testsupport::nextFrame();
    EXPECT_EQ(rowsOf(view->getTaiBetView()), (std::vector<std::string>{ZQTaixiuHistoryBetView::kEmptyText}));
    view->groupView3PrevBetPressed();
    EXPECT_EQ(view->getRoundLbl()->getString(), "Phiên #28");
    EXPECT_FALSE(view->getPreviousBetBtn()->isVisible());
    EXPECT_TRUE(view->getNextBetBtn()->isVisible());
    // Pressed at the end of the list, the handler has to stay on round 28 by itself, since a
    // direct call is not held back by the hidden button.
    view->groupView3PrevBetPressed();
    EXPECT_EQ(view->getRoundLbl()->getString(), "Phiên #28");

    view->previousViewPressed();
    view->nextViewPressed();
    EXPECT_EQ(sent("taixiu_bet_history").size(), 2u) << "built once";
}

TEST_F(TaixiuHistoryTest, AnAnswerWithoutRoundsShowsEmptyTables) {
    ZQTaixiuHistoryView* view = open({"1_2_3"});
    ASSERT_NE(view, nullptr);
    view->nextViewPressed();
    view->nextViewPressed();
    // An empty list is an answer, not a refusal: the page is built with both round buttons hidden,
    // no round title and the first dice picture in place.
    answerLast("taixiu_bet_history", {{"results", json::array()}});
    testsupport::nextFrame();
    EXPECT_FALSE(view->getPreviousBetBtn()->isVisible());
    EXPECT_FALSE(view->getNextBetBtn()->isVisible());
    EXPECT_EQ(view->getRoundLbl()->getString(), "");
    EXPECT_EQ(view->getDiceSprite(0)->getName(), "taixiu/tai_xiu_dice_1.png");
    EXPECT_EQ(rowsOf(view->getTaiBetView()), (std::vector<std::string>{ZQTaixiuHistoryBetView::kEmptyText}));
    EXPECT_EQ(rowsOf(view->getXiuBetView()), (std::vector<std::string>{ZQTaixiuHistoryBetView::kEmptyText}));
}

TEST_F(TaixiuHistoryTest, AWrappedNameMakesItsRowTaller) {
    const float plain = ZQTaixiuHistoryCell::heightOfCell({{"username", "an"}});
    EXPECT_FLOAT_EQ(plain, ZQViewUtils::sizeForYSize(58));
    const json wrapped = {{"username", "nguyen van an tu sai gon den ha noi"}};
    // Width, font and size must match what the cell itself uses to measure the name, or the
    // expected height would be worked out from a different wrapping.
    const float text = ZQUtils::heightOfText(wrapped["username"], ZQViewUtils::sizeForXSize(150),
                                             ZQTaixiuHistoryCell::kFont, ZQViewUtils::sizeForMinScale(30));
    // Makes sure that the name really wraps. The plain height of 58 is 20 plus 38 for the text, so
    // a shorter text would not make the row grow.
    ASSERT_GT(text, ZQViewUtils::sizeForYSize(38));
    EXPECT_FLOAT_EQ(ZQTaixiuHistoryCell::heightOfCell(wrapped), ZQViewUtils::sizeForYSize(20) + text);

    ZQTaixiuHistoryCell* row = ZQTaixiuHistoryCell::create(engine::Size(500, 60));
    // The two sides mirror each other: at x 55 stands the name for tai and the bet for xiu. The
    // same row is used for both, so updateView must move the labels again when the code changes.
    for (const char* code : {"tai", "xiu"}) {
        row->updateView({{"username", "an"}, {"bet", 1234567}, {"code", code}});
        YWLabel* left = std::string(code) == "tai" ? row->getNameLbl() : row->getBetLbl();
        EXPECT_FLOAT_EQ(left->getPositionX(), ZQViewUtils::sizeForXSize(55)) << code;
        EXPECT_EQ(row->getBetLbl()->getString(), "1.234.567");
    }
}
