/*
 * Checks the number, money, colour, text and card helpers of ZQUtils. The larger tests loop over a
 * table and feed one row to several functions, so related formats are held to the same input, and
 * SCOPED_TRACE names the row that failed. The expected strings fix the number style: a dot between
 * thousands and a comma before the tenth. No state passes between tests; the one global they
 * touch, the log capture, is put back by the test that sets it.
 */
#include "util/ZQUtils.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>

namespace {

// One amount and its two spellings. The compact form cuts to one tenth and never rounds up, so
// 1999 is "1,9K" and not "2K". A zero tenth is dropped with its comma: 10050000 is 10,05 million
// and gives "10M".
struct FormatCase {
    int64_t value;
    const char* grouped;
    const char* compact;
};

TEST(ZQUtilsNumbers, GroupingAndCompactForms) {
    const FormatCase cases[] = {
        {0, "0", "0"},
        {7, "7", "7"},
        {999, "999", "999"},
        {-999, "-999", "-999"},
        {1000, "1.000", "1K"},
        {1500, "1.500", "1,5K"},
        {1999, "1.999", "1,9K"},
        {2000, "2.000", "2K"},
        {20000, "20.000", "20K"},
        {123456, "123.456", "123,4K"},
        {1234567, "1.234.567", "1,2M"},
        {-1234567, "-1.234.567", "-1,2M"},
        {10050000, "10.050.000", "10M"},
        {2500000000, "2.500.000.000", "2,5B"},
        {999999999999, "999.999.999.999", "999,9B"},
        {1000000000000, "1.000.000.000.000", "1T"},
        {std::numeric_limits<int64_t>::max(), "9.223.372.036.854.775.807", "9223372T"},
        {std::numeric_limits<int64_t>::min(), "-9.223.372.036.854.775.808", "-9223372T"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ZQUtils::formatWithComma(c.value), c.grouped);
        EXPECT_EQ(ZQUtils::formatMoney(c.value), c.grouped);
        // An amount without its sign: the same digits, the least value's 2^63 included.
        EXPECT_EQ(ZQUtils::formatMagnitudeWithComma(c.value), c.grouped + (c.grouped[0] == '-' ? 1 : 0));
        // T is the last unit, so larger amounts just grow more digits before it, as the two
        // int64_t limits show.
        EXPECT_EQ(ZQUtils::formatNumberCompact(c.value), c.compact);
        EXPECT_EQ(ZQUtils::formatMoneyCompact(c.value), c.compact);
    }
}

// The two functions differ on halves and on the sign of zero. 2.5 gives "2" when halves go to the
// even neighbour and "3" when they go away from zero; -0.4 keeps its sign as "-0" in the first and
// loses it in the second. The rows from 9.3e18 up lie beyond int64_t, so neither function may
// convert through that type.
TEST(ZQUtilsNumbers, WholeNumbersInAllTheirDigits) {
    struct Case {
        float value;  // the screens keep their seconds as floats
        const char* halvesToEven;
        const char* halvesAwayFromZero;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {0.0f, "0", "0"},
        {0.5f, "0", "1"},
        {1.5f, "2", "2"},
        {2.5f, "2", "3"},
        {14.6f, "15", "15"},
        {-0.4f, "-0", "0"},
        {-0.5f, "-0", "-1"},
        {-2.5f, "-2", "-3"},
        {9.3e18f, "9300000300729368576", "9300000300729368576"},
        {1e30f, "1000000015047466219876688855040", "1000000015047466219876688855040"},
        {-1e30f, "-1000000015047466219876688855040", "-1000000015047466219876688855040"},
        {infinity, "inf", "inf"},
        {-infinity, "-inf", "-inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ZQUtils::formatWholeNumber(c.value), c.halvesToEven);
        EXPECT_EQ(ZQUtils::formatRoundedHalfAwayFromZero(c.value), c.halvesAwayFromZero);
    }
    // The largest double is about 1.797e308, which takes 309 digits. A fixed buffer sized for
    // ordinary numbers would cut it short.
    const std::string greatest = ZQUtils::formatWholeNumber(std::numeric_limits<double>::max());
    EXPECT_EQ(greatest.size(), 309u);
    EXPECT_EQ(greatest.substr(0, 6), "179769");
}

// Thresholds are inclusive: 49999 points are still level 0 and 50000 are level 1. Negative points
// count as level 0, and level 10 has no upper end.
TEST(ZQUtilsNumbers, VipLevelThresholds) {
    const std::pair<int64_t, int> cases[] = {{-5, 0},        {0, 0},         {49999, 0},      {50000, 1},
                                             {199999, 2},    {200000, 3},    {999999, 4},     {1000000, 5},
                                             {5000000, 7},   {49999999, 8},  {50000000, 9},   {100000000, 10},
                                             {std::numeric_limits<int64_t>::max(), 10}};
    for (const auto& [points, level] : cases) {
        EXPECT_EQ(ZQUtils::getVipLevelByPoints(points), level) << points;
    }
}

// 150 is 50 away from both 100 and 200, and the earlier index wins; 151 is 51 and 49 away, so
// index 1 wins. An empty list also gives 0, which is no valid index there, so a caller must check
// for emptiness before using the result.
TEST(ZQUtilsNumbers, ClosestBetPrefersFirstOnTies) {
    const std::vector<int64_t> bets = {100, 200, 400, 800};
    EXPECT_EQ(ZQUtils::getClosestPossibleBetIndex(150, bets), 0);
    EXPECT_EQ(ZQUtils::getClosestPossibleBetIndex(151, bets), 1);
    EXPECT_EQ(ZQUtils::getClosestPossibleBetIndex(-1000, bets), 0);
    EXPECT_EQ(ZQUtils::getClosestPossibleBetIndex(std::numeric_limits<int64_t>::max(), bets), 3);
    EXPECT_EQ(ZQUtils::getClosestPossibleBetIndex(500, {}), 0);
}

// The change is truncated, not the sum. At 0.5 red moves by 103.5, cut to 103, giving 48 + 103 =
// 151; green moves by -101.5, cut to -101, giving 203 - 101 = 102. Truncating the sum would give
// 101 for green. A factor of 2 overshoots to 462 and -203, which clamp to 255 and 0.
TEST(ZQUtilsNumbers, ColorTransformTruncatesTowardsZeroAndClamps) {
    engine::Color3B from{48, 203, 0};
    engine::Color3B to{255, 0, 0};
    EXPECT_EQ(ZQUtils::colorTransform(from, to, 0.5f), engine::Color3B(151, 102, 0));
    EXPECT_EQ(ZQUtils::colorTransform(from, to, 0.f), from);
    EXPECT_EQ(ZQUtils::colorTransform(from, to, 1.f), to);
    EXPECT_EQ(ZQUtils::colorTransform(from, to, 2.f), engine::Color3B(255, 0, 0));
}

// The code is split at underscores: the first part picks the telco name, the second is the amount.
// Without a separator there is no amount and even a known prefix gives no name, as "viettel"
// shows. "a_b_c" uses only "b" as its amount, which is copied into the compact form but counts as
// 0 in the real one.
TEST(ZQUtilsNumbers, PaymentCardCodes) {
    struct Case {
        const char* code;
        const char* telco;
        const char* compact;
        const char* real;
    };
    const Case cases[] = {
        {"mobi_50", "Mobifone", "50k", "50 VND"},
        {"viettel_100000", "Viettel", "100000k", "100.000 VND"},
        {"vina_20", "Vinaphone", "20k", "20 VND"},
        {"momo_500", "Ví momo", "500k", "500 VND"},
        {"viettel", "", "k", "0 VND"},
        {"a_b_c", "", "bk", "0 VND"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ZQUtils::telcoFromPaymentCardCode(c.code), c.telco);
        EXPECT_EQ(ZQUtils::compactRealMoneyValueFromPaymentCardCode(c.code), c.compact);
        EXPECT_EQ(ZQUtils::realMoneyValueFromPaymentCardCode(c.code), c.real);
    }
    // Here the amount comes before the underscore, the reverse of the codes above.
    EXPECT_EQ(ZQUtils::vndMoneyFromCardCode("50000_viettel"), "50.000 VND");
    EXPECT_EQ(ZQUtils::vndMoneyFromCardCode("viettel"), "0 VND");
}

// A separator ends a part, as a newline ends a line. So a trailing one adds no empty part, while
// leading and doubled ones do, and empty text has no parts at all.
TEST(ZQUtilsText, SplitHasLineReadingSemantics) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(ZQUtils::splitString("", '_'), Parts{});
    EXPECT_EQ(ZQUtils::splitString("a_b", '_'), (Parts{"a", "b"}));
    EXPECT_EQ(ZQUtils::splitString("a__b_", '_'), (Parts{"a", "", "b"}));
    EXPECT_EQ(ZQUtils::splitString("_a", '_'), (Parts{"", "a"}));
    EXPECT_EQ(ZQUtils::splitString("s 10", ' '), (Parts{"s", "10"}));
}

// The separator is added only once the result has some text, so leading empty parts vanish.
// Joining is therefore no exact inverse of splitting: "_a" splits into "" and "a", which join to
// "a".
TEST(ZQUtilsText, JoinSkipsTheSeparatorWhileNothingIsBuilt) {
    EXPECT_EQ(ZQUtils::joinString({"a", "b", "c"}, '_'), "a_b_c");
    EXPECT_EQ(ZQUtils::joinString({"", "", "b"}, '_'), "b");
    EXPECT_EQ(ZQUtils::joinStringByString({"Tài", "Xỉu"}, ", "), "Tài, Xỉu");
    EXPECT_EQ(ZQUtils::joinStringByString({}, ", "), "");
    EXPECT_EQ(ZQUtils::countContainsByString("tai_xiu_tai_chan", "tai"), 2);
    EXPECT_EQ(ZQUtils::countContainsByString("", "tai"), 0);
}

// Text within the limit is returned whole. Otherwise three bytes of the limit go to the dots and
// the rest is filled with whole characters: a limit of 9 leaves 6 bytes, room for two three-byte
// "ữ". Limits under 3 still give the three dots, so the result can then exceed the limit.
TEST(ZQUtilsText, CutsKeepAByteBudgetAndWholeUtf8Characters) {
    struct Case {
        const char* text;
        int max;
        const char* cut;
    };
    const Case cases[] = {
        {"abcdef", 9, "abcdef"},
        {"abcdefghij", 8, "abcde..."},
        // 20 bytes: "Nguyễn" is 8 of them, "Văn" 4, "Đức" 6.
        {"Nguyễn Văn Đức", 23, "Nguyễn Văn Đức"},
        {"Nguyễn Văn Đức", 17, "Nguyễn Văn ..."},
        // The fifth byte is inside "ễ": the cut backs off to before it.
        {"Nguyễn Văn Đức", 8, "Nguy..."},
        {"Đặng", 10, "Đặng"},
        {"Đặng Thị Hồng Nhung", 10, "Đặng..."},
        {"ữữữữ", 9, "ữữ..."},
        {"ữữữữ", 5, "..."},
        {"abc", 2, "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ZQUtils::cutLongString(c.text, c.max), c.cut);
    }
    // Length counts characters, unlike the limit above: "Đặng" is 4 characters in 7 bytes.
    EXPECT_EQ(ZQUtils::stringLength("Đặng"), 4);
    EXPECT_EQ(ZQUtils::stringLength(""), 0);
}

TEST(ZQUtilsText, RandomStringsHaveTheLengthAndAlphabet) {
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        std::string text = ZQUtils::generateRandomString(16);
        ASSERT_EQ(text.size(), 16u);
        for (char c : text) {
            // The cast matters because std::isalnum is undefined for a negative char.
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
        }
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_EQ(ZQUtils::generateRandomString(0), "");
}

// The capture lambda holds a reference to the local lines, so the previous capture must be
// restored before the test returns. It is restored ahead of ASSERT_EQ, which leaves the function
// on failure.
TEST(ZQUtilsText, PrintJsonMasksSecretsAndIsCompact) {
    std::vector<std::string> lines;
    auto previous = engine::setLogCapture([&](const std::string& line) { lines.push_back(line); });
    ZQUtils::printJson(nlohmann::json{{"password", "hunter2"}, {"name", "an"}});
    ZQUtils::printSize(engine::Size(2, 3.5f));
    engine::setLogCapture(previous);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].find("hunter2"), std::string::npos);
    EXPECT_NE(lines[0].find("\"name\":\"an\""), std::string::npos);
    EXPECT_EQ(lines[1], "size 2.000000 3.500000");
    EXPECT_EQ(ZQUtils::stringFromJson(nlohmann::json{{"a", 1}}), "{\"a\":1}");
}

