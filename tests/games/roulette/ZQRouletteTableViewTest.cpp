/*
 * Checks the betting table view: where its cells lie, which bet a dragged square selects, where
 * chips are placed, and how they fly in, change, get paid and leave. Each setData call is compared
 * with the chips already shown, so the tests call it repeatedly and look at what stays, appears or
 * goes. A chip that is leaving drops out of its colour's list at once but remains a child of the
 * table until its flight ends. For this reason many cases check both the list and a search through
 * all children, and step the time between them. Positions are worked out from a grid of cells 50
 * wide, 52 apart.
 */
#include "RouletteViewFixture.h"

#include "games/roulette/ZQRouletteChipView.h"
#include "games/roulette/ZQRouletteNumberView.h"
#include "games/roulette/ZQRouletteScaleImageView.h"
#include "games/roulette/ZQRouletteTableView.h"
#include "games/roulette/ZQRouletteTextView.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"

#include "support/FrameStepping.h"

namespace {

using Color = ZQRouletteChipColor;
using Field = ZQRouletteBettingTable::Field;
using engine::Rect;
using engine::Vec2;

// On a table 730 units wide the grid's left margin is 2: column c begins at 2 + 52 c, row r at 52 r.
class RouletteTableTest : public RouletteViewTest {
protected:
    void SetUp() override {
        RouletteViewTest::SetUp();
        table = ZQRouletteTableView::create({730, 310}, 1000, game);
        ASSERT_NE(table, nullptr);
        stage->addChild(table);
    }

    // Built around its centre, because the selection looks at the centre as well as at what the
    // square touches.
    static Rect pickSquare(float x, float y) { return Rect(x - 20, y - 20, 40, 40); }

    static Vec2 chipCentre(ZQRouletteChipView* chip) { return ZQUtils::getCenter(chip); }

    ZQRouletteTableView* table = nullptr;
};

}  // namespace

TEST_F(RouletteTableTest, TheGridIsCentredAcrossAndStandsOnTheBottomEdge) {
    // Three cells and the two gaps between them make the height of 154, starting in row 2.
    EXPECT_EQ(ZQUtils::getRect(table->getZeroCell()), Rect(2, 104, 50, 154));
    EXPECT_EQ(ZQUtils::getRect(table->getNumberCell(1)), Rect(54, 104, 50, 50));
    EXPECT_EQ(ZQUtils::getRect(table->getNumberCell(2)), Rect(54, 156, 50, 50));
    // 36 is in column 12 and row 4: 2 + 52 * 12 = 626 and 52 * 4 = 208.
    EXPECT_EQ(ZQUtils::getRect(table->getNumberCell(36)), Rect(626, 208, 50, 50));
    EXPECT_EQ(ZQUtils::getRect(table->getField(Field::ThirdColumn)), Rect(678, 208, 50, 50));
    EXPECT_EQ(ZQUtils::getMaxX(table->getField(Field::ThirdColumn)), 728);
    // A field over several columns includes their gaps: six columns give 6 * 52 - 2 = 310, three
    // give 154 and four give 206.
    EXPECT_EQ(ZQUtils::getRect(table->getField(Field::Low)), Rect(54, 260, 310, 50));
    EXPECT_EQ(ZQUtils::getRect(table->getField(Field::Even)), Rect(54, 0, 154, 50));
    EXPECT_EQ(ZQUtils::getRect(table->getField(Field::ThirdDozen)), Rect(470, 52, 206, 50));
    // Zero has a cell of its own, so asking for number 0 gives null, just like a number beyond 36.
    EXPECT_EQ(table->getNumberCell(0), nullptr);
    EXPECT_EQ(table->getNumberCell(37), nullptr);
    for (int n = 1; n <= 36; ++n) {
        ZQRouletteNumberView* cell = table->getNumberCell(n);
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->getIsHighlight());
        EXPECT_EQ(cell->getCaptionLbl()->getString(), std::to_string(n));
        // A colour of 0 in the map means black.
        const bool red = ZQRouletteLogic::colorForNumberMap().at(n) != 0;
        EXPECT_EQ(cell->getPlate()->getFileName(), red ? "icon/solid_red_rect.png" : "icon/solid_black_rect.png");
    }
    // Listed in the order of the Field values, since the loop casts the index to a field.
    const std::vector<std::string> texts = {"1 - 18", "19 - 36", "1 - 12", "13 - 24", "25 - 36", "CHẴN",
                                            "ĐỎ",     "ĐEN",     "LẺ",     "1ST",     "2ND",     "3RD"};
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(table->getField(static_cast<Field>(i))->getCaptionLbl()->getString(), texts[i]);
    }

    ZQRouletteTableView* narrow = ZQRouletteTableView::create({700, 400}, 1000, game);
    // The grid is 14 * 52 - 2 = 726 wide, so on 700 units the margin is (700 - 726) / 2 = -13.
    EXPECT_EQ(ZQUtils::getRect(narrow->getZeroCell()), Rect(-13, 104, 50, 154)) << "overhangs both sides alike";
    EXPECT_EQ(ZQUtils::getY(narrow->getField(Field::Low)), 260) << "free space stays above the halves";
}

