/*
 * Checks the stateless helpers of the poker and fruit skins: the random grids shown before a spin,
 * the names of winning hands, and the step from a symbol code to its picture. The grids are
 * random, so each grid test seeds the generator first and repeats forty rounds. Every code in a
 * grid is passed on to the picture or symbol lookup, which ties the two helpers together: a grid
 * may contain nothing that the lookup does not know.
 */
#include "games/slots/ZQPokerSlotLogic.h"
#include "games/slots/ZQQueenSlotLogic.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using SlotLogicTest = testsupport::EngineFixture;

std::vector<std::string> codesOf(const ZQSlotGrid& grid) {
    std::vector<std::string> codes;
    for (const auto& reel : grid) {
        for (ZQPokerSlotSquareSlot* cell : reel) codes.push_back(cell->getCard());
    }
    return codes;
}

TEST_F(SlotLogicTest, PokerIdleGridsNeverRepeatASymbolAndFlipACoinForTheScatter) {
    // A fixed seed makes the drawn grids the same on each run, so the scatter bounds below cannot
    // fail by chance now and then.
    srand48(26);
    int scatters = 0;
    for (int round = 0; round < 40; ++round) {
        ZQSlotGrid grid = ZQPokerSlotLogic::getRandomReels();
        ASSERT_EQ(grid.size(), 5u);
        std::vector<std::string> codes = codesOf(grid);
        ASSERT_EQ(codes.size(), 15u);
        // A set drops duplicates, so 15 entries from 15 cells means that no symbol occurs twice in
        // the whole grid, not just within a reel.
        EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 15u);
        for (const std::string& code : codes) EXPECT_FALSE(ZQPokerSlotLogic::picturePathOfCode(code).empty()) << code;
        for (const auto& reel : grid) {
            for (ZQPokerSlotSquareSlot* cell : reel) scatters += cell->getIsScatter();
        }
    }
    // Forty grids of 15 cells make 600 flips with about 300 scatters expected; the bounds allow
    // 240 to 360, both excluded.
    EXPECT_GT(scatters, 600 * 4 / 10);
    EXPECT_LT(scatters, 600 * 6 / 10);
}

TEST_F(SlotLogicTest, FruitIdleGridsUseNumbersZeroToFourAndNoScatter) {
    srand48(7);
    for (int round = 0; round < 40; ++round) {
        ZQSlotGrid grid = ZQQueenSlotLogic::getRandomReels();
        std::vector<std::string> codes = codesOf(grid);
        ASSERT_EQ(codes.size(), 15u);
        EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 15u);
        for (const auto& reel : grid) {
            for (ZQPokerSlotSquareSlot* cell : reel) {
                const std::string& code = cell->getCard();
                EXPECT_FALSE(cell->getIsScatter());
                EXPECT_FALSE(ZQQueenSlotLogic::symbolOfCode(code).empty()) << code;
                // The number is the last character of the code, as in "panda-3". Distinct codes
                // are required here, but the same symbol may return with another number.
                const char number = code.back();
                EXPECT_TRUE(number >= '0' && number <= '4') << code;
            }
        }
    }
}

TEST_F(SlotLogicTest, HandTypeNames) {
    struct Case {
        const char* handType;
        bool joker;
        const char* name;
    };
    // The joker flag adds a suffix to most names, but not to "five_of_a_kind" or "royal_flush";
    // "royal_flush_joker" has its own entry. Matching is case-sensitive, and an unknown type has
    // an empty name, so with the flag set just the suffix remains, leading space included.
    const Case cases[] = {
        {"flush", false, "THÙNG"},
        {"flush", true, "THÙNG JOKER"},
        {"two_pairs", true, "THÚ JOKER"},
        {"straight_flush", false, "THÙNG PHÁ SẢNH"},
        {"royal_flush", true, "THÙNG PHÁ SẢNH HOÀNG GIA"},
        {"royal_flush_joker", true, "THÙNG PHÁ SẢNH HOÀNG GIA JOKER"},
        {"five_of_a_kind", true, "NGŨ TỬ"},
        {"Flush", false, ""},
        {"pair", false, ""},
        {"pair", true, " JOKER"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZQPokerSlotLogic::handTypeTextFromHandType(c.handType, c.joker), c.name) << c.handType;
    }
    EXPECT_EQ(ZQQueenSlotLogic::handTypeTextFromHandType("flush"), "");
}

TEST_F(SlotLogicTest, OnlyTheSkinsSymbolCodesNameAPicture) {
    // The 53 codes are 52 cards and the joker.
    EXPECT_EQ(ZQPokerSlotLogic::symbolCodes().size(), 53u);
    EXPECT_EQ(ZQPokerSlotLogic::symbolCodes().front(), "s 3");
    EXPECT_EQ(ZQPokerSlotLogic::picturePathOfCode("h a"), "icon/poker_slot/card/h_a.png");
    EXPECT_EQ(ZQPokerSlotLogic::picturePathOfCode("s 10"), "icon/poker_slot/card/s_10.png");
    EXPECT_EQ(ZQPokerSlotLogic::picturePathOfCode("joker"), "icon/poker_slot/card/joker.png");
    // A code must match the list exactly; a doubled or trailing space is enough to refuse it. No
    // path is built from a text that is not a known code, so "../../secret" gives an empty string.
    for (const char* bad : {"", "x 3", "h 1", "h  a", "../../secret", "h a/../../x", "joker "}) {
        EXPECT_EQ(ZQPokerSlotLogic::picturePathOfCode(bad), "") << bad;
    }
    // The number after the dash is cut off before the lookup, and a code without one is accepted
    // as it stands. The rest must be a known symbol: "-3" leaves nothing, and "pandas" and
    // "queen_6" are unknown.
    EXPECT_EQ(ZQQueenSlotLogic::symbolOfCode("panda-3"), "panda");
    EXPECT_EQ(ZQQueenSlotLogic::symbolOfCode("queen_5"), "queen_5");
    for (const char* bad : {"", "-3", "pandas-1", "../panda-1", "queen_6-2"}) {
        EXPECT_EQ(ZQQueenSlotLogic::symbolOfCode(bad), "") << bad;
    }
    ZQPokerSlotSquareSlot* empty = ZQPokerSlotSquareSlot::create();
    EXPECT_EQ(empty->getCard(), "");
    EXPECT_FALSE(empty->getIsScatter());
}

}  // namespace
