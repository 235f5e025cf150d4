#pragma once

#include "widgets/ZQBtn.h"

#include "engine/base/Types.h"

#include <functional>
#include <string>
#include <vector>

class YWLabel;

// The look the shop's panels share: their fonts, tab pictures, titles, labels and buttons. Button
// widths scale with the horizontal ratio; their heights with the smaller of the two ratios, so that
// the stacked rows of a form stay inside their panel on screens wider than the design screen.
class ZQShopViews {
public:
    static constexpr const char* kTitleFont = "fonts/titlefont.fnt";
    static constexpr const char* kButtonFont = "fonts/MyriadPro-BoldCondIt.otf";
    static constexpr const char* kCondFont = "fonts/MyriadPro-Cond.otf";
    static constexpr const char* kBoldCondFont = "fonts/MyriadPro-BoldCond.otf";
    static constexpr const char* kRegularFont = "fonts/MyriadPro-Regular.otf";
    static constexpr const char* kSemiboldFont = "fonts/MyriadPro-Semibold.otf";
    static constexpr const char* kSelectedTabFile = "icon/selected_purple_btn.png";
    static constexpr const char* kTabFile = "icon/purple_btn.png";
    static constexpr const char* kMoneyIconFile = "icon/money_icon.png";
    static constexpr const char* kGlowSeparatorFile = "icon/glow_separator.png";
    // Design units kept free between two columns of the money history.
    static constexpr float kHistoryColumnGap = 10;

    // Design width and height of a button or box in screen points.
    static engine::Size buttonSize(float designWidth, float designHeight);

    // A button over a stretched picture whose label is white, in `font` at the design size, with the
    // standard shadow; `onTap` runs on a tap (the tap helpers refuse it while the button is disabled).
    static ZQBtn* createButton(const engine::Size& size, const std::string& text, const std::string& picture,
                               float designFontSize, ZQBtnType type, std::function<void()> onTap,
                               const std::string& font = kButtonFont);
    // The caption in `font` at the design size, or smaller until it fits inside the button.
    static void setButtonFont(ZQBtn* button, const std::string& font, float designFontSize);
    // A tab button: the button font at size 32, no press animation.
    static ZQBtn* createTabButton(const engine::Size& size, const std::string& text, const std::string& picture,
                                  std::function<void()> onTap);
    // The selected picture of a tab or choice button, or its plain one.
    static void setTabPicture(ZQBtn* button, bool selected);

    // A label in the font at the design size, fitted to its text.
    static YWLabel* createLabel(const std::string& text, const std::string& font, float designFontSize,
                                const engine::Color4B& color = engine::Color4B::WHITE);
    // A panel title in the title font, fitted, centred horizontally in `parent` and `designTop`
    // (vertical ratio) below its top edge.
    static YWLabel* addTitle(engine::Node* parent, const std::string& text, float designTop);
    // New text for a fitted label.
    static void setLabelText(YWLabel* label, const std::string& text);
    // Scales a fitted label down to at most `width`, never up, about `pivot` (its middle unless
    // given, so that a label centred by its size stays centred).
    static void shrinkToWidth(YWLabel* label, float width, const engine::Vec2& pivot = engine::Vec2(0.5f, 0.5f));

    // The money history's rows: a label in the row font whose bottom edge stands 4 design units
    // (vertical ratio) above the row's, and the glow separator along the row's bottom edge.
    static YWLabel* addHistoryLabel(engine::Node* row);
    static bool addHistorySeparator(engine::Node* row);
    // The label's text, fitted, at the design x; shrunk when it would reach past the design x where
    // the next column starts.
    static void setHistoryLabel(YWLabel* label, const std::string& text, float designX, float designRight);
    // A row's "created_at" as the local day and time.
    static std::string historyTimeText(const std::string& createdAt);
    // "Thẻ <operator> <amount> VND" of a history row's card code.
    static std::string cardDetailText(const std::string& cardCode);
    // The column-heading blue of the shop's tables.
    static engine::Color4B headingColor() { return engine::Color4B(77, 222, 247, 255); }
};