TEST_F(RouletteTableTest, ARectangleSelectsTheNumbersOfABet) {
    struct Case { const char* name; float x, y; std::set<std::string> expected; };
    const std::set<std::string> red = redNumbers();
    const std::set<std::string> black = blackNumbers();
    // On the outer fields the centre decides, with edges included: red ends at 364, black begins
    // at 366, and 365 is in the gap and selects nothing. Number cells are chosen by what the 40
    // unit square touches. Above the dozens a touched number wins: with its centre at 84 the
    // square reaches 104, the lower edge of 4, and selects 4 to 6, while at 83.9 it falls short
    // and the dozen is taken. In the low half the centre wins even though the square touches 18.
    const Case cases[] = {
        {"centre on red, square over the dozens and black", 350, 40, red},
        {"centre on red's right edge", 364, 25, red},
        {"centre in the gap between red and black", 365, 25, {}},
        {"centre on black's left edge", 366, 25, black},
        {"centre in the first column", 703, 129, numbers(1, 34, 3)},
        {"centre in the low half", 200, 290, numbers(1, 18)},
        {"line between 4 and the dozens", 131, 103, numbers(4, 6)},
        {"dozens square whose top edge touches 4", 131, 84, numbers(4, 6)},
        {"dozens square just below 4", 131, 83.9f, numbers(1, 12)},
        {"corner of 4, 7 and the dozens", 157, 103, numbers(4, 9)},
        {"corner of the zero, 1 and the dozens", 53, 103, {"0", "1", "2", "3"}},
        {"only on the second dozen", 365, 77, numbers(13, 24)},
        {"corner of 1, 2, 4 and 5", 105, 155, {"1", "2", "4", "5"}},
        {"zero, 1 and 2", 53, 155, {"0", "1", "2"}},
        {"on 17 alone", 339, 181, {"17"}},
        {"centre in the low half, the square touching 18", 339, 278, numbers(1, 18)},
        {"split 17 and 20 touching at their gap", 365, 181, {"17", "20"}},
        {"nothing", 900, 600, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(table->getHighlightNumbersFromRect(pickSquare(c.x, c.y)), c.expected);
    }
}

TEST_F(RouletteTableTest, AHighlightLightsTheSelectedNumbersOnly) {
    table->setPosition(100, 50);
    // The table is moved to (100, 50) and the rectangle is given in the stage's coordinates, so it
    // has to be converted before the cells are compared.
    table->highlightByRect(pickSquare(100 + 105, 50 + 155));
    EXPECT_EQ(table->getHighlightNumbers(), (std::set<std::string>{"1", "2", "4", "5"}));
    for (int n = 1; n <= 36; ++n) {
        EXPECT_EQ(table->getNumberCell(n)->getIsHighlight(), n == 1 || n == 2 || n == 4 || n == 5) << n;
    }
    table->highlightByRect(pickSquare(100 + 53, 50 + 155));
    EXPECT_TRUE(table->getZeroCell()->getIsHighlight());
    EXPECT_FALSE(table->getNumberCell(4)->getIsHighlight());
    // The centre of the red field selects 18 numbers and lights their cells, not the field. Zero
    // goes dark because each call replaces the earlier selection.
    table->highlightByRect(pickSquare(100 + 287, 50 + 25));
    EXPECT_FALSE(table->getField(Field::Red)->getIsHighlight()) << "the betting table lights numbers only";
    EXPECT_TRUE(table->getNumberCell(1)->getIsHighlight());
    EXPECT_FALSE(table->getZeroCell()->getIsHighlight());

    // Switching the lights off and forgetting the numbers are two steps: the numbers are still
    // there after the reset and go only when the chip's move ends.
    table->resetAllHighlight();
    for (int n = 1; n <= 36; ++n) EXPECT_FALSE(table->getNumberCell(n)->getIsHighlight());
    EXPECT_EQ(table->getHighlightNumbers().size(), 18u) << "a reset keeps the numbers";
    table->handleChipEndMoving();
    EXPECT_TRUE(table->getHighlightNumbers().empty());
    table->highlightByRect(pickSquare(1000, 1000));
    EXPECT_TRUE(table->getHighlightNumbers().empty());
}

TEST_F(RouletteTableTest, EveryBetHasItsChipPlace) {
    struct Case { std::set<std::string> numbers; Vec2 point; };
    const std::set<std::string> red = redNumbers();
    const std::set<std::string> black = blackNumbers();
    // A chip on a line lies on the edge of the lowest cell, not in the middle of the gap: 17 ends
    // at 314 + 50 = 364, so the pair 17 and 20 is at x 364 and not 365. Rows of three and six sit
    // on the lower edge of the numbers, at 104, and fields at their centres. A set that is no bet,
    // or holds an unknown number, gives (0, 0).
    const Case cases[] = {
        {{"0"}, {27, 181}},
        {{"17"}, {339, 181}},
        {{"17", "20"}, {364, 181}},
        {{"16", "17"}, {339, 154}},
        {{"0", "2"}, {52, 181}},
        {{"0", "1", "2"}, {52, 154}},
        {numbers(1, 3), {79, 104}},
        {{"0", "1", "2", "3"}, {54, 104}},
        {{"1", "2", "4", "5"}, {104, 154}},
        {numbers(1, 6), {104, 104}},
        {numbers(1, 12), {157, 77}},
        {numbers(13, 24), {365, 77}},
        {numbers(25, 36), {573, 77}},
        {numbers(1, 34, 3), {703, 129}},
        {numbers(2, 35, 3), {703, 181}},
        {numbers(3, 36, 3), {703, 233}},
        {numbers(1, 18), {209, 285}},
        {numbers(19, 36), {521, 285}},
        {red, {287, 25}},
        {black, {443, 25}},
        {numbers(1, 35, 2), {599, 25}},
        {numbers(2, 36, 2), {131, 25}},
        {numbers(1, 5), {0, 0}},
        {{"37"}, {0, 0}},
        {{"00"}, {0, 0}},
        {{}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ZQRouletteLogic::getHighlightNumbersCode(c.numbers));
        const Vec2 point = table->getCenterForChip(c.numbers);
        EXPECT_FLOAT_EQ(point.x, c.point.x);
        EXPECT_FLOAT_EQ(point.y, c.point.y);
    }
}

TEST_F(RouletteTableTest, ChipsOfEveryColourStackOnABetAndTheOwnOneIsCentred) {
    engine::Vector<ZQRouletteChipData*> players;
    for (int color = 0; color <= 8; ++color) {
        // Nine players bet on the same number, and only the one with colour 1 is marked as the
        // signed-in player.
        players.pushBack(chips(static_cast<Color>(color), {{1000, "17"}}, color == 1).get());
    }
    // 9 is past the last colour; its data must be passed over without a chip or a crash.
    players.pushBack(chips(static_cast<Color>(9), {{1000, "17"}}).get());
    table->setData(players);
    testsupport::advance(0.6);
    // Colours in stacking order 0, 8, 7, ..., 1 lie 4, 3.5, 3, ... 0 up and right of the cell's centre.
    const std::pair<int, float> offsets[] = {{0, 4}, {8, 3.5f}, {7, 3}, {6, 2.5f}, {5, 2},
                                            {4, 1.5f}, {3, 1}, {2, 0.5f}, {1, 0}};
    for (const auto& [color, offset] : offsets) {
        SCOPED_TRACE(color);
        const engine::Vector<ZQRouletteChipView*>& placed = table->getChips(static_cast<Color>(color));
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed.at(0)->getContentSize(), engine::Size(30, 30));
        EXPECT_FLOAT_EQ(chipCentre(placed.at(0)).x, 339 + offset);
        EXPECT_FLOAT_EQ(chipCentre(placed.at(0)).y, 181 + offset);
        EXPECT_EQ(placed.at(0)->getPicture()->getOpacity(), 255);
        EXPECT_EQ(placed.at(0)->getIsForCurrentPlayer(), color == 1);
    }
    EXPECT_EQ(table->getChips(Color::Blue).at(0)->getAmountLbl()->getString(), "1K");
    // Only the signed-in player's chip carries an amount; others have no label at all.
    EXPECT_EQ(table->getChips(Color::Green).at(0)->getAmountLbl(), nullptr);
    EXPECT_EQ(testsupport::findAll<ZQRouletteChipView>(table).size(), 9u) << "colour 9 is no chip colour";
}

