/*
 * Runs a grid of five columns and three rows through spins and win displays and checks its
 * columns, cells, lines and finish reports. spin starts the columns, updateView delivers the
 * symbols and winning lines, and the columns then stop by themselves as ticks pass.
 * displayWinAnimation starts the line cycle after that, and a later updateView ends it. Time moves
 * only when a test advances frames, so stop times can be checked to the exact tick.
 */
#include "games/slots/SlotViewFixture.h"

#include "engine/ui/ClippingNode.h"
#include "games/slots/ZQPokerSlotBetLineView.h"
#include "games/slots/ZQPokerSlotReelsView.h"
#include "games/slots/ZQPokerSlotReelsViewDelegate.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"

#include <map>

namespace {

// Counts reports instead of keeping a flag, so a second report for the same spin fails a test that
// expects 1.
class RecordingGridDelegate : public ZQPokerSlotReelsViewDelegate {
public:
    void didFinishSpinning(ZQPokerSlotReelsView*) override { ++finished; }
    int finished = 0;
};

// Gives 15 different codes with the suit changing fastest: "s 3", "c 3", "h 3", "s 4" and so on to
// "h 7". The picture checks rely on the first landing in cellAt(0, 0) and the last in cellAt(4,
// 2).
std::vector<std::string> pokerCodes() {
    std::vector<std::string> codes;
    for (const char* value : {"3", "4", "5", "6", "7"}) {
        for (const char* suit : {"s", "c", "h"}) codes.push_back(std::string(suit) + " " + value);
    }
    return codes;
}

class ReelsViewTest : public SlotViewTest {
protected:
    void SetUp() override {
        // The base runs first because the scene used below is inherited from it.
        SlotViewTest::SetUp();
        grid = ZQPokerSlotReelsView::create();
        ASSERT_NE(grid, nullptr);
        // The grid gets the address of a fixture member, which stays alive for the whole test
        // body.
        grid->setDelegate(&delegate);
        scene->addChild(grid);
    }

    ZQPokerSlotReelView* column(int i) const { return grid->getColumns().at(static_cast<size_t>(i)); }

    // A tick is 1/30 s: two frames.
    void nextTick() { testsupport::advanceFrames(2); }

    // An empty grid acts as an answer without reels. The leading false keeps test play off; the
    // win cycle test passes true there and sees the test badge.
    void answer(const ZQSlotGrid& reels, const std::vector<json>& lines = {}) {
        grid->updateView(false, true, reels, lines, 0, 20);
    }

    ZQPokerSlotReelsView* grid = nullptr;
    RecordingGridDelegate delegate;
};

TEST_F(ReelsViewTest, ColumnsStopOneAfterAnotherWithTheBounceAndTheSceneHearsOnceAtTick104) {
    grid->spin();
    // The result arrives before the first tick, so the stop times below come from the column
    // schedule and not from waiting for an answer.
    answer(gridOf(pokerCodes()));
    // Per column: the first tick its result shows, its content heights during the bounce, the end.
    std::map<int, int> firstShown;
    std::map<int, std::vector<float>> heights;
    std::map<int, int> finishedAt;
    int toldAt = 0;
    // Running to 110 goes past the expected end at 104, which leaves room for a wrong second
    // report to show up.
    for (int tick = 1; tick <= 110; ++tick) {
        nextTick();
        // The last column ends at tick 104, so its counter is compared with the loop only up to
        // there.
        if (tick <= 104) {
            ASSERT_EQ(column(4)->getTickCount(), tick);
        }
        for (int i = 0; i < 5; ++i) {
            ZQPokerSlotReelView* reel = column(i);
            if (reel->getContentNode()->isVisible() && !firstShown.count(i)) firstShown[i] = tick;
            // Heights are stored before the finish is noted, so the finishing tick adds its own
            // height. Column 0 covers ticks 55 to 64, which gives the ten entries of the bounce.
            if (firstShown.count(i) && !finishedAt.count(i)) heights[i].push_back(reel->getContentNode()->getPositionY());
            if (firstShown.count(i) && !finishedAt.count(i) && !reel->getIsSpinning()) finishedAt[i] = tick;
        }
        if (delegate.finished && !toldAt) toldAt = tick;
    }
    // The content rises by 3 a tick from -30 to -6 and then goes straight to 0, without a stop at
    // -3.
    const std::vector<float> bounce = {-30, -27, -24, -21, -18, -15, -12, -9, -6, 0};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Columns start 10 ticks apart and bounce for 10 ticks, so column 1 shows its result at
        // 65, one tick after column 0 has ended at 64.
        EXPECT_EQ(firstShown[i], 55 + 10 * i);
        EXPECT_EQ(finishedAt[i], 64 + 10 * i);
        EXPECT_EQ(heights[i], bounce);
        EXPECT_FALSE(column(i)->getClippingNode()->isVisible());
    }
    // The report comes in the same tick in which column 4 finishes: 64 + 40 = 104.
    EXPECT_EQ(toldAt, 104);
    EXPECT_EQ(delegate.finished, 1);
    EXPECT_EQ(grid->cellAt(4, 2)->getSymbolPicture()->getName(), "icon/poker_slot/card/h_7.png");
}

