#pragma once

#include "engine/ui/TableViewCell.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

class YWLabel;

// One jackpot win of the Ba Cây winners list: when, who, the room's stake, the winning cards and
// the amount won.
class ZQBaCayJackpotCell : public engine::TableViewCell {
public:
    static ZQBaCayJackpotCell* create(const engine::Size& size);
    bool init(const engine::Size& size);
    using engine::TableViewCell::init;

    void updateView(const nlohmann::json& record);
    // The Vietnamese names of a text of card strings joined by ","; a piece that names no card is
    // shown as it came.
    static std::string cardsFromCardsCode(const std::string& cardsCode);
    // Screen points; the same for every record.
    static float heightOfCell(const nlohmann::json& record);

    YWLabel* getTimeLbl() const { return timeLbl_; }
    YWLabel* getPlayerLbl() const { return playerLbl_; }
    YWLabel* getRoomLbl() const { return roomLbl_; }
    YWLabel* getCardsLbl() const { return cardsLbl_; }
    YWLabel* getAmountLbl() const { return amountLbl_; }

private:
    void show(YWLabel* label, const std::string& text, float x, float width);

    YWLabel* timeLbl_ = nullptr;
    YWLabel* playerLbl_ = nullptr;
    YWLabel* roomLbl_ = nullptr;
    YWLabel* cardsLbl_ = nullptr;
    YWLabel* amountLbl_ = nullptr;
};
