/*
 * Checks that labels measure, wrap, align and colour text in agreement with the font metrics. Most
 * expected sizes are computed with FontMetrics or Label::measureText for the same font and size,
 * so both sides must agree whichever font stands behind the path. Single letters can be reached in
 * two ways: getLetter makes a sprite on demand, and setLettersColor colours a range without making
 * sprites. Both belong to the current string, and setString drops them.
 */
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/BitmapFont.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/NodeText.h"
#include "engine/ui/Sprite.h"
#include "engine_ui/UiTestFiles.h"
#include "support/EngineFixture.h"
#include "support/NodeQueries.h"

namespace {

using engine::FontMetrics;
using engine::Label;
using engine::Size;
using engine::TextHAlignment;
using engine::TextVAlignment;

const std::string FONT = "fonts/Roboto-Regular.ttf";  // not shipped here: measured with the fallback
const std::string SENTENCE = "Người chơi đã rời khỏi bàn, ván bài tiếp theo sẽ bắt đầu sau mười giây";

class LabelTest : public testsupport::EngineFixture {};

TEST_F(LabelTest, SizedToFitEqualsTheMeasuredText) {
    // The literals are wrapped because the braced list needs a single element type, and SENTENCE
    // is a std::string.
    for (const std::string& text : {std::string("Tiến Lên"), SENTENCE, std::string("1.000.000")}) {
        Label* label = Label::createWithTTF(text, FONT, 22);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), Label::measureText(text, FONT, 22)) << text;
        EXPECT_EQ(label->getContentSize(), Label::createWithTTF(text, FONT, 22)->getContentSize());
        EXPECT_FLOAT_EQ(label->getContentSize().width, FontMetrics::getInstance().lineWidth(FONT, 22, text));
        EXPECT_FLOAT_EQ(label->getContentSize().height, FontMetrics::getInstance().lineHeight(FONT, 22));
    }
}

TEST_F(LabelTest, WrappedHeightIsLinesTimesLineHeight) {
    // A width of 180 with a height of 0 fixes the width and lets the height grow with the number
    // of lines.
    Label* label = Label::createWithTTF(SENTENCE, FONT, 20, Size(180, 0));
    ASSERT_NE(label, nullptr);
    const int lines = label->getStringNumLines();
    EXPECT_GT(lines, 2);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 180);
    EXPECT_FLOAT_EQ(label->getContentSize().height, lines * FontMetrics::getInstance().lineHeight(FONT, 20));
    EXPECT_EQ(label->getContentSize().height, Label::measureText(SENTENCE, FONT, 20, 180).height);
    for (const std::string& line : label->getLines()) {
        EXPECT_LE(FontMetrics::getInstance().lineWidth(FONT, 20, line), 180) << line;
    }

    Label* free = Label::createWithTTF(SENTENCE, FONT, 20);
    // A maximum line width breaks the text into as many lines as the fixed width did, but the
    // label then takes the size of its text, which may be narrower than 180.
    free->setMaxLineWidth(180);
    EXPECT_EQ(free->getStringNumLines(), lines);
    EXPECT_EQ(free->getContentSize(), free->getTextSize());
    EXPECT_LE(free->getContentSize().width, 180);
}

TEST_F(LabelTest, FixedDimensionsHoldAndShrinkFits) {
    Label* label = Label::createWithTTF(SENTENCE, FONT, 30, Size(200, 60));
    // With both dimensions set the label keeps its size, even though the sentence at size 30 does
    // not fit.
    EXPECT_EQ(label->getContentSize(), Size(200, 60));
    label->setOverflow(Label::Overflow::SHRINK);
    // Shrinking lowers the size used for drawing until the wrapped text is no more than 60 high.
    EXPECT_LT(label->getRenderingFontSize(), 30);
    EXPECT_LE(label->getTextSize().height, 60);
    // In this mode the fixed height of 60 gives way to the height of the text.
    label->setOverflow(Label::Overflow::RESIZE_HEIGHT);
    EXPECT_FLOAT_EQ(label->getContentSize().height, label->getTextSize().height);
}

