/*
 * Builds labels by two routes. Plain text goes through made, which turns a design size into a font
 * size, and is then fitted to its text. Golden amounts and titles look for a bitmap font file
 * first and fall back to the bold TTF face. Only font sizes are scaled here; widths and heights
 * are used as passed.
 */
#include "games/common/ZQSicboLabels.h"

#include "engine/platform/FileUtils.h"
#include "engine/ui/Label.h"
#include "kit/YWLabel.h"
#include "widgets/ZQMoneyLabel.h"
#include "util/ZQViewUtils.h"

#include <algorithm>

const engine::Color4B ZQSicboLabels::kYellow(255, 243, 0, 255);

namespace {

YWLabel* made(const std::string& text, const char* font, float designSize) {
    return YWLabel::createWithTTF(text, font, ZQViewUtils::fontSizeForSize(designSize));
}

}  // namespace

YWLabel* ZQSicboLabels::fitted(const std::string& text, const char* font, float designSize) {
    YWLabel* label = made(text, font, designSize);
    label->sizeToFit();
    return label;
}

YWLabel* ZQSicboLabels::fitted(const std::string& text, const char* font, float designSize,
                               const engine::Color4B& colour) {
    YWLabel* label = made(text, font, designSize);
    label->setTextColor(colour);
    label->sizeToFit();
    return label;
}

// Scales the font by the tighter of the two box ratios. A 200 x 20 label in a 100 x 30 box has
// ratios 0.5 and 1.5, so a font size of 24 becomes 12. A label already inside the box is left
// alone, never enlarged.
void ZQSicboLabels::shrinkToFit(YWLabel* label, float maxWidth, float maxHeight) {
    const engine::Size& size = label->getContentSize();
    // Keeps the divisions below from dividing by zero when the label has no extent.
    if (size.width <= 0 || size.height <= 0) return;
    const float ratio = std::min(maxWidth / size.width, maxHeight / size.height);
    if (ratio >= 1) return;
    // A line width limit marks a wrapped label, which has to be refitted as multiline.
    const bool wraps = label->getLabel()->getMaxLineWidth() > 0;
    label->setFontSize(label->getLabel()->getTTFConfig().fontSize * ratio);
    if (wraps) {
        label->sizeToFitForMultilineText();
    } else {
        label->sizeToFit();
    }
}

ZQMoneyLabel* ZQSicboLabels::goldenAmount(const std::string& text, float designSize) {
    static const char* const kGoldenFont = "fonts/goldenfont.fnt";
    const float size = ZQViewUtils::fontSizeForSize(designSize);
    ZQMoneyLabel* label = nullptr;
    if (engine::FileUtils::getInstance()->isFileExist(kGoldenFont)) {
        label = ZQMoneyLabel::createWithBMFont(text, kGoldenFont);
        // The bitmap route takes no font size, so the node is scaled instead: a size of 36 gives
        // 0.5.
        if (label) label->setScale(size / 72);
    } else {
        label = ZQMoneyLabel::createWithTTF(text, kBold, size);
        if (label) label->setTextColor(engine::Color4B(255, 214, 80, 255));
    }
    if (label) label->sizeToFit();
    return label;
}

YWLabel* ZQSicboLabels::title(const std::string& text) {
    static const char* const kTitleFont = "fonts/titlefont.fnt";
    YWLabel* label = engine::FileUtils::getInstance()->isFileExist(kTitleFont)
                         ? YWLabel::createWithBMFont(text, kTitleFont)
                         : YWLabel::createWithTTF(text, kBold, ZQViewUtils::fontSizeForSize(40));
    if (label) label->sizeToFit();
    return label;
}

YWLabel* ZQSicboLabels::multiline(const std::string& text, const char* font, float designSize, float maxWidth) {
    YWLabel* label = made(text, font, designSize);
    label->setHAlignment(engine::TextHAlignment::CENTER);
    // Set before fitting, since the limit decides where the lines break.
    label->setMaxLineWidth(maxWidth);
    label->sizeToFitForMultilineText();
    return label;
}