TEST_F(RouletteTableTest, ChipsFlyInFromTheirHomeAndLeaveForItWhenTheBetGoes) {
    // Set before the data arrives, because a new chip starts its flight from its colour's home.
    table->chipHomePositions[Color::Green] = Vec2(600, 400);
    engine::Vector<ZQRouletteChipData*> players;
    players.pushBack(chips(Color::Green, {{500, "red"}, {500, "0;1;2"}}).get());
    table->setData(players);
    ZQRouletteChipView* red = table->getChips(Color::Green).at(0);
    EXPECT_EQ(red->getPosition(), Vec2(600, 400));
    // Invisible at the start; it is fully opaque when it lands half a second later.
    EXPECT_EQ(red->getPicture()->getOpacity(), 0);
    testsupport::advance(0.5);
    // 287 is the centre of the red field, and 0.5 is the stacking offset of green.
    EXPECT_FLOAT_EQ(chipCentre(red).x, 287 + 0.5f);
    EXPECT_EQ(red->getPicture()->getOpacity(), 255);

    players.clear();
    players.pushBack(chips(Color::Green, {{500, "red"}}).get());
    table->setData(players);
    ASSERT_EQ(table->getChips(Color::Green).size(), 1u);
    // The dropped bet has left the colour's list but is still flying, so it is found among the
    // children. The reference keeps it alive for the check after it is removed.
    const engine::RefPtr<ZQRouletteChipView> trio = testsupport::findAll<ZQRouletteChipView>(table).back();
    EXPECT_EQ(trio->numbers, (std::set<std::string>{"0", "1", "2"}));
    testsupport::advance(0.5);
    EXPECT_EQ(trio->getParent(), nullptr) << "gone home";
    EXPECT_EQ(testsupport::findAll<ZQRouletteChipView>(table).size(), 1u);

    table->setData({});
    testsupport::advance(0.5);
    EXPECT_TRUE(testsupport::findAll<ZQRouletteChipView>(table).empty());
    // With no data at all the colour's remembered chip data goes too, not just the chips.
    EXPECT_EQ(table->getShownChipData(Color::Green), nullptr);
}

