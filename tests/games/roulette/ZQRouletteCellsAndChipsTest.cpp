/*
 * Builds single cells and single chips without a table around them and reads their parts back. A
 * cell lays a highlight node over its content; a win blink runs as actions on that node, so
 * switching the highlight off has to deal with the running blink too. A chip gets its picture from
 * its colour and owner when created, and showTip then sets its amount, which changes the look of
 * the player's own blue chip only. Time moves only when a test advances it.
 */
#include "RouletteViewFixture.h"

#include "games/roulette/ZQRouletteChipMoveIndicator.h"
#include "games/roulette/ZQRouletteChipView.h"
#include "games/roulette/ZQRouletteNumberView.h"
#include "games/roulette/ZQRouletteScaleImageView.h"
#include "games/roulette/ZQRouletteTextView.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"

namespace {

using Color = ZQRouletteChipColor;

// Both suites are empty subclasses, so stage and game come from the shared fixture and the two
// names only group the tests.
class RouletteCellsTest : public RouletteViewTest {};
class RouletteChipViewTest : public RouletteViewTest {};

}  // namespace

// The plate depends on alpha as well as on the colour: {0, 0, 0, 255} gets the black plate, while
// {0, 0, 0, 0}, equally black but transparent, gets the red one.
TEST_F(RouletteCellsTest, NumberCellsStartLitAndOnlyOpaqueBlackGetsTheBlackPlate) {
    struct Case { engine::Color4B color; const char* plate; };
    const Case cases[] = {
        {{0, 0, 0, 255}, "icon/solid_black_rect.png"},
        {{215, 0, 0, 255}, "icon/solid_red_rect.png"},
        {{0, 0, 0, 0}, "icon/solid_red_rect.png"},
    };
    for (const Case& c : cases) {
        ZQRouletteNumberView* cell = ZQRouletteNumberView::create({50, 50}, engine::Value("17"), c.color, 36);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getPlate()->getFileName(), c.plate);
        EXPECT_TRUE(cell->getIsHighlight());
        EXPECT_EQ(cell->getCaptionLbl()->getString(), "17");
    }
    // The other two cell kinds start dark, so a lit start belongs to number cells alone and not to
    // cells in general.
    EXPECT_FALSE(ZQRouletteScaleImageView::create({50, 154}, "0", 40, "icon/solid_green_rect.png")->getIsHighlight());
    EXPECT_FALSE(ZQRouletteTextView::create({154, 50}, engine::Value("LẺ"), {0, 0, 0, 0}, 36)->getIsHighlight());
}

// The margin is 0.75 on each side, so a 50 x 154 cell has a highlight of 50 - 1.5 = 48.5 by 154 -
// 1.5 = 152.5. After the resize to 70 x 214 the same margin gives 68.5 by 212.5, which means it is
// a fixed width and does not scale with the cell.
TEST_F(RouletteCellsTest, TheHighlightIsTheCellLessAThinMarginAndFollowsAResize) {
    ZQRouletteScaleImageView* cell = ZQRouletteScaleImageView::create({50, 154}, "0", 40, "icon/solid_green_rect.png");
    EXPECT_EQ(ZQUtils::getRect(cell->getHighlightView()), engine::Rect(0.75f, 0.75f, 48.5f, 152.5f));
    cell->setContentSize({70, 214});
    EXPECT_EQ(ZQUtils::getRect(cell->getHighlightView()), engine::Rect(0.75f, 0.75f, 68.5f, 212.5f));
    EXPECT_EQ(cell->getHighlightView(), cell->getChildren().back()) << "drawn above the caption";
}

