/*
 * Checks the smaller widgets around a table: countdown banner, total-bet box, betting chips,
 * player grid and room cell. The tests create a widget, give it a value or a model object, and
 * read back text, geometry or the chosen picture. Only the banner depends on time, so its tests
 * put it into the scene and advance the clock before reading. Chip pictures also depend on the geo
 * target held by the shared sound utility, so the tests that compare pictures set it before
 * creating a chip.
 */
#include "TableFixture.h"

#include "table/ZQPlayerGridView.h"
#include "table/ZQPlayerRoomCellView.h"
#include "table/ZQPlayerView.h"
#include "table/ZQRouletteBigChipView.h"
#include "table/ZQTimeUntilsStartGameLbl.h"
#include "table/ZQTotalBetView.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWScale9Sprite.h"
#include "model/ZQBetEntry.h"
#include "model/ZQGame.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"

#include "engine/ui/ScrollView.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using SmallTableWidgetsTest = TableFixture;

TEST_F(SmallTableWidgetsTest, CountdownBannerTicksFromTheFirstTickOnAndPastZero) {
    ZQTimeUntilsStartGameLbl* banner = ZQTimeUntilsStartGameLbl::create("VÁN MỚI BẮT ĐẦU SAU %d GIÂY");
    scene_->addChild(banner);
    EXPECT_FALSE(banner->isVisible());
    // Setting the time shows the banner at once but leaves the old text, here the 5 it was created
    // with, until the next tick.
    banner->updateTime(3);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->getLabel()->getString(), "VÁN MỚI BẮT ĐẦU SAU 5 GIÂY") << "the text changes at the first tick";
    struct Step { double after; const char* text; };
    // The steps add up. From 3 seconds, 0.1 leaves 2.9, shown as 3; another 2.5 leaves 0.4, shown
    // as 0; then come -0.6 as -1 and -1.6 as -2. Reaching zero neither stops nor hides the banner.
    for (const Step& step : {Step{0.1, "VÁN MỚI BẮT ĐẦU SAU 3 GIÂY"}, Step{2.5, "VÁN MỚI BẮT ĐẦU SAU 0 GIÂY"},
                             Step{1.0, "VÁN MỚI BẮT ĐẦU SAU -1 GIÂY"}, Step{1.0, "VÁN MỚI BẮT ĐẦU SAU -2 GIÂY"}}) {
        testsupport::advance(step.after);
        EXPECT_EQ(banner->getLabel()->getString(), step.text);
    }
    // Unlike counting down past zero, being given 0 hides the banner and stops the count, so its
    // text no longer changes.
    banner->updateTime(0);
    EXPECT_FALSE(banner->isVisible());
    std::string shown = banner->getLabel()->getString();
    testsupport::advance(1.0);
    EXPECT_EQ(banner->getLabel()->getString(), shown);
}