TEST_F(RouletteTableTest, TwoChipsOnOneBetStayTwoChipsFromUpdateToUpdate) {
    engine::Vector<ZQRouletteChipData*> players;
    // Two equal stakes on one number are two bets. Matching them by number and amount alone,
    // without counting, would merge them or add one more with every update.
    players.pushBack(chips(Color::Blue, {{1000, "17"}, {1000, "17"}, {5000, "17"}}, true).get());
    players.pushBack(chips(Color::Green, {{500, "red"}, {500, "red"}}).get());
    for (int update = 0; update < 3; ++update) {
        SCOPED_TRACE(update);
        table->setData(players);
        EXPECT_EQ(table->getChips(Color::Blue).size(), 3u);
        EXPECT_EQ(table->getChips(Color::Green).size(), 2u);
    }
    testsupport::advance(0.5);
    EXPECT_EQ(testsupport::findAll<ZQRouletteChipView>(table).size(), 5u);

    players.clear();
    // One of the two equal blue bets goes and a third equal green one comes, so exactly one chip
    // leaves and one is added.
    players.pushBack(chips(Color::Blue, {{1000, "17"}, {5000, "17"}}, true).get());
    players.pushBack(chips(Color::Green, {{500, "red"}, {500, "red"}, {500, "red"}}).get());
    table->setData(players);
    testsupport::advance(0.5);
    EXPECT_EQ(table->getChips(Color::Blue).size(), 2u);
    EXPECT_EQ(table->getChips(Color::Green).size(), 3u);
    EXPECT_EQ(testsupport::findAll<ZQRouletteChipView>(table).size(), 5u);
}