// Both blinks start together and are sampled at 0.2, 2.2 and 3.2 s. At 2.2 s the zero has finished
// while the number is still blinking, and by 3.2 s the number is lit as well, so the two cell
// kinds blink for different lengths.
TEST_F(RouletteCellsTest, AWinBlinksAndEndsLitUntilSwitchedOff) {
    ZQRouletteNumberView* number = ZQRouletteNumberView::create({50, 50}, engine::Value("5"), {215, 0, 0, 255}, 36);
    ZQRouletteScaleImageView* zero = ZQRouletteScaleImageView::create({50, 154}, "0", 40, "icon/solid_green_rect.png");
    stage->addChild(number);
    stage->addChild(zero);
    // Number cells start lit, so this one is darkened first; the lit state at the end can then
    // only come from the blink.
    number->setIsHighlight(false);
    number->runHighlightAnimationWhenWin();
    zero->runHighlightAnimationWhenWin();
    testsupport::advance(0.2);
    EXPECT_FALSE(number->getIsHighlight()) << "each blink starts dark";
    testsupport::advance(2.0);
    EXPECT_TRUE(zero->getIsHighlight()) << "the zero's blink is over after 2 s";
    // The actions are counted on the highlight node because the blink runs there and not on the
    // cell.
    EXPECT_EQ(zero->getHighlightView()->getNumberOfRunningActions(), 0u);
    EXPECT_GT(number->getHighlightView()->getNumberOfRunningActions(), 0u);
    testsupport::advance(1.0);
    EXPECT_TRUE(number->getIsHighlight());

    // The second blink is cut off at 0.9 s and then given 2 s more, well past its normal end.
    // Hiding the highlight without stopping its actions would fail here, as the remaining blink
    // would light it again.
    zero->runHighlightAnimationWhenWin();
    testsupport::advance(0.9);
    zero->setIsHighlight(false);
    testsupport::advance(2.0);
    EXPECT_FALSE(zero->getIsHighlight()) << "switching off stops the blink, which would light it again";
}

