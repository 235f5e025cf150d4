#pragma once

#include "engine/base/Types.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {
class Node;
}  // namespace engine
class YWLabel;
class YWSprite;
class ZQMinigame;

// What the rows of the minigame leaderboards share: their labels, the money icon of the minigame's
// currency, the separator line under a row and the texts of a record's time and amounts. Lengths are
// design units of the row: horizontal ones by the width ratio, vertical ones by the height ratio.
class ZQMinigameCellParts {
public:
    static constexpr const char* kFont = "fonts/MyriadPro-Cond.otf";
    static constexpr float kFontSize = 30;

    static YWLabel* label();
    static YWSprite* moneyIcon(ZQMinigame* minigame);
    // Centred horizontally at the bottom of the row; added last so that it lies over the rest.
    static bool addSeparator(engine::Node* row);

    // "created_at" in local time as day/month/year hours:minutes; empty when the record has none.
    static std::string timeText(const nlohmann::json& record);

    // The label with the text, fitted, its lower edge at `bottom` (screen points); `left`, `centre`
    // and `right` are design units. A text wider than `maxWidth` (design units, 0 for no limit) gets
    // a smaller font, so that the columns stay apart.
    static void setText(YWLabel* label, const std::string& text, float maxWidth);
    static void showLeft(YWLabel* label, const std::string& text, float left, float bottom, float maxWidth = 0);
    static void showCentred(YWLabel* label, const std::string& text, float centre, float bottom, float maxWidth = 0);
    // `right` is the distance of the label's right edge from the row's right edge.
    static void showRight(engine::Node* row, YWLabel* label, const std::string& text, float right, float bottom,
                          float maxWidth = 0);
    // The icon `gap` left of the label, centred vertically on it.
    static void placeIconBeside(engine::Node* icon, YWLabel* label, float gap);
};
