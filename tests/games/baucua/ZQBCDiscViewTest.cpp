/*
 * Describes the three-dice plate to the shared disc suite, which then runs its shake and bowl
 * tests on it, and adds a check of the dice positions on a wide screen.
 */
#include "games/baucua/ZQBCDiscView.h"

#include "games/common/ChipTableDiscViewSuite.h"

#include "util/ZQViewUtils.h"

#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <string>

namespace {

ChipTableDiscForm baucuaPlate() {
    return {"BauCua",
            [] { return static_cast<ZQChipTableDiscView*>(ZQBCDiscView::create()); },
            [](YWSprite* die) {
                const std::string& url = die->getImageUrl();
                // Cuts the face out of the picture's URL: 7 is the 3 characters of "bc_" plus a
                // four-character extension. For "bc_bau.png" that leaves 10 - 0 - 7 = 3
                // characters, "bau".
                return url.substr(url.rfind("bc_") + 3, url.size() - url.rfind("bc_") - 7);
            },
            {"bau", "cua", "tom"},
            {{"9_4_5_0", {"bau", "ga", "nai"}}},  // an unknown face leaves the die
            170,
            0.75f};
}

INSTANTIATE_TEST_SUITE_P(Discs, ChipTableDiscViewTest, ::testing::Values(baucuaPlate()), chipTableDiscFormName);

class BCDiscViewTest : public ChipTableDiscTest {};

TEST_F(BCDiscViewTest, TheDiceKeepTheirPointDistancesOnAWideScreen) {
    ZQViewUtils::setScreenSize(engine::Size(2340, 1080));
    engine::RefPtr<ZQBCDiscView> wide(ZQBCDiscView::create());
    // The view took its measures when it was created, so the normal size can return before the
    // checks.
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    const float side = wide->getContentSize().width;
    const engine::Vec2 first = wide->getPieces().at(0)->getPosition();
    const float die = wide->getPieces().at(0)->getContentSize().width;
    EXPECT_FLOAT_EQ(side - (first.y + die), 28);
    EXPECT_FLOAT_EQ(wide->getPieces().at(1)->getPositionX(), 35);
    EXPECT_FLOAT_EQ(side - (wide->getPieces().at(2)->getPositionX() + die), 35);
    // 1.6875 is 1080 / 640: this gap grows with the screen height, while the distances of 28 and
    // 35 above stay as they are.
    EXPECT_FLOAT_EQ(first.y - (wide->getPieces().at(1)->getPositionY() + die), 3 * 1.6875f);
}

}  // namespace