// Another player's chip has its own picture for each colour. On the player's own chips pink, dark
// blue, brown and orange share the black picture, so those four cannot be told apart by picture.
TEST_F(RouletteChipViewTest, PicturesFollowTheOwnerAndTheColour) {
    struct Case { Color color; const char* other; const char* own; };
    const Case cases[] = {
        {Color::Red, "icon/game/chip_text_red.png", "icon/game/player_chip_red.png"},
        {Color::Blue, "icon/game/chip_text_blue.png", "icon/game/player_chip_blue.png"},
        {Color::Green, "icon/game/chip_text_green.png", "icon/game/player_chip_green.png"},
        {Color::Pink, "icon/game/chip_text_pink.png", "icon/game/player_chip_black.png"},
        {Color::Purple, "icon/game/chip_text_purple.png", "icon/game/player_chip_purple.png"},
        {Color::Yellow, "icon/game/chip_text_yellow.png", "icon/game/player_chip_yellow.png"},
        {Color::DarkBlue, "icon/game/chip_text_orchid.png", "icon/game/player_chip_black.png"},
        {Color::Brown, "icon/game/chip_text_brown.png", "icon/game/player_chip_black.png"},
        {Color::Orange, "icon/game/chip_text_orange.png", "icon/game/player_chip_black.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.color));
        ZQRouletteChipView* other = ZQRouletteChipView::create({30, 30}, c.color, game);
        ZQRouletteChipView* own = ZQRouletteChipView::createForCurrentPlayer({30, 30}, c.color, game);
        EXPECT_EQ(other->getPicture()->getImageUrl(), YWSprite::getImageBaseUrl() + "/" + c.other);
        EXPECT_EQ(own->getPicture()->getImageUrl(), YWSprite::getImageBaseUrl() + "/" + c.own);
        EXPECT_EQ(ZQUtils::getRect(own->getPicture()), engine::Rect(0, 0, 30, 30));
        own->showTip(10000, {}, 1000);
        EXPECT_EQ(own->getBet(), 10000);
        // Blue is left out of the rest because an amount of 10000 gives it a label and swaps its
        // picture for the yellow one.
        if (c.color == Color::Blue) continue;
        EXPECT_EQ(own->getAmountLbl(), nullptr) << "only blue chips carry their amount";
        EXPECT_EQ(own->getPicture()->getImageUrl(), YWSprite::getImageBaseUrl() + "/" + c.own);
    }
}

// The picture goes by chip value but the text by the real amount: 250000 takes the purple picture
// that 100000 also gets, yet reads 250K. The last case does not fit in 32 bits, so the amount has
// to stay 64 bits wide up to the text.
TEST_F(RouletteChipViewTest, TheOwnBlueChipShowsTheLargestChipValueNotAboveItsAmount) {
    struct Case { int64_t bet; const char* picture; const char* text; };
    const Case cases[] = {
        {10000, "icon/game/player_chip_yellow.png", "10K"},
        {7000, "icon/game/player_chip_blue.png", "7K"},
        {1000, "icon/game/player_chip_red.png", "1K"},
        {100000, "icon/game/player_chip_purple.png", "100K"},
        {250000, "icon/game/player_chip_purple.png", "250K"},
        {500, "icon/game/player_chip_blue.png", "500"},  // below every value: the picture stays
        {3000000000LL, "icon/game/player_chip_purple.png", "3B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bet);
        ZQRouletteChipView* chip = ZQRouletteChipView::createForCurrentPlayer({30, 30}, Color::Blue, game);
        chip->showTip(c.bet, {}, 1000);
        EXPECT_EQ(chip->getPicture()->getImageUrl(), YWSprite::getImageBaseUrl() + "/" + c.picture);
        // A fatal check, since the next line reads through the pointer.
        ASSERT_NE(chip->getAmountLbl(), nullptr);
        EXPECT_EQ(chip->getAmountLbl()->getString(), c.text);
    }
}

// The second showTip has to rewrite the label made by the first; adding another would leave two
// texts on top of each other. For a chip 30 wide the font size is 30 / 2 = 15, the label starts at
// 7.5, a quarter of the chip's height, and its middle is at 15.
TEST_F(RouletteChipViewTest, TheAmountIsWrittenOnceInHalfTheChipsWidth) {
    ZQRouletteChipView* chip = ZQRouletteChipView::createForCurrentPlayer({30, 30}, Color::Blue, game);
    chip->showTip(5000, {}, 1000);
    chip->showTip(50000, {}, 1000);
    const std::vector<YWLabel*> labels = testsupport::findAll<YWLabel>(chip);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getString(), "50K");
    EXPECT_FLOAT_EQ(labels[0]->getLabel()->getFontSize(), 15);
    EXPECT_FLOAT_EQ(ZQUtils::getY(labels[0]), 7.5f);
    EXPECT_FLOAT_EQ(ZQUtils::getXCenter(labels[0]), 15);
}

// The chip is 40 wide in the middle of a 100 wide indicator, so it starts at (100 - 40) / 2 = 30.
// Blue is drawn here with the purple picture of the plain set, whereas green keeps its own colour
// and, as on the table, has no amount.
TEST_F(RouletteChipViewTest, TheMoveIndicatorShowsTheDraggedAmountOnAPlainChip) {
    ZQRouletteChipMoveIndicator* indicator =
        ZQRouletteChipMoveIndicator::create({100, 100}, Color::Blue, 5000, 1000, game);
    ASSERT_NE(indicator, nullptr);
    ZQRouletteChipView* chip = indicator->getChip();
    EXPECT_EQ(ZQUtils::getRect(chip), engine::Rect(30, 30, 40, 40));
    EXPECT_EQ(chip->getPicture()->getImageUrl(), YWSprite::getImageBaseUrl() + "/icon/game/chip_text_purple.png");
    EXPECT_EQ(chip->getAmountLbl()->getString(), "5K");
    ZQRouletteChipMoveIndicator* green =
        ZQRouletteChipMoveIndicator::create({100, 100}, Color::Green, 5000, 1000, game);
    EXPECT_EQ(green->getChip()->getAmountLbl(), nullptr);
    EXPECT_EQ(green->getChip()->getPicture()->getImageUrl(),
              YWSprite::getImageBaseUrl() + "/icon/game/chip_text_green.png");
}