TEST_F(LabelTest, LettersAreAddressedByCodePoint) {
    Label* label = Label::createWithTTF("Tiến Lên", FONT, 24);
    // Valid indices run from 0 to 7; one step beyond either end gives null.
    EXPECT_EQ(label->getStringLength(), 8);
    EXPECT_EQ(label->getLetter(8), nullptr);
    EXPECT_EQ(label->getLetter(-1), nullptr);

    // T is 0 and i is 1, so index 2 is ế. Counting bytes would land inside that letter's
    // three-byte sequence for any index from 2 to 4.
    engine::Sprite* e = label->getLetter(2);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getName(), "ế");
    e->setColor(engine::Color3B::YELLOW);
    // Asking again returns the same sprite, which is why the colour set on it is still there.
    EXPECT_EQ(label->getLetter(2), e);
    EXPECT_EQ(label->getLetter(2)->getColor(), engine::Color3B::YELLOW);
    EXPECT_EQ(e->getParent(), label);

    // Starts below zero so that the first letter passes. The loop also visits index 4, the space,
    // which therefore has a sprite and a position of its own.
    float lastX = -1;
    for (int i = 0; i < label->getStringLength(); ++i) {
        engine::Sprite* letter = label->getLetter(i);
        EXPECT_GT(letter->getPositionX(), lastX);
        // Positions are letter centres, and on a single line these lie at half the label's height.
        EXPECT_FLOAT_EQ(letter->getPositionY(), label->getContentSize().height / 2);
        lastX = letter->getPositionX();
    }
    EXPECT_LT(lastX, label->getContentSize().width);

    label->setString("Xì Tố");
    EXPECT_EQ(label->getStringLength(), 5);
    // The new string detaches the old sprites, so a pointer from getLetter should not be kept
    // across setString.
    EXPECT_EQ(e->getParent(), nullptr);
}

TEST_F(LabelTest, ARangeOfLettersIsColouredWithoutASpriteEach) {
    const engine::Color3B orange(253, 115, 60);
    // The expected range runs from expectedFirst up to, but not including, expectedEnd; 0 and 0
    // mean that no letter is coloured.
    struct Case {
        const char* name;
        int first;
        int count;
        int expectedFirst;
        int expectedEnd;
    };
    const int letters = 8;  // "Tiến Lên"
    // A range is cut to the text, not rejected: first -2 with count 4 covers -2 to 1, which leaves
    // letters 0 and 1. Adding 1 and INT_MAX does not fit in an int, so the end of the range cannot
    // be a plain int sum.
    const Case cases[] = {
        {"inside the text", 2, 3, 2, 5},
        {"the whole text", 0, letters, 0, letters},
        {"running past the end", 5, 100, 5, letters},
        {"starting before the start", -2, 4, 0, 2},
        {"a count that overflows an int", 1, INT_MAX, 1, letters},
        {"past the end", letters, 3, 0, 0},
        {"empty", 3, 0, 0, 0},
        {"negative count", 3, -2, 0, 0},
        {"before the start only", INT_MIN, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* label = Label::createWithTTF("Tiến Lên", FONT, 24);
        label->setLettersColor(c.first, c.count, orange);
        // Looks one index beyond each end as well; those positions must answer white.
        for (int i = -1; i <= letters; ++i) {
            SCOPED_TRACE(i);
            const bool coloured = i >= c.expectedFirst && i < c.expectedEnd;
            EXPECT_EQ(label->getLetterColor(i), coloured ? orange : engine::Color3B::WHITE);
        }
        // Colouring must not create letter sprites, so the label still has no children.
        EXPECT_FALSE(label->hasLetters());
        EXPECT_EQ(label->getChildrenCount(), 0u);
    }
}

TEST_F(LabelTest, LetterColoursAndLetterSpritesAgreeAndGoWithTheText) {
    Label* label = Label::createWithTTF("Tiến Lên", FONT, 24);
    // This sprite exists before the range is coloured and letter 2 is first asked for afterwards;
    // both must be yellow. Letter 3 is the first one outside the range of three.
    engine::Sprite* made = label->getLetter(1);
    label->setLettersColor(0, 3, engine::Color3B::YELLOW);
    EXPECT_EQ(made->getColor(), engine::Color3B::YELLOW);
    EXPECT_EQ(label->getLetter(2)->getColor(), engine::Color3B::YELLOW);
    EXPECT_EQ(label->getLetter(3)->getColor(), engine::Color3B::WHITE);

    label->setString("Xì Tố");
    EXPECT_FALSE(label->hasLetterColors());
    EXPECT_EQ(label->getLetterColor(0), engine::Color3B::WHITE);
}

TEST_F(LabelTest, AlignmentMovesLettersInsideTheDimensions) {
    struct Case { TextHAlignment h; TextVAlignment v; float expectedLeft; float expectedTop; };
    Label* probe = Label::createWithTTF("Bài", FONT, 20);
    const Size text = probe->getContentSize();
    const Size box(300, 100);
    // Y grows upward, so text at the top has its upper edge at the box height of 100, and text at
    // the bottom has it at its own height. Centred, the upper edge lies half the text height above
    // the middle.
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 0, box.height},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, (box.width - text.width) / 2, (box.height + text.height) / 2},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, box.width - text.width, text.height},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithTTF("Bài", FONT, 20, box, c.h, c.v);
        engine::Sprite* first = label->getLetter(0);
        // A letter's position is its centre, so half its width or height leads to its left or
        // upper edge.
        EXPECT_NEAR(first->getPositionX() - first->getContentSize().width / 2, c.expectedLeft, 0.01f);
        EXPECT_NEAR(first->getPositionY() + first->getContentSize().height / 2, c.expectedTop, 0.01f);
    }
}