TEST_F(RouletteTableTest, ARaisedOwnBetChangesTheAmountOrMergesOnceWhenAsked) {
    table->chipHomePositions[Color::Blue] = Vec2(20, 300);
    engine::Vector<ZQRouletteChipData*> players;
    players.pushBack(chips(Color::Blue, {{1000, "17"}}, true).get());
    table->setData(players);
    ZQRouletteChipView* own = table->getChips(Color::Blue).at(0);
    // The chip is 30 wide and placed by its corner: the centre of 17 at (339, 181) less 15 each
    // way. The home set above is not used here.
    EXPECT_EQ(own->getPosition(), Vec2(324, 166)) << "no repeat asked: the own chip is placed at once";

    players.clear();
    players.pushBack(chips(Color::Blue, {{5000, "17"}}, true).get());
    table->setData(players);
    // The same chip takes the new amount, since its numbers have not changed and no animation was
    // asked for.
    EXPECT_EQ(own->getAmountLbl()->getString(), "5K");
    EXPECT_EQ(testsupport::findAll<ZQRouletteChipView>(table).size(), 1u);

    table->animateOwnChipsOnce = true;
    players.clear();
    // The stake on 17 rises from 5,000 to 15,000 and a new bet on red comes along, so one update
    // covers both a changed and a new own bet.
    players.pushBack(chips(Color::Blue, {{15000, "17"}, {1000, "red"}}, true).get());
    table->setData(players);
    // The update uses up the flag, so a later one will not animate unless it is set again.
    EXPECT_FALSE(table->animateOwnChipsOnce);
    const std::vector<ZQRouletteChipView*> all = testsupport::findAll<ZQRouletteChipView>(table);
    ASSERT_EQ(all.size(), 3u) << "the own chip, the merging one and the new red one";
    // Held by reference because the table removes this chip when it reaches the own one.
    const engine::RefPtr<ZQRouletteChipView> merging = all[1];
    EXPECT_EQ(merging->getAmountLbl()->getString(), "10K") << "carries the difference";
    EXPECT_EQ(merging->getPosition(), Vec2(20, 300));
    ZQRouletteChipView* redBet = table->getChips(Color::Blue).at(1);
    // The new bet is on its place at once, although the changed one is still being animated.
    EXPECT_EQ(ZQUtils::getXCenter(redBet), 287) << "the flag animates the changes only";
    testsupport::advance(0.5);
    EXPECT_EQ(merging->getParent(), nullptr);
    // The chip that stayed ends with the full sum of 15,000.
    EXPECT_EQ(own->getAmountLbl()->getString(), "15K");
    EXPECT_EQ(own->getBet(), 15000);
}

