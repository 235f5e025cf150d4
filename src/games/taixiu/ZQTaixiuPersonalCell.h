#pragma once

#include "engine/ui/TableViewCell.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

class YWLabel;
class YWSprite;
class ZQGame;

// One round of the player's Tài Xỉu record: round number, time, the sides he bet on, the dice and
// their sum, his stake and his money change.
class ZQTaixiuPersonalCell : public engine::TableViewCell {
public:
    static constexpr const char* kFont = "fonts/MyriadPro-Cond.otf";
    static constexpr float kFontSize = 30;
    static constexpr float kSidesWidth = 150;  // design units, width ratio

    static ZQTaixiuPersonalCell* create(const engine::Size& size, ZQGame* game);
    bool init(const engine::Size& size, ZQGame* game);

    // A row {"id", "created_at", "bet_code_string", "change", "binary_roll", "bet"}.
    void updateView(const nlohmann::json& row);
    static std::string betCodesString(const nlohmann::json& row);
    // "[a,b,c] - sum", or empty when the roll does not hold three faces.
    static std::string diceText(const std::string& binaryRoll);
    // Screen points: 20 plus the larger of 38 and the sides' height wrapped at kSidesWidth.
    static float heightOfCell(const nlohmann::json& row);

    YWLabel* getRoundLbl() const { return roundLbl_; }
    YWLabel* getTimeLbl() const { return timeLbl_; }
    YWLabel* getSidesLbl() const { return sidesLbl_; }
    YWLabel* getDiceLbl() const { return diceLbl_; }
    YWLabel* getStakeLbl() const { return stakeLbl_; }
    YWLabel* getChangeLbl() const { return changeLbl_; }

private:
    ZQGame* game_ = nullptr;
    YWLabel* roundLbl_ = nullptr;
    YWLabel* timeLbl_ = nullptr;
    YWLabel* sidesLbl_ = nullptr;
    YWLabel* diceLbl_ = nullptr;
    YWLabel* stakeLbl_ = nullptr;
    YWLabel* changeLbl_ = nullptr;
};