TEST_F(SmallTableWidgetsTest, CountdownBannerRoundsHalvesAwayFromZeroAndWritesEveryDigit) {
    struct Case {
        float seconds;  // left after the first tick
        const char* number;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    // The halves go outwards: 2.5 becomes 3 and -2.5 becomes -3, while -0.4 becomes 0 without a
    // minus sign. The value 1e30 lies far beyond a 64-bit integer, so the number cannot be passed
    // through one; the digits expected are those of the nearest float. Infinities come out as
    // words.
    const Case cases[] = {
        {0.5f, "1"},
        {2.5f, "3"},
        {-0.4f, "0"},
        {-0.5f, "-1"},
        {-2.5f, "-3"},
        {1e30f, "1000000015047466219876688855040"},
        {-1e30f, "-1000000015047466219876688855040"},
        {infinity, "inf"},
        {-infinity, "-inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        ZQTimeUntilsStartGameLbl* banner = ZQTimeUntilsStartGameLbl::create("VÁN MỚI BẮT ĐẦU SAU %d GIÂY");
        scene_->addChild(banner);
        // The first tick takes 0.1 off again, so 0.6 ends at 0.5. At 1e30 the 0.1 is lost in float
        // precision, and infinity is not changed by it.
        banner->updateTime(c.seconds + 0.1f);
        testsupport::advance(0.1);
        // The comparison is exact on purpose: a remainder slightly off a half would round the
        // other way and make the text check meaningless.
        ASSERT_EQ(banner->getRemaining(), c.seconds);
        EXPECT_EQ(banner->getLabel()->getString(), std::string("VÁN MỚI BẮT ĐẦU SAU ") + c.number + " GIÂY");
    }
}

TEST_F(SmallTableWidgetsTest, CountdownFormatIsNeverAPrintfFormat) {
    // Only %d is replaced, here by the initial 5. The %s and %n have to survive as plain text; a
    // printf call would look for arguments that do not exist, and %n would even write to memory.
    ZQTimeUntilsStartGameLbl* banner = ZQTimeUntilsStartGameLbl::create("%s %n %ds");
    EXPECT_EQ(banner->getLabel()->getString(), "%s %n 5s");
}

TEST_F(SmallTableWidgetsTest, TotalBetBoxFitsTheAmount) {
    ZQTotalBetView* box = ZQTotalBetView::create();
    EXPECT_FLOAT_EQ(box->getContentSize().height, 60);
    box->updateBet(1234567);
    EXPECT_EQ(box->getAmountLbl()->getString(), "1.234.567");
    float wide = box->getContentSize().width;
    // The width is the label's right edge plus 10, so it follows the digits.
    EXPECT_FLOAT_EQ(wide, box->getAmountLbl()->getPositionX() + box->getAmountLbl()->getContentSize().width + 10);
    // The packaged picture is missing here, and the box then has no background.
    if (box->getBackground()) {
        EXPECT_FLOAT_EQ(box->getBackground()->getContentSize().width, wide);
    }
    // A smaller amount must shrink the box again, while the height stays at 60.
    box->updateBet(0);
    EXPECT_EQ(box->getAmountLbl()->getString(), "0");
    EXPECT_LT(box->getContentSize().width, wide);
    EXPECT_FLOAT_EQ(box->getContentSize().height, 60);
}

TEST_F(SmallTableWidgetsTest, ChipColourFollowsTheAmountsPlaceInTheBetLevel) {
    // Outside Vietnam the chips are gold whatever the amount, so the colours can be compared only
    // with this target.
    ZQSoundUtils::getInstance()->setGeoTarget("VN");
    ZQGame* xocdia = game("xocdia");
    engine::RefPtr<ZQBetEntry> level = ZQBetEntry::create();
    level->setMinBet(1000);
    level->setChipValues({1000, 5000, 10000, 20000, 50000, 100000, 200000});
    xocdia->betEntries.pushBack(level.get());
    engine::RefPtr<ZQRoom> room = ZQRoom::create(xocdia);
    // The requirement equals the minimum bet of the entry above, so the room and the bet level
    // agree on 1000.
    room->setRequirement(1000);
    struct Case { long amount; const char* picture; };
    // The colour goes by the position in the chip values, counted from 0: 1000 is at 0 and red,
    // 5000 at 1 and blue, 50000 at 4 and purple, 200000 at 6 and black. The amount 777 is not in
    // the list and gets the plain chip.
    const Case cases[] = {
        {1000, "icon/game/player_chip_red.png"},     {5000, "icon/game/player_chip_blue.png"},
        {50000, "icon/game/player_chip_purple.png"}, {200000, "icon/game/player_chip_black.png"},
        {777, "icon/game/chip_text.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        ZQRouletteBigChipView* chip = ZQRouletteBigChipView::create(engine::Size(60, 60), c.amount, xocdia, room.get());
        EXPECT_EQ(chip->getPicturePath(), c.picture);
        EXPECT_EQ(chip->getAmount(), c.amount);
    }
    // This game is given no bet entries here, so even 5000, which was blue above, falls back to
    // the plain picture.
    ZQRouletteBigChipView* noLevels =
        ZQRouletteBigChipView::create(engine::Size(60, 60), 5000, game("baucua"), room.get());
    EXPECT_EQ(noLevels->getPicturePath(), "icon/game/chip_text.png");
}

TEST_F(SmallTableWidgetsTest, AChipsAmountKeepsToItsFace) {
    struct Case {
        int64_t amount;
        bool narrowed;
    };
    const Case cases[] = {{1000, false}, {100000, true}, {1500000, true}, {999999999, true}};
    for (const Case& c : cases) {
        ZQRouletteBigChipView* chip = ZQRouletteBigChipView::create(engine::Size(50, 50), c.amount, "icon/game/chip_text.png");
        const YWLabel* label = testsupport::findFirst<YWLabel>(chip);
        ASSERT_NE(label, nullptr) << c.amount;
        EXPECT_EQ(label->getString(), ZQUtils::formatNumberCompact(c.amount));
        // The width as drawn is content width times horizontal scale, and it may take up only the
        // face share of the 50-point chip. The 0.01 allows for float rounding.
        EXPECT_LE(label->getContentSize().width * label->getScaleX(), 50 * ZQRouletteBigChipView::kFaceShare + 0.01f)
            << c.amount;
        EXPECT_EQ(label->getScaleX() < 1, c.narrowed) << c.amount;
        // Narrowed about its middle: still centred on the chip.
        EXPECT_NEAR(label->getPositionX() + label->getContentSize().width / 2, 25, 0.01f) << c.amount;
    }
}

TEST_F(SmallTableWidgetsTest, OutsideVietnamEveryChipIsGold) {
    ZQSoundUtils::getInstance()->setGeoTarget("US");
    // Both ways of creating a chip must end in gold: the picture passed in is overridden, and the
    // game form manages without a room.
    ZQRouletteBigChipView* chip = ZQRouletteBigChipView::create(engine::Size(60, 60), 5000, "icon/game/sicbo_chip.png");
    EXPECT_EQ(chip->getPicturePath(), "icon/game/chip_gold.png");
    ZQRouletteBigChipView* tableChip = ZQRouletteBigChipView::create(engine::Size(60, 60), 5000, game("xocdia"), nullptr);
    EXPECT_EQ(tableChip->getPicturePath(), "icon/game/chip_gold.png");
}

TEST_F(SmallTableWidgetsTest, SecondChipKeepsItsLabelForNewTexts) {
    ZQSoundUtils::getInstance()->setGeoTarget("VN");
    ZQRouletteBigChipView* chip = ZQRouletteBigChipView::create(engine::Size(80, 80), 10000, "icon/game/sicbo_chip.png");
    ASSERT_NE(chip->getAmountLbl(), nullptr);
    EXPECT_EQ(chip->getAmountLbl()->getString(), "10K");
    chip->setAmountText("250K");
    EXPECT_EQ(chip->getAmountLbl()->getString(), "250K");
    // The label sits 10 below the middle of the 80-point chip.
    EXPECT_FLOAT_EQ(chip->getAmountLbl()->getPositionY(), 40 - 10);
    // Twice the left edge plus the width equals the chip's width only if the label is centred, so
    // the new text must have been centred again.
    EXPECT_FLOAT_EQ(chip->getAmountLbl()->getPositionX() * 2 + chip->getAmountLbl()->getContentSize().width, 80);
}

TEST_F(SmallTableWidgetsTest, GridPlacesSevenSeatsARow) {
    struct Case { int players; float contentHeight; };
    // Seven players fill one row of 134. The eighth opens a second row, and with the gap of 20 the
    // content becomes 2 * 134 + 20 = 288 high.
    for (const Case& c : {Case{7, 134}, Case{8, 2 * 134 + 20}}) {
        SCOPED_TRACE(c.players);
        engine::Vector<ZQPlayer*> players;
        for (int i = 0; i < c.players; ++i) players.pushBack(ZQPlayerManager::getInstance()->getPlayer(100 + i));
        ZQPlayerGridView* grid = ZQPlayerGridView::create("DANH SÁCH NGƯỜI ĐỨNG CHƠI", game("xocdia"), players);
        ASSERT_NE(grid, nullptr);
        EXPECT_FLOAT_EQ(grid->getScrollView()->getContentSize().height, c.contentHeight);
        const std::vector<ZQPlayerView*>& seats = grid->getSeats();
        // The count has to hold before seats[6] and seats[7] are read, so a mismatch ends the test
        // here.
        ASSERT_EQ(seats.size(), static_cast<size_t>(c.players));
        EXPECT_FLOAT_EQ(seats[6]->getPositionX(), 6 * 121);
        // Rows are filled from the top, and y grows upwards: with eight players the first seat is
        // at 288 - 134 = 154 and the eighth at the bottom left corner.
        EXPECT_FLOAT_EQ(seats[0]->getPositionY() + 134, c.contentHeight);
        if (c.players == 8) {
            EXPECT_FLOAT_EQ(seats[7]->getPositionX(), 0);
            EXPECT_FLOAT_EQ(seats[7]->getPositionY(), 0);
        }
    }
}

TEST_F(SmallTableWidgetsTest, RoomCellShowsTheBankerOrStaysEmpty) {
    ZQPlayerRoomCellView* cell = ZQPlayerRoomCellView::create(engine::Size(200, 80));
    // A null player is valid input and gives an empty name.
    cell->setData(nullptr);
    EXPECT_EQ(cell->getNameLbl()->getString(), "");
    ZQPlayer* banker = ZQPlayerManager::getInstance()->getPlayer(5);
    banker->setUsername(engine::Value("cai_lon"));
    cell->setData(banker);
    EXPECT_EQ(cell->getNameLbl()->getString(), "cai_lon");
    // The width given at creation is not kept; the cell ends where the name ends.
    EXPECT_FLOAT_EQ(cell->getContentSize().width,
                    cell->getNameLbl()->getPositionX() + cell->getNameLbl()->getContentSize().width);
    EXPECT_FLOAT_EQ(cell->getAvatar()->getPositionX(), (80 - 60) / 2.0f);
}

}  // namespace