TEST_F(ReelsViewTest, AResultAfterTick95StopsEveryColumnOnTheNextTick) {
    grid->spin();
    // Tick 120 is past 95, the latest scheduled stop, so every column is overdue once the answer
    // comes.
    for (int tick = 1; tick <= 120; ++tick) nextTick();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(column(i)->getClippingNode()->isVisible()) << "still spinning";
    answer(gridOf(pokerCodes()));
    nextTick();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(column(i)->getBounceCount(), 1);
    // Nine ticks after the first bounce tick make ten, the same bounce length as in a scheduled
    // stop.
    for (int tick = 0; tick < 9; ++tick) nextTick();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(column(i)->getIsSpinning());
    EXPECT_EQ(delegate.finished, 1);
}

TEST_F(ReelsViewTest, AnAnswerWithoutReelsStopsAtOnceOnTheSymbolsShown) {
    grid->updateReels(gridOf(pokerCodes()));
    grid->spin();
    for (int tick = 0; tick < 10; ++tick) nextTick();
    answer(ZQSlotGrid());
    // No tick runs between the answer and this check, so the report comes from within updateView
    // itself.
    EXPECT_EQ(delegate.finished, 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(column(i)->getIsSpinning());
        EXPECT_TRUE(column(i)->getContentNode()->isVisible());
        EXPECT_EQ(column(i)->getContentNode()->getPositionY(), 0) << "no bounce";
    }
    EXPECT_EQ(grid->cellAt(0, 0)->getSymbolPicture()->getName(), "icon/poker_slot/card/s_3.png");
    // These ticks go past the normal end at 104 and would expose a leftover stop that reports
    // again.
    for (int tick = 0; tick < 120; ++tick) nextTick();
    EXPECT_EQ(delegate.finished, 1);
}

TEST_F(ReelsViewTest, TheFillerKeepsFourCellsWithoutGapWhileSpinning) {
    grid->spin();
    for (int tick = 0; tick < 40; ++tick) {
        nextTick();
        std::vector<float> ys;
        for (ZQPokerSlotSquareSlotView* cell : column(2)->getFillerCells()) ys.push_back(cell->getPositionY());
        // Sorting by height makes neighbours comparable whatever order the cells are stored in.
        std::sort(ys.begin(), ys.end());
        for (size_t i = 1; i < ys.size(); ++i) ASSERT_FLOAT_EQ(ys[i] - ys[i - 1], 135);
        ASSERT_LE(ys.front(), 0) << "the bottom of the column is covered";
        // A cell is 135 high, so three rows take 405 and a top cell at 270 or higher reaches the
        // upper edge. With cells at -100, 35, 170 and 305 both ends are covered.
        ASSERT_GE(ys.back(), 270) << "the top of the column is covered";
    }
}

