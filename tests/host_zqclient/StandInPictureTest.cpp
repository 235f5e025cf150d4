#include "engine/platform/Image.h"
#include "host/snapshot/StandInPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using zqhost::StandInPicture;
using Kind = StandInPicture::Kind;

namespace {

// Writes out the fields that matter for the kind, so one string comparison checks them together
// and a failure is readable. An empty colour still leaves its space, which is why some expected
// texts read "chip " or "panel ".
std::string describe(const StandInPicture::Subject& subject) {
    switch (subject.kind) {
        case Kind::CARD:
            return std::string("card ") + subject.text + subject.suit;
        case Kind::CHIP:
            return "chip " + subject.colour;
        case Kind::DIE:
            return "die " + std::to_string(subject.pips);
        case Kind::AVATAR:
            return "avatar " + subject.text;
        case Kind::SHADE:
            return "shade";
        case Kind::CARD_BACK:
            return "card back";
        case Kind::SPINNER:
            return "spinner";
        case Kind::COIN:
            return subject.silver ? "coin silver" : "coin gold";
        case Kind::BUTTON: {
            // The state is used as an index, so this order must follow the values of the enum: 0
            // adds nothing, 1 is inactive and 2 is selected.
            const char* states[] = {"", " inactive", " selected"};
            return "button " + subject.colour + states[static_cast<int>(subject.state)] +
                   (subject.outline ? " outline" : "") + (subject.round ? " round" : "") +
                   (subject.text.empty() ? "" : " " + subject.text);
        }
        case Kind::RING:
            return "ring " + subject.colour;
        case Kind::DISC:
            return "disc " + subject.colour + (subject.translucent ? " translucent" : "");
        case Kind::BAR:
            return "bar " + subject.colour + (subject.vertical ? " vertical" : "");
        case Kind::PANEL:
            return "panel " + subject.colour + (subject.translucent ? " translucent" : "") +
                   (subject.outline ? " outline" : "") + (subject.round ? " round" : "");
        case Kind::ICON:
            return "icon " + subject.text;
        case Kind::BOX:
            return "box " + subject.text;
    }
    return "";
}

}  // namespace

// The two lists run in parallel: values[i] is the spelling in the file name and ranks[i] the one
// on the card, so "icon/game/s_10.png" must give "card 10s".
TEST(StandInPictureTest, EveryCardFaceIsReadFromItsFileNameInAnyFolder) {
    const std::vector<std::string> values = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
    const std::vector<std::string> ranks = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    for (const char* folder : {"icon/game/", "icon/poker_slot/card/", ""}) {
        // Looping over a std::string visits the four letters; a bare literal would also yield its
        // closing null character.
        for (char suit : std::string("scdh")) {
            for (std::size_t i = 0; i < values.size(); ++i) {
                const std::string path = folder + std::string(1, suit) + "_" + values[i] + ".png";
                EXPECT_EQ(describe(StandInPicture::subjectOf(path)), "card " + ranks[i] + suit) << path;
            }
        }
    }
}

TEST(StandInPictureTest, ChipsDiceAvatarsAndOtherNamesFollowTheirRules) {
    struct Case {
        const char* path;
        const char* subject;
    };
    // A chip without a colour is still a chip, but one with an unknown colour word such as plaid
    // falls back to a box. Numbers have limits too: s_1, s_11 and dice_7 lie outside the ranks and
    // pips and become boxes, which keep the whole file name as text.
    const Case cases[] = {
        {"icon/game/player_chip_red.png", "chip red"},
        {"icon/game/player_chip_black.png", "chip black"},
        {"icon/game/chip_text_orchid.png", "chip orchid"},
        {"icon/game/chip_text.png", "chip "},
        {"icon/game/chip_gold.png", "chip gold"},
        {"icon/game/dice_4_xocdia.png", "die 4"},
        {"icon/dice_1.png", "die 1"},
        {"taixiu/tai_xiu_dice_6.png", "die 6"},
        {"avatar/avatar12.png", "avatar 12"},
        {"avatar62.png", "avatar 62"},
        {"icon/transparent_black_bg.png", "shade"},
        // Look-alikes that are something else.
        {"icon/game/x_3.png", "box x_3.png"},
        {"icon/game/s_1.png", "box s_1.png"},
        {"icon/game/s_11.png", "box s_11.png"},
        {"icon/game/s_3.jpg", "box s_3.jpg"},
        {"icon/chip_arrow_left.png", "box chip_arrow_left.png"},
        {"icon/xd_chip_outline.png", "box xd_chip_outline.png"},
        {"icon/game/chip_text_plaid.png", "box chip_text_plaid.png"},
        {"icon/game/dice_7.png", "box dice_7.png"},
        {"taixiu/12.png", "box 12.png"},
        {"", "box "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(StandInPicture::subjectOf(c.path)), c.subject) << c.path;
    }
}