TEST_F(RouletteTableTest, TheResultPaysWinnersAfterTwoSecondsAndTakesTheRestAway) {
    table->chipHomePositions[Color::Blue] = Vec2(20, 300);
    table->chipHomePositions[Color::Green] = Vec2(600, 400);
    engine::Vector<ZQRouletteChipData*> players;
    // 17 is black, so the bet on it wins while red and the trio with zero lose.
    players.pushBack(chips(Color::Blue, {{1000, "17"}, {2000, "red"}, {3000, "0;1;2"}}, true).get());
    players.pushBack(chips(Color::Green, {{500, "17"}}).get());
    table->setData(players);
    testsupport::advance(0.5);

    table->highlightNumberForDisplayResult("17");
    EXPECT_TRUE(table->getNumberCell(17)->getIsHighlight());
    table->moveChipOutForDisplayResult("17");
    // The lists are empty at once, although all four chips are still children of the table and on
    // their way.
    EXPECT_TRUE(table->getChips(Color::Blue).empty());
    EXPECT_TRUE(table->getChips(Color::Green).empty());
    // Green is laid out before blue: green 17, then the own 17, red and trio.
    std::vector<engine::RefPtr<ZQRouletteChipView>> all;
    // References are needed because each chip is checked after the table has let go of it.
    for (ZQRouletteChipView* chip : testsupport::findAll<ZQRouletteChipView>(table)) all.emplace_back(chip);
    ASSERT_EQ(all.size(), 4u);
    ZQRouletteChipView* straight = all[1].get();
    EXPECT_EQ(straight->getAmountLbl()->getString(), "36K") << "stake and 35 times it";
    // A winner shows its payout as soon as the move starts: 500 * 36 = 18,000. The losing trio
    // keeps its stake of 3,000.
    EXPECT_EQ(all[0]->getBet(), 500 * 36);
    EXPECT_EQ(all[3]->getBet(), 3000);
    testsupport::advance(0.5);
    EXPECT_EQ(all[2]->getParent(), nullptr) << "the red bet lost and left at once";
    EXPECT_EQ(all[3]->getParent(), nullptr);
    EXPECT_EQ(straight->getPosition(), Vec2(324, 166)) << "winners wait";
    // 0.5 and 1.75 make 2.25 seconds: two of waiting and half of the flight. The home at (20, 300)
    // is to the left and above, so x falls and y rises.
    testsupport::advance(1.75);
    EXPECT_LT(straight->getPositionX(), 324) << "on its way home";
    EXPECT_GT(straight->getPositionY(), 166);
    testsupport::advance(0.35);
    EXPECT_EQ(straight->getParent(), nullptr);
    EXPECT_EQ(all[0]->getParent(), nullptr);

    table->resetAllHighlight();
    // Drops the remembered chip data. Afterwards the very same players are laid out as new instead
    // of being taken as unchanged.
    table->cleanupAfterGame();
    EXPECT_EQ(table->getShownChipData(Color::Blue), nullptr);
    table->setData(players);
    EXPECT_EQ(table->getChips(Color::Blue).size(), 3u) << "after the clean-up every chip is new";
}

TEST_F(RouletteTableTest, AWinOfAStakeNearTheMoneyLimitPaysTheLimit) {
    engine::Vector<ZQRouletteChipData*> players;
    // 36 times this stake would be 3.6 times the largest 64-bit value, so the multiplication has
    // to stop at the limit instead of overflowing.
    players.pushBack(chips(Color::Green, {{INT64_MAX / 10, "17"}}).get());
    table->setData(players);
    testsupport::advance(0.5);
    table->moveChipOutForDisplayResult("17");
    const std::vector<ZQRouletteChipView*> all = testsupport::findAll<ZQRouletteChipView>(table);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->getBet(), INT64_MAX) << "stake and 35 times it, stopped at the limit";
}

