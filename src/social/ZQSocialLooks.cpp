/*
 * Builds the labels, tabs, avatars and separators of the social screens and refits their texts.
 * Font sizes arrive in design units and are converted here before they reach a label or button,
 * while the widths they are fitted to are screen sizes. Fitting first measures the text at its
 * full size and then, if it is too wide, scales the font by room over width.
 */
#include "social/ZQSocialLooks.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Director.h"

YWLabel* ZQSocialLooks::label(const std::string& text, const std::string& fontFile, float designFontSize,
                              const engine::Color4B& color) {
    YWLabel* label = YWLabel::createWithTTF(text, fontFile, ZQViewUtils::fontSizeForSize(designFontSize));
    if (!label) return nullptr;
    label->setTextColor(color);
    label->sizeToFit();
    return label;
}

YWLabel* ZQSocialLooks::title(const std::string& text) {
    YWLabel* label = YWLabel::createWithBMFont(text, kTitleFont);
    if (label) label->sizeToFit();
    return label;
}

YWCircleSprite* ZQSocialLooks::avatar(const engine::Size& size) {
    return YWCircleSprite::create(size, YWSprite::kPlaceholderFile);
}

YWSprite* ZQSocialLooks::separator(const engine::Size& size) {
    return ZQWidgetPictures::spriteOf(kSeparatorFile, size);
}

void ZQSocialLooks::showText(YWLabel* label, const std::string& text) {
    if (!label) return;
    label->setString(text);
    label->sizeToFit();
}

void ZQSocialLooks::showWrappedText(YWLabel* label, const std::string& text) {
    if (!label) return;
    label->setString(text);
    label->sizeToFitForMultilineText();
}

void ZQSocialLooks::showTextWithin(YWLabel* label, const std::string& text, float designFontSize, float maxWidth) {
    if (!label) return;
    float fontSize = ZQViewUtils::fontSizeForSize(designFontSize);
    // The full size is set on each call, because an earlier, longer text may have left the label
    // at a smaller one.
    label->setFontSize(fontSize);
    showText(label, text);
    const float width = label->getContentSize().width;
    // A width of 0 would break the division below, and without a positive maxWidth there is
    // nothing to fit to, so the text then stays at full size.
    if (width <= maxWidth || width <= 0 || maxWidth <= 0) return;
    // With font size 30, a text 200 wide and a maxWidth of 150, the new size is 30 * 150 / 200 =
    // 22.5.
    label->setFontSize(fontSize * maxWidth / width);
    label->sizeToFit();
}

void ZQSocialLooks::fitCaption(ZQBtn* button, const std::string& fontFile, float designFontSize) {
    if (!button || !button->getLabel()) return;
    const float fontSize = ZQViewUtils::fontSizeForSize(designFontSize);
    button->setFont(fontFile, fontSize);
    // 16 design units of the button's width, both sides together, stay free of the caption.
    const float room = button->getContentSize().width - ZQViewUtils::sizeForXSize(16);
    // Read after setFont, so that the width belongs to the new font and not to the one the button
    // was made with.
    const float width = button->getLabel()->getContentSize().width;
    if (width > room && width > 0 && room > 0) button->setFont(fontFile, fontSize * room / width);
}

ZQBtn* ZQSocialLooks::tab(const std::string& text) {
    ZQBtn* button = ZQBtn::createWithSprite(
        engine::Size(ZQViewUtils::sizeForXSize(212), ZQViewUtils::sizeForYSize(56)), text, kTabFile);
    if (!button) return nullptr;
    fitCaption(button, kBoldItalicFont, 32);
    button->setBtnType(ZQBtnTypeNoAnimation);
    return button;
}

// Swaps only the background picture, so the fitted caption stays as it is; the tab must not be
// null.
void ZQSocialLooks::showTabSelected(ZQBtn* tab, bool selected) {
    tab->setBackgroundSpriteImage(selected ? kSelectedTabFile : kTabFile);
}

engine::EventDispatcher* ZQSocialLooks::dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}
