/*
 * Builds and adjusts the labels, buttons and rows used by the shop's panels. Sizes come in as
 * design units and are converted here, so callers should not scale them beforehand. Text is fitted
 * in two ways: button captions get a smaller font, while history labels keep their font and are
 * scaled. The functions keep no state; a history label is created empty and gets its text and
 * place later through setHistoryLabel.
 */
#include "shop/ZQShopViews.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "widgets/ZQWidgetPictures.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"


engine::Size ZQShopViews::buttonSize(float designWidth, float designHeight) {
    return engine::Size(ZQViewUtils::sizeForXSize(designWidth), ZQViewUtils::sizeForMinScale(designHeight));
}

ZQBtn* ZQShopViews::createButton(const engine::Size& size, const std::string& text, const std::string& picture,
                                 float designFontSize, ZQBtnType type, std::function<void()> onTap,
                                 const std::string& font) {
    ZQBtn* button = ZQBtn::createWithSprite(size, text, picture);
    if (!button) return nullptr;
    button->setBtnType(type);
    ZQUtils::enableLblShadow(button->getLabel());
    button->getLabel()->setTextColor(engine::Color4B::WHITE);
    // Needs the caption and the button's size in place, because it measures one against the other.
    setButtonFont(button, font, designFontSize);
    // With an empty onTap no listener is added, so the button does not react to taps through this
    // helper.
    if (onTap) {
        ZQUtils::addTapForNode(button, engine::Director::getInstance()->getEventDispatcher(),
                               [onTap](engine::Touch*, engine::Event*) {
                                   onTap();
                                   return true;
                               });
    }
    return button;
}

ZQBtn* ZQShopViews::createTabButton(const engine::Size& size, const std::string& text, const std::string& picture,
                                    std::function<void()> onTap) {
    return createButton(size, text, picture, 32, ZQBtnTypeNoAnimation, std::move(onTap));
}

void ZQShopViews::setButtonFont(ZQBtn* button, const std::string& font, float designFontSize) {
    // Leaves 8% of the width free: a button 200 wide has room for 184. A caption 230 wide at size
    // 40 shrinks to about 207, 186 and then 168, where it fits at a size near 29.
    const float room = button->getContentSize().width * 0.92f;
    float size = ZQViewUtils::fontSizeForSize(designFontSize);
    button->setFont(font, size);
    // A font wider than the one the design was drawn with must not spill over the button's edges.
    while (button->getLabel()->getContentSize().width > room && size > 8) {
        size *= 0.9f;
        button->setFont(font, size);
    }
}

void ZQShopViews::setTabPicture(ZQBtn* button, bool selected) {
    if (button) button->setBackgroundSpriteImage(selected ? kSelectedTabFile : kTabFile);
}

YWLabel* ZQShopViews::createLabel(const std::string& text, const std::string& font, float designFontSize,
                                  const engine::Color4B& color) {
    YWLabel* label = YWLabel::createWithTTF(text, font, ZQViewUtils::fontSizeForSize(designFontSize));
    if (!label) return nullptr;
    label->setTextColor(color);
    label->sizeToFit();
    return label;
}

YWLabel* ZQShopViews::addTitle(engine::Node* parent, const std::string& text, float designTop) {
    // Without the packaged bitmap font the title is drawn in the bold font, large enough to read.
    YWLabel* title = engine::FileUtils::getInstance()->isFileExist(kTitleFont)
                         ? YWLabel::createWithBMFont(text, kTitleFont)
                         : createLabel(text, kBoldCondFont, 44);
    if (!title) return nullptr;
    // The bitmap-font label has not been fitted yet, and centring below depends on its size.
    title->sizeToFit();
    parent->addChild(title);
    ZQUtils::setHCenter(parent, title);
    ZQUtils::setPaddingTop(parent, title, ZQViewUtils::sizeForYSize(designTop));
    return title;
}

void ZQShopViews::setLabelText(YWLabel* label, const std::string& text) {
    label->setString(text);
    label->sizeToFit();
}

void ZQShopViews::shrinkToWidth(YWLabel* label, float width, const engine::Vec2& pivot) {
    const float natural = label->getContentSize().width;
    label->setAnchorPoint(pivot);
    // A label 300 wide in a space of 240 gets scale 0.8; one 200 wide gets 1. The scale is set on
    // every call, so a reused label returns to full size when its new text fits. An empty label or
    // a width of zero or less also gives 1, which avoids a division by zero and a negative scale.
    label->setScale(natural > width && natural > 0 && width > 0 ? width / natural : 1.0f);
}

std::string ZQShopViews::cardDetailText(const std::string& cardCode) {
    const std::string telco = ZQUtils::telcoFromPaymentCardCode(cardCode);
    // An unknown operator drops its trailing space too, so there are never two spaces before the
    // amount.
    return "Thẻ " + (telco.empty() ? std::string() : telco + " ") + ZQUtils::realMoneyValueFromPaymentCardCode(cardCode);
}

YWLabel* ZQShopViews::addHistoryLabel(engine::Node* row) {
    YWLabel* label = createLabel("", kCondFont, 30);
    if (label) row->addChild(label);
    return label;
}

bool ZQShopViews::addHistorySeparator(engine::Node* row) {
    YWSprite* separator = ZQWidgetPictures::spriteOf(
        kGlowSeparatorFile, engine::Size(ZQViewUtils::sizeForXSize(906), ZQViewUtils::sizeForYSize(46)));
    if (!separator) return false;
    ZQUtils::setHCenter(row, separator);
    row->addChild(separator);
    return true;
}

// The text must be set before shrinking, which measures it. A column from 100 to 300 leaves 190
// design units after the gap of 10.
void ZQShopViews::setHistoryLabel(YWLabel* label, const std::string& text, float designX, float designRight) {
    setLabelText(label, text);
    // Shrunk about its lower-left corner, so that it still starts at its column.
    shrinkToWidth(label, ZQViewUtils::sizeForXSize(designRight - kHistoryColumnGap - designX), engine::Vec2::ZERO);
    ZQUtils::setPosition(label, ZQViewUtils::sizeForXSize(designX), ZQViewUtils::sizeForYSize(4));
}

// The server's string is read as UTC first and only then formatted for display.
std::string ZQShopViews::historyTimeText(const std::string& createdAt) {
    return ZQUtils::formatTimeShowDateTime(ZQUtils::timeFromUTCDateStringFromServer(createdAt));
}