TEST_F(RouletteTableTest, AResultNobodyCoveredSendsEveryChipToTheTopAtOnce) {
    engine::Vector<ZQRouletteChipData*> players;
    players.pushBack(chips(Color::Blue, {{1000, "17"}}, true).get());
    players.pushBack(chips(Color::Yellow, {{500, "odd"}}).get());
    table->setData(players);
    testsupport::advance(0.5);
    // Lights a valid number first, so that the unknown ones below must also switch it off.
    table->highlightNumberForDisplayResult("2");
    EXPECT_TRUE(table->getNumberCell(2)->getIsHighlight());
    // The whole text has to be a number on the wheel: "2x" must not pass as 2.
    for (const char* unknown : {"99", "00", "", "2x"}) {
        SCOPED_TRACE(unknown);
        table->highlightNumberForDisplayResult(unknown);
        for (int n = 1; n <= 36; ++n) EXPECT_FALSE(table->getNumberCell(n)->getIsHighlight()) << n;
        EXPECT_FALSE(table->getZeroCell()->getIsHighlight());
    }
    table->highlightNumberForDisplayResult("0");
    EXPECT_TRUE(table->getZeroCell()->getIsHighlight());

    // No bet covers 99, so all chips lose and leave without the two seconds that winners wait.
    table->moveChipOutForDisplayResult("99");
    // The corner of a chip whose centre is in the middle of the 730 wide table and 31 above its
    // height of 310.
    const Vec2 top(365 - 15, 341 - 15);
    std::vector<std::pair<engine::RefPtr<ZQRouletteChipView>, float>> flights;
    for (ZQRouletteChipView* chip : testsupport::findAll<ZQRouletteChipView>(table)) {
        // The two chips start at different distances, so each is measured against its own.
        flights.emplace_back(chip, chip->getPosition().distance(top));
    }
    ASSERT_EQ(flights.size(), 2u);
    testsupport::advance(0.25);
    for (const auto& [chip, before] : flights) {
        // After 0.25 of the 0.5 seconds an even flight has covered half of the way.
        EXPECT_NEAR(chip->getPosition().distance(top), before / 2, 1) << "half way to the top";
    }
    testsupport::advance(0.3);
    EXPECT_TRUE(testsupport::findAll<ZQRouletteChipView>(table).empty());
}

// A chip that has flown home is the next chip of its colour, shown as a new one would be.
TEST_F(RouletteTableTest, AChipThatWentHomeIsUsedAgainAsAFreshChip) {
    table->chipHomePositions[Color::Blue] = Vec2(20, 300);
    // Makes the first chip fly in, so it has been through a fade and a move before it is used
    // again.
    table->animateOwnChipsOnce = true;
    engine::Vector<ZQRouletteChipData*> players;
    players.pushBack(chips(Color::Blue, {{100000, "17"}}, true).get());
    table->setData(players);
    const engine::RefPtr<ZQRouletteChipView> first = table->getChips(Color::Blue).at(0);
    ASSERT_NE(first->getAmountLbl(), nullptr);
    // Kept to show below that the picture for 100,000 does not stay on the chip when it returns
    // with 500.
    const std::string valuePicture = first->getPicture()->getImageUrl();
    testsupport::advance(0.5);

    table->setData({});
    // The chip can be used again only once its flight home is over and it has left the table.
    testsupport::advance(0.5);
    ASSERT_EQ(first->getParent(), nullptr) << "gone home";

    players.clear();
    players.pushBack(chips(Color::Blue, {{500, "red"}}, true).get());
    table->setData(players);
    ZQRouletteChipView* next = table->getChips(Color::Blue).at(0);
    // The same object comes back, so everything the old bet set must be replaced: numbers, amount,
    // place, opacity and picture.
    EXPECT_EQ(next, first.get());
    // 17 is not red, so a leftover from the old bet would make 19.
    EXPECT_EQ(next->numbers.size(), 18u) << "the red numbers only";
    EXPECT_EQ(next->getBet(), 500);
    EXPECT_EQ(next->getAmountLbl()->getString(), "500");
    EXPECT_EQ(ZQUtils::getXCenter(next), 287) << "on its new bet";
    EXPECT_EQ(next->getPicture()->getOpacity(), 255);
    EXPECT_NE(next->getPicture()->getImageUrl(), valuePicture) << "below every chip value: the colour's picture";
    EXPECT_EQ(testsupport::findAll<ZQRouletteChipView>(table).size(), 1u);
}
