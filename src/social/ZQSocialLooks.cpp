#include "social/ZQSocialLooks.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQViewUtils.h"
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

engine::EventDispatcher* ZQSocialLooks::dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}
