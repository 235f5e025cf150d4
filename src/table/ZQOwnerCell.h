#pragma once

#include "engine/ui/TableViewCell.h"

#include <string>

class YWLabel;
class YWSprite;
class ZQPlayer;

// One row of the banker queue: order number, name and status over a separator.
class ZQOwnerCell : public engine::TableViewCell {
public:
    static ZQOwnerCell* create(const engine::Size& size);

    virtual ZQPlayer* getPlayer() const { return player_; }
    // Not retained: the player manager keeps every player record for the run.
    virtual void setPlayer(ZQPlayer* player) { player_ = player; }

    void updateView(ZQPlayer* player, int order, const std::string& status);

    YWLabel* getNameLbl() const { return nameLbl_; }
    YWLabel* getStatusLbl() const { return statusLbl_; }
    YWLabel* getOrderLbl() const { return orderLbl_; }

private:
    bool initWithSize(const engine::Size& size);

    YWLabel* nameLbl_ = nullptr;
    YWLabel* statusLbl_ = nullptr;
    YWLabel* orderLbl_ = nullptr;
    YWSprite* separator_ = nullptr;
    ZQPlayer* player_ = nullptr;
};
