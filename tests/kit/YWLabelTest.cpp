/*
 * Checks how the basic widget and the text widget built on it handle size, alignment, background
 * and opacity. The text widget wraps an inner engine label and has a content size of its own,
 * which changes only when a test sets it or asks for a fit. Alignment then places the inner label
 * within that size, and background pictures are stretched to it. Most tests therefore set or fit
 * the size first and then compare the inner label or the picture with it.
 */
#include "KitFixture.h"

#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "util/ZQUtils.h"

#include "engine/scene/LayerColor.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

namespace {

using engine::Size;
using engine::Vec2;

using YWLabelTest = KitFixture;

const char* const kFont = "fonts/MyriadPro-Cond.otf";

TEST_F(YWLabelTest, NodeIsPlacedByItsCornerAndColoursItsBackground) {
    YWNode* node = YWNode::create();
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->getIsEnable());
    EXPECT_TRUE(node->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(node->getContentSize(), Size(0, 0));
    // The background layer exists from creation but stays hidden until a colour is set.
    EXPECT_FALSE(node->getBackgroundLayer()->isVisible());
    node->setContentSize(Size(80, 30));
    node->setBackgroundColor(engine::Color4B(10, 20, 30, 128));
    EXPECT_TRUE(node->getBackgroundLayer()->isVisible());
    EXPECT_EQ(node->getBackgroundLayer()->getContentSize(), Size(80, 30));
    EXPECT_EQ(node->getBackgroundLayer()->getColor(), engine::Color3B(10, 20, 30));
    // The layer takes the colour in two parts: red, green and blue as its colour, and the alpha of
    // 128 as its opacity.
    EXPECT_EQ(node->getBackgroundLayer()->getOpacity(), 128);
}

TEST_F(YWLabelTest, SizeStaysZeroUntilFittedAndTextChangesKeepIt) {
    YWLabel* label = YWLabel::createWithTTF("Tiến Lên", kFont, 32);
    ASSERT_NE(label, nullptr);
    // The inner label already has text at this point. The widget's own size is still zero because
    // nothing has fitted it.
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_EQ(label->getLabel()->getTextColor(), engine::Color4B::WHITE);

    label->sizeToFit();
    Size fitted = label->getContentSize();
    EXPECT_GT(fitted.width, 0);
    EXPECT_EQ(fitted, label->getLabel()->getContentSize());
    EXPECT_EQ(label->getLabel()->getPosition(), Vec2(0, 0));

    label->setString("Tiến Lên Miền Nam");
    // New text leaves the widget at its old size, so a caller that wants it to follow the text
    // must call sizeToFit() again.
    EXPECT_EQ(label->getContentSize(), fitted);
    label->sizeToFit();
    EXPECT_GT(label->getContentSize().width, fitted.width);

    label->setFontSize(16);
    label->sizeToFit();
    EXPECT_LT(label->getContentSize().height, fitted.height);
}

TEST_F(YWLabelTest, WrappedTextFitsToTheWrapWidthOrTheCappedText) {
    const std::string text = "Một hai ba bốn năm sáu bảy tám chín mười";
    YWLabel* label = YWLabel::createWithTTF(text, kFont, 24);
    label->setMaxLineWidth(120);
    label->sizeToFit();
    // After wrapping, the fitted width is the wrap width of 120 itself, not that of the longest
    // line. The height has to agree with ZQUtils::heightOfText, so that space measured ahead of
    // time matches the real label.
    EXPECT_EQ(label->getContentSize().width, 120);
    EXPECT_GT(label->getLabel()->getStringNumLines(), 1);
    EXPECT_FLOAT_EQ(label->getContentSize().height,
                    ZQUtils::heightOfText(text, 120, kFont, 24));

    YWLabel* shortText = YWLabel::createWithTTF("ba", kFont, 24);
    shortText->setMaxLineWidth(500);
    // This fit caps the width at the text: "ba" is far narrower than 500, so the widget shrinks to
    // the word and leaves no gap on its left.
    shortText->sizeToFitForMultilineText();
    float textWidth = shortText->getLabel()->getContentSize().width;
    EXPECT_FLOAT_EQ(shortText->getContentSize().width, textWidth);
    EXPECT_FLOAT_EQ(shortText->getLabel()->getPositionX(), 0);
}

TEST_F(YWLabelTest, AlignmentPlacesTheTextInTheCurrentSize) {
    YWLabel* label = YWLabel::createWithTTF("XU", kFont, 20);
    Size text = label->getLabel()->getContentSize();
    label->setContentSize(Size(200, 100));
    label->setCenterAlignment();
    // The free space is shared equally. For a text 40 wide in the width of 200, x would be (200 -
    // 40) / 2 = 80, and 160 once aligned to the right.
    EXPECT_FLOAT_EQ(label->getLabel()->getPositionX(), (200 - text.width) / 2);
    EXPECT_FLOAT_EQ(label->getLabel()->getPositionY(), (100 - text.height) / 2);
    label->setHAlignment(engine::TextHAlignment::RIGHT);
    label->setVAlignment(engine::TextVAlignment::TOP);
    EXPECT_FLOAT_EQ(label->getLabel()->getPositionX(), 200 - text.width);
    // y grows upwards from the bottom edge, so text at the top has the largest y, not zero.
    EXPECT_FLOAT_EQ(label->getLabel()->getPositionY(), 100 - text.height);
}

TEST_F(YWLabelTest, BackgroundPicturesFollowTheSizeAndCanBeHidden) {
    YWLabel* label = YWLabel::createWithTTF("+5.000", kFont, 20);
    label->setContentSize(Size(90, 40));
    label->setBackgroundImage("icon/a.png");
    ASSERT_NE(label->getBackgroundImage(), nullptr);
    // The file is 10x20, so a size of 90x40 shows that the picture was stretched to the widget.
    EXPECT_EQ(label->getBackgroundImage()->getContentSize(), Size(90, 40));
    label->sizeToFit();
    // The fit changes the widget after the picture was set, and the picture has to follow.
    EXPECT_EQ(label->getBackgroundImage()->getContentSize(), label->getContentSize());
    label->set9SpriteBackgroundImage("icon/b.png");
    EXPECT_EQ(label->getBackgroundImage()->getContentSize(), label->getContentSize());
    label->setBgImageTransparent(true);
    EXPECT_FALSE(label->getBackgroundImage()->isVisible());
    label->setBgImageTransparent(false);
    EXPECT_TRUE(label->getBackgroundImage()->isVisible());
}

TEST_F(YWLabelTest, ClippedAndBitmapForms) {
    YWLabel* clipped = YWLabel::createClipToBoundWithTTF("a very long player name", kFont, 24);
    ASSERT_NE(clipped, nullptr);
    clipped->setContentSize(Size(50, 30));
    // The clipping node is the direct parent of the inner label, so code that walks up from the
    // label meets it before the widget.
    EXPECT_EQ(dynamic_cast<engine::ClippingNode*>(clipped->getLabel()->getParent()) != nullptr, true);

    YWLabel* bitmap = YWLabel::createWithBMFont("123", "fonts/titlefont.fnt");
    ASSERT_NE(bitmap, nullptr);
    bitmap->sizeToFit();
    EXPECT_GT(bitmap->getContentSize().width, 0);

    YWLabel* shadowed = YWLabel::createWithTTF("x", kFont, 20);
    ZQUtils::enableLblShadow(shadowed);
    EXPECT_TRUE(shadowed->getLabel()->isShadowEnabled());
    EXPECT_EQ(shadowed->getLabel()->getShadowColor(), engine::Color4B(0, 0, 0, 255));
    // With y pointing up, (1, -1) puts the shadow one point to the right and one below the text.
    EXPECT_EQ(shadowed->getLabel()->getShadowOffset(), Size(1, -1));
}

TEST_F(YWLabelTest, AFadeOfTheWidgetReachesItsTextInEveryForm) {
    YWLabel* plain = YWLabel::createWithTTF("+35.000", kFont, 24);
    YWLabel* clipped = YWLabel::createClipToBoundWithTTF("+35.000", kFont, 24);
    // In the clipped form a clipping node stands between the widget and its text, so opacity has
    // to be passed on through one more level than in the plain form.
    for (YWLabel* label : {plain, clipped}) {
        ASSERT_NE(label, nullptr);
        label->setBackgroundImage("icon/yellow_square_bg.png");
        label->setOpacity(0);
        // The displayed opacity includes what the parents pass down. The label's own opacity would
        // not show whether the fade arrived.
        EXPECT_EQ(label->getLabel()->getDisplayedOpacity(), 0) << "a faded call-out shows no text";
        label->setOpacity(255);
        EXPECT_EQ(label->getLabel()->getDisplayedOpacity(), 255);
    }
}

}  // namespace
