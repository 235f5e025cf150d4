#pragma once

#include "engine/ui/TableViewCell.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>

class YWLabel;
class YWSprite;

// One row of the richest players: place (a medal for the first three), name, GEM balance and
// registration date, the texts as the server sends them, on a line 8 design units above the bottom.
class ZQTopPlayerCell : public engine::TableViewCell {
public:
    static ZQTopPlayerCell* create(const engine::Size& size);

    // The row at that 0-based place.
    void updateView(std::size_t index, const nlohmann::json& row);
    // Every row is 60 design units high.
    static float heightOfCell(const nlohmann::json& row);

    YWLabel* getRankLbl() const { return rankLbl_; }
    YWSprite* getRankSprite() const { return rankSprite_; }
    YWLabel* getNameLbl() const { return nameLbl_; }
    YWLabel* getBalanceLbl() const { return balanceLbl_; }
    YWLabel* getDateLbl() const { return dateLbl_; }

private:
    bool initWithSize(const engine::Size& size);

    YWLabel* rankLbl_ = nullptr;
    YWSprite* rankSprite_ = nullptr;
    YWLabel* nameLbl_ = nullptr;
    YWLabel* balanceLbl_ = nullptr;
    YWLabel* dateLbl_ = nullptr;
    YWSprite* coinIcon_ = nullptr;
    YWSprite* separator_ = nullptr;
};
