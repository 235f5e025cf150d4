#pragma once

#include "engine/ui/TableViewCell.h"

#include <nlohmann/json_fwd.hpp>

class YWLabel;
class YWSprite;

// One row of a streak leaderboard: the rank (a picture for the first three), the player, the rounds
// of the streak and the total staked.
class ZQTaixiuWinStreakCell : public engine::TableViewCell {
public:
    static constexpr int kRankPictures = 3;

    static ZQTaixiuWinStreakCell* create(const engine::Size& size);
    bool init(const engine::Size& size);

    // A row {"username", "change", "bet"} at that index from 0.
    void updateView(int index, const nlohmann::json& row);
    // Screen points (60 design units).
    static float heightOfCell(const nlohmann::json& row);

    YWLabel* getRankLbl() const { return rankLbl_; }
    YWSprite* getRankSprite() const { return rankSprite_; }
    YWLabel* getNameLbl() const { return nameLbl_; }
    YWLabel* getStreakLbl() const { return streakLbl_; }
    YWLabel* getStakeLbl() const { return stakeLbl_; }
    YWSprite* getMoneyIcon() const { return moneyIcon_; }

private:
    YWLabel* rankLbl_ = nullptr;
    YWSprite* rankSprite_ = nullptr;
    YWLabel* nameLbl_ = nullptr;
    YWLabel* streakLbl_ = nullptr;
    YWLabel* stakeLbl_ = nullptr;
    YWSprite* moneyIcon_ = nullptr;
};
