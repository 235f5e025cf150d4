#pragma once

#include "engine/ui/TableViewCell.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

class YWLabel;
class YWSprite;
class ZQMinigame;

// A row of the player's own minigame rounds: round number, time, what was bet on, the dice (Sic Bo)
// or the lines (poker slot), total bet and win. Its height follows the wrapped bets text.
class ZQMinigamePersonalCell : public engine::TableViewCell {
public:
    static ZQMinigamePersonalCell* create(const engine::Size& size, ZQMinigame* minigame);
    bool init(const engine::Size& size, ZQMinigame* minigame);

    void updateView(const nlohmann::json& record);
    static float heightOfCell(const nlohmann::json& record);
    // The record's "bet_code_string", which the personal list adds.
    static std::string betCodesString(const nlohmann::json& record);
    // The middle column: the slot's lines or the round's dice; empty for other games.
    static std::string lineOrResultText(const std::string& gameCode, const nlohmann::json& record);

    YWLabel* getRoundLbl() const { return roundLbl_; }
    YWLabel* getTimeLbl() const { return timeLbl_; }
    YWLabel* getLineLbl() const { return lineLbl_; }
    YWLabel* getBetsLbl() const { return betsLbl_; }
    YWLabel* getTotalBetLbl() const { return totalBetLbl_; }
    YWLabel* getWinLbl() const { return winLbl_; }
    YWSprite* getTotalBetIcon() const { return totalBetIcon_; }

private:
    YWLabel* roundLbl_ = nullptr;
    YWLabel* timeLbl_ = nullptr;
    YWLabel* lineLbl_ = nullptr;
    YWLabel* betsLbl_ = nullptr;
    YWLabel* totalBetLbl_ = nullptr;
    YWLabel* winLbl_ = nullptr;
    YWSprite* totalBetIcon_ = nullptr;
    YWSprite* winIcon_ = nullptr;
    ZQMinigame* minigame_ = nullptr;
};
