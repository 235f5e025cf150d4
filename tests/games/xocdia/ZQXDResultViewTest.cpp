/*
 * Tests the board of past rolls by putting a list of codes into the game, redrawing the board and
 * reading its cells back as text. One board is redrawn several times within a test, which shows
 * what a cell keeps from an earlier list.
 */
#include "games/common/ChipTableFixture.h"

#include "games/xocdia/ZQXDResultView.h"
#include "games/xocdia/ZQXocdiaGame.h"
#include "kit/YWLabel.h"
#include "util/ZQUtils.h"

#include <algorithm>
#include <cmath>

namespace {

class XDResultViewTest : public ChipTableFixture {
protected:
    void SetUp() override {
        ChipTableFixture::SetUp();
        game = static_cast<ZQXocdiaGame*>(tableGame("xocdia"));
        board = ZQXDResultView::create();
        lobby->addChild(board);
    }

    void show(const std::vector<std::string>& rolls) {
        game->lastRolls = rolls;
        board->updateView(game);
    }

    // "text/red" or "text/white" per shown cell in the board's order, "-" for a hidden one.
    std::vector<std::string> grid() const {
        std::vector<std::string> cells;
        for (int column = 0; column < ZQXDResultView::kColumns; ++column) {
            for (int row = 0; row < ZQXDResultView::kRows; ++row) {
                YWLabel* cell = board->getCell(column, row);
                // Red is told by its picture alone; a visible cell with another picture reads as
                // white.
                const bool red = board->getCellPicture(column, row) == "icon/xocdia_red_coin_result.png";
                cells.push_back(cell->isVisible() ? cell->getString() + (red ? "/red" : "/white") : "-");
            }
        }
        return cells;
    }

    ZQXocdiaGame* game = nullptr;
    ZQXDResultView* board = nullptr;
};

TEST_F(XDResultViewTest, ShowsTheLastRollsOldestFirstColumnByColumn) {
    show({});
    // Eight columns of four rows make the 32 entries, and entry 4 is the top of the second column.
    EXPECT_EQ(grid(), std::vector<std::string>(32, "-"));

    show({"1h3t", "1t3h", "2h2t", "4h", "4t"});
    std::vector<std::string> expected(32, "-");
    expected[0] = "1/red";
    expected[1] = "3/red";
    expected[2] = "2/white";
    expected[3] = "/white";  // four red coins: a white badge without a number
    expected[4] = "4/white";
    EXPECT_EQ(grid(), expected);

    std::vector<std::string> forty(39, "4t");
    forty.push_back("1h3t");
    // Of forty rolls the first 40 - 32 = 8 drop out, so index 8 lands in the first cell.
    forty[8] = "2h2t";
    show(forty);
    std::vector<std::string> full = grid();
    EXPECT_EQ(full.front(), "2/white") << "entry 9 is the oldest shown";
    EXPECT_EQ(full.back(), "1/red") << "the newest fills the bottom of the last column";
    EXPECT_EQ(std::count(full.begin(), full.end(), "-"), 0);

    show({"4t", "4t"});
    const std::vector<std::string> shorter = grid();
    EXPECT_EQ(std::count(shorter.begin(), shorter.end(), "-"), 30) << "a shorter list hides the others again";
}

TEST_F(XDResultViewTest, AnUnknownCodeShowsTheBadgeAsItWas) {
    show({"o"});
    EXPECT_EQ(grid()[0], "/red") << "a cell never filled: an empty red badge";
    show({"4t"});
    // The cell was filled by "4t" just before, and the unknown code leaves that number and picture
    // in place.
    show({"x"});
    EXPECT_EQ(grid()[0], "4/white");
}

TEST_F(XDResultViewTest, CellsStandOnWholePointsWhateverTheScreen) {
    // The fraction is cut at each column and not once at the end: 80, 113, 146 and so on up to
    // 311. A single cut of 80 + 7 x 33.3 would give 313.
    EXPECT_FLOAT_EQ(ZQUtils::getX(board->getCell(7, 0)), 311);
    EXPECT_FLOAT_EQ(board->getContentSize().height - ZQUtils::getMaxY(board->getCell(0, 3)), 101);
    // The board takes its lengths when it is made, so the screen changes first and a second board
    // is created.
    useScreen(2340, 1080);
    ZQXDResultView* wide = ZQXDResultView::create();
    for (int column = 0; column < ZQXDResultView::kColumns; ++column) {
        const float x = ZQUtils::getX(wide->getCell(column, 0));
        EXPECT_FLOAT_EQ(x, std::trunc(x));
    }
    // 80 x 1.6875 = 135, plus 33.3 x 1.6875, about 56.2, is cut to 191.
    EXPECT_FLOAT_EQ(ZQUtils::getX(wide->getCell(1, 0)), std::trunc(std::trunc(80 * 1.6875f) + 33.3f * 1.6875f));
}

}  // namespace
