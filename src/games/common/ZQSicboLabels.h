#pragma once

#include "engine/base/Types.h"

#include <string>

class YWLabel;
class ZQMoneyLabel;

// The fonts and labels of the Sic Bo screens. Font sizes are design sizes, scaled by the smaller
// screen ratio. A text label is made whatever the font file (a missing font is measured with the
// fallback font), so the layouts need no null checks.
class ZQSicboLabels {
public:
    static constexpr const char* kBold = "fonts/MyriadPro-BoldCond.otf";
    static constexpr const char* kItalic = "fonts/MyriadPro-CondIt.otf";
    static constexpr const char* kCondensed = "fonts/MyriadPro-Cond.otf";
    static constexpr const char* kBoldItalic = "fonts/MyriadPro-BoldCondIt.otf";
    static constexpr const char* kRegular = "fonts/MyriadPro-Regular.otf";
    static const engine::Color4B kYellow;

    // A one-line label fitted to its text.
    static YWLabel* fitted(const std::string& text, const char* font, float designSize);
    static YWLabel* fitted(const std::string& text, const char* font, float designSize, const engine::Color4B& colour);
    // Lines centred, wrapped at `maxWidth` (screen points), fitted.
    static YWLabel* multiline(const std::string& text, const char* font, float designSize, float maxWidth);
    // A smaller font for a fitted label whose text passes the box (screen points), so that a cell's
    // texts never run into each other whatever the face of the font the device draws them in.
    static void shrinkToFit(YWLabel* label, float maxWidth, float maxHeight);
    // A jackpot amount in the golden bitmap font drawn at `designSize`; a device without that font
    // shows it in the bold face at that size, in gold.
    static ZQMoneyLabel* goldenAmount(const std::string& text, float designSize);
    // A panel title in the title bitmap font, fitted; without that font, in the bold face at 40.
    static YWLabel* title(const std::string& text);
};