TEST_F(ReelsViewTest, TheWinCycleShowsAllLinesThenEachWinningLineAndRepeats) {
    // Beside ordinary wins the list holds a line without a hand, a name with no bet line, and a
    // highlight list shorter than five.
    const std::vector<json> lines = {winningLine("betline1", "flush"),
                                     winningLine("betline4", "straight", {true, true, false, false, false}),
                                     winningLine("betline7", ""), winningLine("betline99", "flush"),
                                     winningLine("betline20", "two_pairs", {true})};
    grid->spin();
    answer(gridOf(pokerCodes()), lines);
    for (int tick = 0; tick < 110; ++tick) nextTick();
    ASSERT_EQ(delegate.finished, 1);

    // The 10 s are four phases of 2.5 s: all lines, then betline1, betline4 and betline20. The
    // line without a hand and the unknown name get no phase.
    EXPECT_FLOAT_EQ(grid->displayWinAnimation(lines), 10.f);
    ZQPokerSlotBetLineView* first = grid->lineNamed("betline1");
    ZQPokerSlotBetLineView* fourth = grid->lineNamed("betline4");
    ZQPokerSlotBetLineView* losing = grid->lineNamed("betline7");
    testsupport::nextFrame();
    EXPECT_TRUE(first->isVisible() && fourth->isVisible() && losing->isVisible()) << "every prepared line";
    EXPECT_FALSE(losing->getLinePicture()->isVisible());
    EXPECT_FALSE(grid->lineNamed("betline2")->isVisible());
    EXPECT_EQ(grid->cellAt(0, 1)->getOpacity(), 255) << "on the middle row of betline1";
    EXPECT_EQ(grid->cellAt(2, 2)->getOpacity(), 127) << "on no highlighted cell";

    // Just past 2.5 s the cycle is in the phase of betline1; the next two advances reach about 5.1
    // s for betline4 and 10.1 s for the start of the second pass.
    testsupport::advance(2.6);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(fourth->isVisible());
    EXPECT_NE(grid->cellAt(3, 1)->getRectRunner(), nullptr);
    testsupport::advance(2.5);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(fourth->isVisible());
    EXPECT_NE(grid->cellAt(0, 0)->getRectRunner(), nullptr) << "betline4 starts on the top row";
    EXPECT_EQ(grid->cellAt(2, 2)->getOpacity(), 127) << "its third cell is not highlighted";
    testsupport::advance(5.0);
    EXPECT_TRUE(first->isVisible() && fourth->isVisible()) << "the pass starts again";

    grid->updateView(true, false, ZQSlotGrid(), {}, 0, 20);
    // Waiting longer than one phase would reveal a cycle timer that survived the update.
    testsupport::advance(3.0);
    for (ZQPokerSlotBetLineView* line : grid->getBetLines()) EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(grid->cellAt(2, 2)->getOpacity(), 255);
    EXPECT_TRUE(grid->getTestPlayBadge()->isVisible());
}

TEST_F(ReelsViewTest, ALosingSpinHasNoCycleAndLeavesEveryCellDimmed) {
    // A returned length of 0 tells the caller there is no cycle to wait for, yet the call still
    // dims the cells.
    EXPECT_FLOAT_EQ(grid->displayWinAnimation({winningLine("betline3", "")}), 0.f);
    testsupport::advance(3.0);
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 3; ++r) EXPECT_EQ(grid->cellAt(c, r)->getOpacity(), 127);
    }
    for (ZQPokerSlotBetLineView* line : grid->getBetLines()) EXPECT_FALSE(line->isVisible());
}

TEST_F(ReelsViewTest, OnlyThePokerGridShowsHandBoxesAndScatterBadges) {
    ZQPokerSlotReelsView* fruit = ZQPokerSlotReelsView::create("queen_slot");
    scene->addChild(fruit);
    for (ZQPokerSlotReelsView* view : {grid, fruit}) {
        const bool poker = view == grid;
        SCOPED_TRACE(poker ? "poker" : "fruit");
        view->spin();
        // Both grids get a hand and scatter flags, so the differences come from the game code
        // given to create. The checks follow without a tick, so they hold while the columns still
        // spin.
        view->updateView(false, true, gridOf(poker ? pokerCodes() : std::vector<std::string>(15, "panda-1"), true),
                         {winningLine("betline2", "full_house")}, 0, 20);
        EXPECT_EQ(view->lineNamed("betline2")->getBox()->isVisible(), poker);
        EXPECT_EQ(view->cellAt(1, 1)->getScatterBadge()->isVisible(), poker);
    }
    EXPECT_EQ(grid->lineNamed("betline2")->getHandTypeLbl()->getString(), "CÙ LŨ");
    EXPECT_EQ(fruit->cellAt(1, 1)->getSymbolPicture()->getName(), "icon/queen_slot/panda.png");
}

}  // namespace
