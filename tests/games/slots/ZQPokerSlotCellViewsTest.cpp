/*
 * Builds single cells, bet lines and a multiplier badge and compares their pictures, positions,
 * opacity and visibility with expected values. A cell takes its symbol from updateView and its
 * highlight from a start and stop pair, while a bet line is fixed by its name at creation and then
 * goes through prepareLine, showPreparedLine and hideLine. Animated values are read after
 * testsupport::advance, so each such check belongs to the time already spent in its test.
 */
#include "games/slots/SlotViewFixture.h"

#include "games/slots/ZQPokerSlotBetLineView.h"
#include "games/slots/ZQPokerSlotMultipleView.h"
#include "games/slots/ZQPokerSlotSquareSlotView.h"
#include "kit/YWLabel.h"
#include "table/ZQRectParticleRunView.h"
#include "kit/YWSprite.h"
#include "support/NodeQueries.h"
#include "util/ZQUtils.h"

namespace {

using CellViewsTest = SlotViewTest;

TEST_F(CellViewsTest, ACellShowsItsSkinsPictureAndPlaceholderForUnknownCodes) {
    struct Case {
        const char* card;
        bool scatter;
        const char* gameCode;
        const char* picture;
        bool remote;
        bool badge;
    };
    // In "s 10" the space becomes an underscore, and an empty game code leads to the poker_slot
    // folder, which gives card/s_10.png. The "-3" of "panda-3" and the "-5" of "queen_1-5" are
    // dropped. Codes containing "../" fall back to the gray picture under each game code tried
    // here.
    const Case cases[] = {
        {"s 10", true, "", "icon/poker_slot/card/s_10.png", true, true},
        {"joker", false, "poker_slot", "icon/poker_slot/card/joker.png", true, false},
        {"panda-3", true, "queen_slot", "icon/queen_slot/panda.png", false, false},
        {"queen_1-5", true, "mntq_slot", "icon/mntq_slot/queen_1.png", true, false},
        {"../../x y", true, "", "icon/gray_default.png", false, true},
        {"../panda-1", false, "queen_slot", "icon/gray_default.png", false, false},
        {"mntq/../a", false, "mntq_slot", "icon/gray_default.png", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        ZQPokerSlotSquareSlotView* cell = ZQPokerSlotSquareSlotView::create();
        scene->addChild(cell);
        cell->updateView(c.card, c.scatter, c.gameCode);
        EXPECT_EQ(cell->getSymbolPicture()->getName(), c.picture);
        // A remote picture needs a URL containing the expected path; for the other cases an empty
        // URL or one naming something else passes.
        const std::string& url = cell->getSymbolPicture()->getImageUrl();
        EXPECT_EQ(!url.empty() && url.find(c.picture) != std::string::npos, c.remote) << url;
        // The scatter flag alone is not enough: "panda-3" and "queen_1-5" pass true and still show
        // no badge under their game codes.
        EXPECT_EQ(cell->getScatterBadge()->isVisible(), c.badge);
    }
}

TEST_F(CellViewsTest, TheBadgeHangsBelowTheCellAndKeepsItsOpacityWhenTheCellDims) {
    ZQPokerSlotSquareSlotView* cell = ZQPokerSlotSquareSlotView::create();
    scene->addChild(cell);
    cell->updateView("s 10", true);
    EXPECT_FLOAT_EQ(ZQUtils::getY(cell->getScatterBadge()), -10);
    EXPECT_FLOAT_EQ(ZQUtils::getXCenter(cell->getScatterBadge()), 135 / 2.f);
    cell->setOpacity(127);
    EXPECT_EQ(cell->getSymbolPicture()->getOpacity(), 127);
    // The displayed opacity includes what a parent passes down, so this catches dimming inherited
    // from the cell.
    EXPECT_EQ(cell->getScatterBadge()->getDisplayedOpacity(), 255);
}

TEST_F(CellViewsTest, TheWinHighlightPulsesOnceASecondAndStopsBackToRest) {
    ZQPokerSlotSquareSlotView* cell = ZQPokerSlotSquareSlotView::create();
    scene->addChild(cell);
    // Starting dimmed gives the 255 checked at the end something to restore.
    cell->setOpacity(127);
    cell->displayWinAnimation();
    ASSERT_NE(cell->getRectRunner(), nullptr);
    EXPECT_TRUE(cell->getRectRunner()->getIsRunning());
    testsupport::advance(0.2);
    EXPECT_NEAR(cell->getSymbolHolder()->getScale(), 1.1f, 0.01f);
    testsupport::advance(0.8);
    EXPECT_NEAR(cell->getSymbolHolder()->getScale(), 1.f, 0.01f);
    testsupport::advance(0.3);
    // The stop comes at 1.3 s, inside the second pulse, not at the rest point checked at 1.0 s.
    cell->stopWinAnimation();
    EXPECT_EQ(cell->getRectRunner(), nullptr);
    EXPECT_FLOAT_EQ(cell->getSymbolHolder()->getScale(), 1.f);
    EXPECT_EQ(cell->getOpacity(), 255);
    EXPECT_EQ(cell->getWinParticles(), nullptr) << "the package ships no particle file";
}

TEST_F(CellViewsTest, BetLinesKnowTheirRowsPicturesAndBoxes) {
    struct Case {
        const char* name;
        std::vector<int> rows;
        float lineY, boxY;
        const char* box;
    };
    // Each rows entry is the row of one column from left to right, 0 being the top. betline20 with
    // {0, 1, 1, 1, 2} runs from the top left through the middle to the bottom right. betline1 and
    // betline6 share a box picture and height but have their own line pictures.
    const Case cases[] = {
        {"betline1", {1, 1, 1, 1, 1}, 207, 190, "icon/poker_slot/betline1_box.png"},
        {"betline6", {0, 1, 1, 1, 1}, 263, 190, "icon/poker_slot/betline1_box.png"},
        {"betline16", {2, 2, 0, 2, 2}, 112, 20, "icon/poker_slot/betline3_box.png"},
        {"betline20", {0, 1, 1, 1, 2}, 88, 85, "icon/poker_slot/betline5_box.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZQPokerSlotBetLineView* line = ZQPokerSlotBetLineView::create(c.name);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getReelIndexes(), c.rows);
        EXPECT_FLOAT_EQ(ZQUtils::getY(line->getLinePicture()), c.lineY);
        EXPECT_EQ(line->getLinePicture()->getName(), std::string("icon/poker_slot/") + c.name + "_line.png");
        EXPECT_FLOAT_EQ(ZQUtils::getY(line->getBox()), c.boxY);
        EXPECT_FLOAT_EQ(ZQUtils::getX(line->getBox()), 786);
        YWSprite* boxPicture = testsupport::findFirst<YWSprite>(line->getBox());
        ASSERT_NE(boxPicture, nullptr);
        EXPECT_EQ(boxPicture->getName(), c.box);
    }
    // Names just outside 1 to 20 give null, so a caller must check the result before using it.
    EXPECT_EQ(ZQPokerSlotBetLineView::create("betline21"), nullptr);
    EXPECT_EQ(ZQPokerSlotBetLineView::create("betline0"), nullptr);
}

TEST_F(CellViewsTest, APreparedLineWithoutHandShowsNeitherLineNorBox) {
    ZQPokerSlotBetLineView* line = ZQPokerSlotBetLineView::create("betline3");
    line->showPreparedLine();
    EXPECT_FALSE(line->isVisible()) << "not prepared yet";
    // An empty hand still counts as prepared: the view turns visible while its two parts stay
    // hidden.
    line->prepareLine("", false);
    line->showPreparedLine();
    EXPECT_TRUE(line->isVisible());
    EXPECT_FALSE(line->getLinePicture()->isVisible());
    EXPECT_FALSE(line->getBox()->isVisible());
    line->prepareLine("four_of_a_kind", true);
    EXPECT_EQ(line->getHandTypeLbl()->getString(), "TỨ QUÝ JOKER");
    // prepareLine alone brings the box back, without a second showPreparedLine.
    EXPECT_TRUE(line->getBox()->isVisible());
    line->hideLine();
    EXPECT_FALSE(line->isVisible());
    // Hiding keeps the prepared state, so visibility and preparation must be treated as separate.
    EXPECT_TRUE(line->getIsPrepared());
}

TEST_F(CellViewsTest, TheMultiplierBadgeNamesTheMultiple) {
    ZQPokerSlotMultipleView* badge = ZQPokerSlotMultipleView::create();
    badge->updateView(3);
    EXPECT_EQ(badge->getLabel()->getString(), "THẮNG x3");
    EXPECT_NEAR(ZQUtils::getXCenter(badge->getLabel()), badge->getContentSize().width / 2, 0.5f);
}

}  // namespace
