/*
 * Checks how text is measured, wrapped and laid out, and how bitmap font descriptions are parsed.
 * Expectations for outline fonts are mostly relations, such as a width equal to the sum of its
 * advances, so they do not depend on the pixel sizes of one font. The bitmap font test can use
 * exact numbers because it supplies the font description itself. All metrics come from one shared
 * instance, so a measurement must not disturb later ones.
 */
#include "engine/ui/FontMetrics.h"
#include "engine/ui/BitmapFont.h"

#include <gtest/gtest.h>

#include "engine/ui/Utf8.h"
#include "engine_ui/UiTestFiles.h"

namespace {

using engine::FontMetrics;

const std::string FONT = FontMetrics::FALLBACK_FONT;

TEST(FontMetricsTest, MissingFontMeasuresLikeTheFallback) {
    FontMetrics& metrics = FontMetrics::getInstance();
    EXPECT_EQ(metrics.resolveFontPath("fonts/not-there.ttf"), FONT);
    EXPECT_EQ(metrics.resolveFontPath("fonts/not-there.otf"), FONT);
    EXPECT_FLOAT_EQ(metrics.lineWidth("fonts/not-there.ttf", 24, "Tiến Lên"), metrics.lineWidth(FONT, 24, "Tiến Lên"));
    EXPECT_FLOAT_EQ(metrics.lineHeight("fonts/not-there.ttf", 24), metrics.lineHeight(FONT, 24));

    uitest::TempFolder folder;
    // The file exists and begins with OTTO, the signature of an OpenType font, so neither its
    // presence nor its first four bytes give it away. It has to fail while loading and then fall
    // back.
    const std::string corrupt = folder.write("broken.otf", "OTTO and nothing else");
    EXPECT_EQ(metrics.resolveFontPath(corrupt), FONT);
    EXPECT_FLOAT_EQ(metrics.lineWidth(corrupt, 24, "Bầu Cua"), metrics.lineWidth(FONT, 24, "Bầu Cua"));
}

TEST(FontMetricsTest, WidthIsTheSumOfAdvancesAndScalesWithSize) {
    FontMetrics& metrics = FontMetrics::getInstance();
    const float whole = metrics.lineWidth(FONT, 20, "Tiến Lên");
    float sum = 0;
    // Advances are taken per code point and simply added, so there is no kerning between pairs.
    for (char32_t cp : engine::Utf8::decode("Tiến Lên")) sum += metrics.advance(FONT, 20, cp);
    EXPECT_FLOAT_EQ(whole, sum);
    EXPECT_GT(whole, 0);
    // Doubling the size need not double the width exactly, hence the 5 percent of slack.
    EXPECT_NEAR(metrics.lineWidth(FONT, 40, "Tiến Lên"), 2 * whole, whole * 0.05f);
    EXPECT_GT(metrics.lineHeight(FONT, 40), metrics.lineHeight(FONT, 20));
    EXPECT_GE(metrics.lineHeight(FONT, 20), 20);
    // Measured again after size 40 was used, to show that sizes do not leak into each other.
    EXPECT_FLOAT_EQ(metrics.lineWidth(FONT, 20, "Tiến Lên"), whole);
}

TEST(FontMetricsTest, WrapsAtSpacesAndSplitsOnlyOverlongWords) {
    FontMetrics& metrics = FontMetrics::getInstance();
    const float word = metrics.lineWidth(FONT, 20, "Xâm");
    const float pair = metrics.lineWidth(FONT, 20, "Xâm Xâm");
    // One unit of slack keeps rounding from pushing the second word down. The space at the break
    // belongs to neither line.
    auto lines = metrics.wrap(FONT, 20, "Xâm Xâm Xâm", pair + 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"Xâm Xâm", "Xâm"}));

    lines = metrics.wrap(FONT, 20, "Xâm Xâm Xâm", word + 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"Xâm", "Xâm", "Xâm"}));

    // With room for four letters, a word too long for a line is cut into "abcd", "efgh" and the
    // rest, "ij".
    lines = metrics.wrap(FONT, 20, "abcdefghij", metrics.lineWidth(FONT, 20, "abcd") + 0.5f);
    EXPECT_EQ(lines, (std::vector<std::string>{"abcd", "efgh", "ij"}));

    // A width of 0 means no limit, so only the line feed breaks the text and "hai ba" stays whole.
    lines = metrics.wrap(FONT, 20, "một\nhai ba", 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"một", "hai ba"}));
}

TEST(FontMetricsTest, LayoutSizeIsWidestLineByLineCount) {
    FontMetrics& metrics = FontMetrics::getInstance();
    const std::string text = "Chúc mừng bạn đã thắng ván bài này với bộ tứ quý";
    const float maxWidth = 120;
    const auto block = metrics.layout(FONT, 18, text, maxWidth);
    ASSERT_GT(block.lines.size(), 2u);
    float widest = 0;
    for (const auto& line : block.lines) {
        EXPECT_LE(line.width, maxWidth);
        EXPECT_FLOAT_EQ(line.width, metrics.lineWidth(FONT, 18, line.text));
        widest = std::max(widest, line.width);
    }
    // The block is as wide as its widest line, which may be less than the width allowed.
    EXPECT_FLOAT_EQ(block.size.width, widest);
    EXPECT_FLOAT_EQ(block.size.height, block.lines.size() * metrics.lineHeight(FONT, 18));
    EXPECT_TRUE(metrics.layout(FONT, 18, "", 0).lines.empty());
}

TEST(BitmapFontTest, ParsesLineHeightAndAdvances) {
    // The quoted values contain spaces and the lines end in \r\n, so splitting at blanks alone
    // would not do. Ids 48 and 49 are the characters 0 and 1.
    const auto font = engine::BitmapFont::parse(
        "info face=\"Number Font\" size=32 bold=0\r\n"
        "common lineHeight=40 base=30 scaleW=256 scaleH=256 pages=1\r\n"
        "page id=0 file=\"number font.png\"\r\n"
        "chars count=2\r\n"
        "char id=48 x=0 y=0 width=20 height=30 xoffset=0 yoffset=0 xadvance=21 page=0\r\n"
        "char id=49 x=20 y=0 width=10 height=30 xoffset=0 yoffset=0 xadvance=12 page=0\r\n");
    ASSERT_TRUE(font);
    EXPECT_FLOAT_EQ(font->getLineHeight(), 40);
    EXPECT_FLOAT_EQ(font->getNominalSize(), 32);
    EXPECT_EQ(font->getPageFile(), "number font.png");
    const auto block = font->layout("0110", 0.5f, 0);
    // (21 + 12 + 12 + 21) * 0.5 = 33. The line height is scaled too: 40 * 0.5 = 20.
    EXPECT_FLOAT_EQ(block.size.width, (21 + 12 + 12 + 21) * 0.5f);
    EXPECT_FLOAT_EQ(block.size.height, 20);
    // A character that the font does not list takes no room.
    EXPECT_FLOAT_EQ(font->advance(U'x'), 0);
    EXPECT_FALSE(engine::BitmapFont::parse("garbage"));
    EXPECT_FALSE(engine::BitmapFont::load("fonts/missing.fnt"));
}

}  // namespace