// Offers just the three getters the card helpers are tried with. It shares no base with other card
// types, so those helpers have to be templates.
struct FakeCard {
    std::string cardString;
    std::string value;
    std::string suit;
    std::string getCardString() const { return cardString; }
    std::string getTranslatedValue() const { return value; }
    std::string getTranslatedSuit() const { return suit; }
};

// isSameCards compares in order, so a reversed hand differs. isSubSetOfCards ignores order and
// asks whether the second list lies within the first; the two calls with an empty list show which
// argument is which.
TEST(ZQUtilsCards, NamesAndComparisons) {
    FakeCard aceHearts{"h a", "Xì", "Cơ"};
    FakeCard tenSpades{"s 10", "10", "Bích"};
    FakeCard queenDiamonds{"d q", "Đầm", "Rô"};
    std::vector<const FakeCard*> hand = {&aceHearts, &tenSpades};
    std::vector<const FakeCard*> reversed = {&tenSpades, &aceHearts};
    std::vector<const FakeCard*> empty;

    EXPECT_EQ(ZQUtils::cardsStringTranslated(hand), "Xì Cơ, 10 Bích");
    EXPECT_EQ(ZQUtils::cardsStringTranslated(empty), "");
    EXPECT_TRUE(ZQUtils::isSameCards(hand, hand));
    EXPECT_FALSE(ZQUtils::isSameCards(hand, reversed));
    EXPECT_TRUE(ZQUtils::isSubSetOfCards(hand, reversed));
    EXPECT_TRUE(ZQUtils::isSubSetOfCards(hand, empty));
    EXPECT_FALSE(ZQUtils::isSubSetOfCards(empty, hand));
    EXPECT_FALSE(ZQUtils::isSubSetOfCards(hand, std::vector<const FakeCard*>{&queenDiamonds}));
}

}  // namespace
