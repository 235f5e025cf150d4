#pragma once

#include "engine/base/Types.h"

#include <string>

namespace engine {
class EventDispatcher;
}  // namespace engine

class YWCircleSprite;
class YWLabel;
class YWSprite;
class ZQBtn;

// The looks that the player lists and panels share: the fonts, the name and caption colours, the round
// avatar with its grey placeholder and the glow separator under every row.
class ZQSocialLooks {
public:
    static constexpr const char* kFont = "fonts/MyriadPro-Cond.otf";
    static constexpr const char* kRegularFont = "fonts/MyriadPro-Regular.otf";
    static constexpr const char* kBoldFont = "fonts/MyriadPro-BoldCond.otf";
    static constexpr const char* kBoldItalicFont = "fonts/MyriadPro-BoldCondIt.otf";
    static constexpr const char* kTitleFont = "fonts/titlefont.fnt";
    static constexpr const char* kSeparatorFile = "icon/glow_separator.png";
    static constexpr const char* kTabFile = "icon/purple_btn.png";
    static constexpr const char* kSelectedTabFile = "icon/selected_purple_btn.png";
    static constexpr float kFontSize = 26;
    static constexpr engine::Color4B kNameColor{253, 115, 60, 255};
    static constexpr engine::Color4B kCaptionColor{160, 90, 120, 255};
    static constexpr engine::Color4B kWhite{255, 255, 255, 255};

    // A label of the design font size (scaled by the smaller ratio) in that colour, fitted to its text.
    static YWLabel* label(const std::string& text, const std::string& fontFile, float designFontSize,
                          const engine::Color4B& color = kWhite);
    // A title in the bitmap title font, fitted.
    static YWLabel* title(const std::string& text);
    // A round avatar of that (screen) size showing the grey placeholder.
    static YWCircleSprite* avatar(const engine::Size& size);
    static YWSprite* separator(const engine::Size& size);
    // Sets the text and fits the label to it.
    static void showText(YWLabel* label, const std::string& text);
    // Sets the text and fits it to its lines wrapped at the label's wrapping width.
    static void showWrappedText(YWLabel* label, const std::string& text);
    // Shows the text fitted at the design font size, or at a smaller one when it would be wider
    // than maxWidth (screen points).
    static void showTextWithin(YWLabel* label, const std::string& text, float designFontSize, float maxWidth);

    // The button's caption in that font, smaller than the design size when it would not fit the button.
    static void fitCaption(ZQBtn* button, const std::string& fontFile, float designFontSize);
    // A side panel's tab: a purple button of 212 x 56 design units, its caption fitted in bold italic
    // 32, shown unselected; null when it could not be made.
    static ZQBtn* tab(const std::string& text);
    static void showTabSelected(ZQBtn* tab, bool selected);

    static engine::EventDispatcher* dispatcher();
};
