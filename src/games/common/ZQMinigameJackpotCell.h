#pragma once

#include "engine/ui/TableViewCell.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

class YWLabel;
class YWSprite;
class ZQMinigame;

// A row of a minigame's jackpot winners: when, who, which jackpot and how much ("created_at",
// "username", "jackpot_code", "money").
class ZQMinigameJackpotCell : public engine::TableViewCell {
public:
    static ZQMinigameJackpotCell* create(const engine::Size& size, ZQMinigame* minigame);
    bool init(const engine::Size& size, ZQMinigame* minigame);

    void updateView(const nlohmann::json& record);
    static float heightOfCell(const nlohmann::json& record);
    // The name of a jackpot of the game; empty for a pair the game does not have.
    static std::string jackpotName(const std::string& gameCode, const std::string& jackpotCode);

    YWLabel* getTimeLbl() const { return timeLbl_; }
    YWLabel* getNameLbl() const { return nameLbl_; }
    YWLabel* getJackpotLbl() const { return jackpotLbl_; }
    YWLabel* getAmountLbl() const { return amountLbl_; }

private:
    ZQMinigame* minigame_ = nullptr;
    YWSprite* moneyIcon_ = nullptr;
    YWLabel* timeLbl_ = nullptr;
    YWLabel* nameLbl_ = nullptr;
    YWLabel* jackpotLbl_ = nullptr;
    YWLabel* amountLbl_ = nullptr;
};
