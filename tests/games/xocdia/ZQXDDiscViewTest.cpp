/*
 * Runs the shared disc suite on the Xóc Đĩa disc, by way of a form that tells it how to make the
 * disc, read a coin's face and what coins to expect from a roll. One more test checks the layout
 * that is this disc's own.
 */
#include "games/xocdia/ZQXDDiscView.h"

#include "games/common/ChipTableDiscViewSuite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ChipTableDiscForm xocdiaDisc() {
    // A part other than 0 shows red, so 2 is red as 1 is, and a fifth part has no coin. The empty
    // roll expects the coins of the entry before it, so the order of the entries counts.
    return {"XocDia",
            [] { return static_cast<ZQChipTableDiscView*>(ZQXDDiscView::create()); },
            [](YWSprite* coin) { return ZQXDDiscView::faceOf(coin) == ZQXDDiscView::kRedCoin ? "red" : "white"; },
            {"red", "red", "red", "red"},
            {{"1_0_0_1", {"red", "white", "white", "red"}},
             {"2_0_0_0", {"red", "white", "white", "white"}},
             {"", {"red", "white", "white", "white"}},  // an empty roll leaves the coins as they were
             {"0_0_0_0_1", {"white", "white", "white", "white"}}},
            60,
            0.5f};
}

INSTANTIATE_TEST_SUITE_P(Discs, ChipTableDiscViewTest, ::testing::Values(xocdiaDisc()), chipTableDiscFormName);

class XDDiscViewTest : public ChipTableDiscTest {
protected:
    void SetUp() override {
        ChipTableDiscTest::SetUp();
        disc = show(ZQXDDiscView::create());
    }

    ZQXDDiscView* disc = nullptr;
};

TEST_F(XDDiscViewTest, CoinsLieAroundTheMiddleUnderTheBowl) {
    // The middle is (37, 37), and the coins lie 17 above, left of, below and right of it.
    const std::vector<engine::Vec2> corners{{37, 54}, {20, 37}, {37, 20}, {54, 37}};
    for (size_t i = 0; i < corners.size(); ++i) EXPECT_EQ(disc->getPieces().at(i)->getPosition(), corners[i]);
    EXPECT_EQ(disc->getBowl()->getPosition(), engine::Vec2(15, 15));
    EXPECT_EQ(disc->getContentNode()->getChildren().back(), disc->getBowl());
}

}  // namespace
