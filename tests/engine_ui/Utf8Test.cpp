/*
 * Checks that text is counted, cut and decoded by code points rather than bytes, and that
 * malformed input still decodes predictably.
 */
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

using engine::Utf8;

TEST(Utf8Test, CountsVietnameseByCodePoints) {
    struct Case { const char* text; size_t codePoints; };
    const Case cases[] = {
        {"", 0}, {"abc", 3}, {"Tiến Lên", 8}, {"Mậu Binh", 8}, {"Xì Tố", 5}, {"đ", 1}, {"😀a", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::count(c.text), c.codePoints) << c.text;
        EXPECT_EQ(Utf8::decode(c.text).size(), c.codePoints) << c.text;
        EXPECT_EQ(Utf8::encode(Utf8::decode(c.text)), c.text);
    }
}

TEST(Utf8Test, ByteRangeAndSubstringFollowCodePoints) {
    const std::string text = "Tiến Lên";
    using Range = std::pair<size_t, size_t>;
    // The accented letter at index 2 takes three bytes after two single-byte ones, so index 3
    // starts at byte 5; index 8 is past the end.
    EXPECT_EQ(Utf8::byteRange(text, 2), Range(2, 3));
    EXPECT_EQ(Utf8::byteRange(text, 3), Range(5, 1));
    EXPECT_EQ(Utf8::byteRange(text, 8).second, 0u);
    EXPECT_EQ(Utf8::substring(text, 2, 3), "ến ");
    EXPECT_EQ(Utf8::substring(text, 5, 100), "Lên");
    EXPECT_EQ(Utf8::substring(text, 50, 1), "");
}

TEST(Utf8Test, MalformedBytesCountOncePerByte) {
    const std::string cases[] = {"\xff", "\xe1\xba", "\xc0\xaf", "\xed\xa0\x80"};
    for (const std::string& bad : cases) {
        const std::string text = "a" + bad + "b";
        const auto decoded = Utf8::decode(text);
        // Each malformed byte becomes one replacement, whether the sequence is truncated, overlong
        // or a surrogate: the two-byte cases give 1 + 2 + 1 = 4 code points.
        ASSERT_EQ(decoded.size(), bad.size() + 2);
        EXPECT_EQ(decoded[1], Utf8::REPLACEMENT);
        EXPECT_EQ(decoded.back(), U'b');
        EXPECT_EQ(Utf8::count(text), decoded.size());
    }
}
