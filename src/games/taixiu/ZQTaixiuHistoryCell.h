#pragma once

#include "engine/ui/TableViewCell.h"

#include <nlohmann/json_fwd.hpp>

class YWLabel;
class YWSprite;

// One bet of a past round in the round history: the bettor's name and the amount. On the Tài side
// the name comes first, on the Xỉu side (mirrored) the amount.
class ZQTaixiuHistoryCell : public engine::TableViewCell {
public:
    static constexpr const char* kFont = "fonts/MyriadPro-Cond.otf";
    static constexpr float kFontSize = 30;      // min scale
    static constexpr float kNameWidth = 150;    // design units, width ratio

    static ZQTaixiuHistoryCell* create(const engine::Size& size);
    bool init(const engine::Size& size);

    // An entry {"id", "username", "bet", "code"}.
    void updateView(const nlohmann::json& entry);
    // Screen points: 20 plus the larger of 38 and the name's height wrapped at kNameWidth.
    static float heightOfCell(const nlohmann::json& entry);

    YWLabel* getNameLbl() const { return nameLbl_; }
    YWLabel* getBetLbl() const { return betLbl_; }

private:
    YWLabel* nameLbl_ = nullptr;
    YWLabel* betLbl_ = nullptr;
    YWSprite* separator_ = nullptr;
};