TEST(StandInPictureTest, TheScreensFurnitureIsReadByKindFromItsName) {
    struct Case {
        const char* path;
        const char* subject;
    };
    // A trailing _i or the words gray and disable make a button inactive. Shades stay part of the
    // colour, as in dark_blue, while words like two_row are dropped. A double space, as in "button
    // inactive", marks an empty colour. The joker comes out as "JOKERj" because its text and its
    // suit letter are joined without a space.
    const Case cases[] = {
        // Buttons in their colour and state, with the sign of those that have no caption.
        {"icon/yellow_btn.png", "button yellow"},
        {"icon/two_row_green_btn.png", "button green"},
        {"icon/dark_blue_btn.png", "button dark_blue"},
        {"icon/pink_round_border_btn_176.png", "button pink outline round"},
        {"icon/selected_pink_round_border_btn_176.png", "button pink selected outline round"},
        {"icon/poker_slot/green_spin_btn_i.png", "button green inactive \xE2\x86\xBB"},
        {"icon/poker_slot/gold_plus_btn_i.png", "button gold inactive +"},
        {"icon/gray_btn.png", "button gray inactive"},
        {"icon/disable_btn.png", "button  inactive"},
        {"icon/green_close_btn.png", "button green \xE2\x9C\x95"},
        // Backgrounds, panels and bars.
        {"icon/time_bonus_bg.png", "panel "},
        {"icon/lobby_top_bar.png", "panel "},
        {"icon/poker_slot/gold_bottombar.png", "panel gold"},
        {"icon/semi_black_rect.png", "panel black translucent"},
        {"icon/light_pink_square_bg.png", "panel light_pink"},
        {"icon/blue_round_border.png", "panel blue outline round"},
        {"icon/dark_cyan_round_corner.png", "panel dark_cyan"},
        {"icon/game/table.png", "panel "},
        {"icon/gray_default.png", "panel gray"},
        {"icon/vertical_separator.png", "bar  vertical"},
        {"icon/poker_slot/betline3_line.png", "bar "},
        // Money, rings and discs, cards, the spinner.
        {"icon/money_icon.png", "coin gold"},
        {"icon/test_money_icon.png", "coin silver"},
        {"icon/timer_player_border.png", "ring "},
        {"icon/yellow_circle_avatar.png", "ring yellow"},
        {"icon/game/baucua_disc.png", "disc "},
        {"icon/online_icon.png", "disc green"},
        {"icon/poker_slot/card/joker.png", "card JOKERj"},
        {"icon/game/cardback.png", "card back"},
        {"icon/loading.png", "spinner"},
        // Tiles with their words.
        {"icon/game/bc_tom.png", "icon T\xC3\x94M"},
        {"icon/sicbowheel_icon.png", "icon SICBOWHEEL"},
        {"icon/sicbo_mini_icon.png", "icon SICBO MINI"},
        {"icon/game/major_lbl.png", "icon MAJOR"},
        {"icon/viettel_card.png", "icon VIETTEL"},
        {"http://127.0.0.1:2086/icon/game/tienlen_icon.png", "icon TIENLEN"},
        // Frames of an animation say nothing by their name.
        {"taixiu/12.png", "box 12.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(StandInPicture::subjectOf(c.path)), c.subject) << c.path;
    }
}

namespace {

// The colour at the middle of a stand-in.
const unsigned char* middleOf(const engine::Image& image) {
    // Pixels are stored row by row with 4 bytes each. For a picture of 152 by 56 the middle is
    // pixel 28 * 152 + 76 = 4332, at byte 17328. The pointer reaches into the image, so the image
    // must outlive its use.
    return image.getData() + (static_cast<std::size_t>(image.getHeight() / 2) * image.getWidth() + image.getWidth() / 2) * 4;
}

// Measures how colourful a pixel is, leaving alpha out: (200, 180, 40) gives 160, and a pure grey
// gives 0.
int spreadOf(const unsigned char* rgba) {
    return std::max({rgba[0], rgba[1], rgba[2]}) - std::min({rgba[0], rgba[1], rgba[2]});
}

// Declared ahead because the next test uses it before its definition.
engine::RefPtr<engine::Image> decoded(const std::string& path);

}  // namespace

TEST(StandInPictureTest, ButtonsShowTheirStateAndPanelsAreOpaque) {
    const auto active = decoded("icon/yellow_btn.png");
    const auto inactive = decoded("icon/yellow_btn_i.png");
    const auto selected = decoded("icon/selected_yellow_btn.png");
    // The edge offsets below rely on this width, since column 76 is half of 152; a wrong size
    // therefore stops the test.
    ASSERT_EQ(active->getWidth(), 152);
    ASSERT_EQ(active->getHeight(), 56);
    EXPECT_GT(middleOf(*active)[0], middleOf(*active)[2] + 100) << "yellow";
    EXPECT_LT(spreadOf(middleOf(*inactive)), spreadOf(middleOf(*active)) / 2) << "an inactive button is greyed";
    // A selected button has a white edge at the middle of its top.
    const unsigned char* edge = selected->getData() + (static_cast<std::size_t>(2) * selected->getWidth() + 76) * 4;
    EXPECT_GT(std::min({edge[0], edge[1], edge[2]}), 200);
    const unsigned char* activeEdge = active->getData() + (static_cast<std::size_t>(2) * active->getWidth() + 76) * 4;
    // Low blue shows that the plain button has no white edge at the same spot.
    EXPECT_LT(activeEdge[2], 150);
    for (const char* panel : {"icon/time_bonus_bg.png", "icon/lobby_top_bar.png", "icon/event_bg.png"}) {
        EXPECT_EQ(middleOf(*decoded(panel))[3], 255) << panel;
    }
}

namespace {

// A failed decode is reported with its path but does not stop the caller, which still gets the
// image object.
engine::RefPtr<engine::Image> decoded(const std::string& path) {
    const std::vector<char> png = StandInPicture::png(path);
    engine::RefPtr<engine::Image> image(new engine::Image());
    // The new image starts with a reference of its own and the RefPtr adds another; dropping the
    // first leaves the RefPtr as the owner, so the image is freed with it.
    image->release();
    EXPECT_TRUE(image->initWithImageData(reinterpret_cast<const unsigned char*>(png.data()), png.size())) << path;
    return image;
}

}  // namespace

TEST(StandInPictureTest, PicturesArePngFilesWithCardsUprightAndChipCornersClear) {
    engine::RefPtr<engine::Image> card = decoded("icon/game/h_q.png");
    EXPECT_LT(card->getWidth(), card->getHeight());
    engine::RefPtr<engine::Image> chip = decoded("icon/game/player_chip_blue.png");
    // The edge offset below uses kSide as the row length, so a chip of another width must stop the
    // test here.
    ASSERT_EQ(chip->getWidth(), StandInPicture::kSide);
    const unsigned char* corner = chip->getData();
    EXPECT_EQ(corner[3], 0) << "the corner outside the disc is transparent";
    // This is the fifth pixel of the middle row, just inside the disc's left rim, where the chip's
    // own colour shows.
    const unsigned char* edge = chip->getData() + (StandInPicture::kSide / 2 * StandInPicture::kSide + 4) * 4;
    EXPECT_EQ(edge[3], 255);
    EXPECT_GT(edge[2], edge[0]) << "a blue chip is blue at its edge";
    engine::RefPtr<engine::Image> box = decoded("taixiu/12.png");
    // Unlike a chip, a box fills its corners, so its first pixel is opaque.
    EXPECT_EQ(box->getData()[3], 255);
}