TEST_F(LabelTest, BitmapFontsUseTheirAdvancesOrTheFallback) {
    uitest::TempFolder folder;
    // Ids 49 and 50 are the characters 1 and 2, so "1221" is 20 + 30 + 30 + 20 = 100 wide. Setting
    // the size to 20, half of the font's 40, halves both sides to 50 x 25.
    const std::string fnt = folder.write("digits.fnt",
                                         "info face=\"digits\" size=40\n"
                                         "common lineHeight=50 base=40 pages=1\n"
                                         "page id=0 file=\"digits.png\"\n"
                                         "char id=49 xadvance=20\nchar id=50 xadvance=30\n");
    Label* label = Label::createWithBMFont(fnt, "1221");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(100, 50));
    label->setBMFontSize(20);
    EXPECT_EQ(label->getContentSize(), Size(50, 25));

    Label* missing = Label::createWithBMFont("fonts/none.fnt", "1221");
    // A missing bitmap font still gives a usable label, measured with the fallback font and size
    // until a size is set.
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getContentSize(),
              Label::measureText("1221", Label::BITMAP_FALLBACK_FONT, Label::BITMAP_FALLBACK_SIZE));
    EXPECT_FLOAT_EQ(missing->getRenderingFontSize(), Label::BITMAP_FALLBACK_SIZE);
    missing->setBMFontSize(40);
    EXPECT_EQ(missing->getContentSize(), Label::measureText("1221", Label::BITMAP_FALLBACK_FONT, 40));
    EXPECT_FLOAT_EQ(missing->getRenderingFontSize(), 40);
    // Loaded fonts are cached beyond one label, and this one came from a folder local to the test,
    // so it is not left for later tests.
    engine::BitmapFont::clearCache();
}

TEST_F(LabelTest, EffectsAndTextQueries) {
    Label* label = Label::createWithSystemFont("Mậu Binh", "Arial", 18);
    label->enableShadow(engine::Color4B::BLACK, Size(2, -3));
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getShadowOffset(), Size(2, -3));
    label->setTextColor(engine::Color4B(1, 2, 3, 4));
    EXPECT_EQ(label->getTextColor(), engine::Color4B(1, 2, 3, 4));
    engine::Sprite* background = engine::Sprite::create();
    label->setBackgroundSprite(background);
    EXPECT_EQ(background->getParent(), label);
    // The background becomes a child with a negative order, which sorts it ahead of children at
    // order 0.
    EXPECT_EQ(background->getLocalZOrder(), -1);
    EXPECT_EQ(engine::NodeText::textOf(*label), "Mậu Binh");
    // A node that carries no text answers with no value, not with an empty string.
    EXPECT_EQ(engine::NodeText::textOf(*background), std::nullopt);

    // The search reads node text through this extractor, so it is registered before findByText is
    // called.
    testsupport::registerTextExtractor(engine::NodeText::textOf);
    engine::Node* root = engine::Node::create();
    root->addChild(label);
    EXPECT_EQ(testsupport::findByText(root, "Mậu Binh"), label);
    // A label without text has no size at all, not even the height of one line.
    EXPECT_EQ(Label::create()->getContentSize(), Size::ZERO);
}

}  // namespace
