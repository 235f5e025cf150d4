#include "engine/platform/Image.h"
#include "host/snapshot/StandInPicture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zqhost::StandInPicture;
using Kind = StandInPicture::Kind;

namespace {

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
        case Kind::BOX:
            return "box " + subject.text;
    }
    return "";
}

}  // namespace

TEST(StandInPictureTest, EveryCardFaceIsReadFromItsFileNameInAnyFolder) {
    const std::vector<std::string> values = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
    const std::vector<std::string> ranks = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    for (const char* folder : {"icon/game/", "icon/poker_slot/card/", ""}) {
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
        {"icon/game/cardback.png", "box cardback.png"},
        {"icon/game/x_3.png", "box x_3.png"},
        {"icon/game/s_1.png", "box s_1.png"},
        {"icon/game/s_11.png", "box s_11.png"},
        {"icon/game/s_3.jpg", "box s_3.jpg"},
        {"icon/viettel_card.png", "box viettel_card.png"},
        {"icon/chip_arrow_left.png", "box chip_arrow_left.png"},
        {"icon/xd_chip_outline.png", "box xd_chip_outline.png"},
        {"icon/game/chip_text_plaid.png", "box chip_text_plaid.png"},
        {"icon/game/dice_7.png", "box dice_7.png"},
        {"taixiu/12.png", "box 12.png"},
        {"icon/gray_default.png", "box gray_default.png"},
        {"", "box "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(StandInPicture::subjectOf(c.path)), c.subject) << c.path;
    }
}

namespace {

engine::RefPtr<engine::Image> decoded(const std::string& path) {
    const std::vector<char> png = StandInPicture::png(path);
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    EXPECT_TRUE(image->initWithImageData(reinterpret_cast<const unsigned char*>(png.data()), png.size())) << path;
    return image;
}

}  // namespace

TEST(StandInPictureTest, PicturesArePngFilesWithCardsUprightAndChipCornersClear) {
    engine::RefPtr<engine::Image> card = decoded("icon/game/h_q.png");
    EXPECT_LT(card->getWidth(), card->getHeight());
    engine::RefPtr<engine::Image> chip = decoded("icon/game/player_chip_blue.png");
    ASSERT_EQ(chip->getWidth(), StandInPicture::kSide);
    const unsigned char* corner = chip->getData();
    EXPECT_EQ(corner[3], 0) << "the corner outside the disc is transparent";
    const unsigned char* edge = chip->getData() + (StandInPicture::kSide / 2 * StandInPicture::kSide + 4) * 4;
    EXPECT_EQ(edge[3], 255);
    EXPECT_GT(edge[2], edge[0]) << "a blue chip is blue at its edge";
    engine::RefPtr<engine::Image> box = decoded("icon/game/table.png");
    EXPECT_EQ(box->getData()[3], 255);
}
