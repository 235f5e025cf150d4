#pragma once

#include "engine/ui/TableViewCell.h"

#include <nlohmann/json_fwd.hpp>

class YWLabel;
class YWSprite;
class ZQMinigame;

// A row of a minigame's day leaderboard: the rank (a medal for the first three), the player's name and
// what he won ("username", "change").
class ZQMinigameTopCell : public engine::TableViewCell {
public:
    static ZQMinigameTopCell* create(const engine::Size& size, ZQMinigame* minigame);
    bool init(const engine::Size& size, ZQMinigame* minigame);

    // `index` is the row's place in the list, from 0.
    void updateView(int index, const nlohmann::json& record);
    static float heightOfCell(const nlohmann::json& record);

    YWLabel* getRankLbl() const { return rankLbl_; }
    YWSprite* getMedalSprite() const { return medalSprite_; }
    YWLabel* getNameLbl() const { return nameLbl_; }
    YWLabel* getAmountLbl() const { return amountLbl_; }

private:
    ZQMinigame* minigame_ = nullptr;
    YWLabel* rankLbl_ = nullptr;
    YWSprite* medalSprite_ = nullptr;
    YWLabel* nameLbl_ = nullptr;
    YWLabel* amountLbl_ = nullptr;
    YWSprite* moneyIcon_ = nullptr;
};
