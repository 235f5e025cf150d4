#pragma once

#include "social/ZQPlayerRowParts.h"

#include "engine/ui/TableViewCell.h"

#include <string>

class YWSprite;
class ZQPlayer;

// One row of the player search: avatar, online dot, name and the player's balance in one currency.
// The row holds the shared player record without retaining it; the list makes rows 80 design units
// high.
class ZQPlayerCell : public engine::TableViewCell {
public:
    static constexpr float kDesignHeight = 80;

    static ZQPlayerCell* create(const engine::Size& size);

    virtual ZQPlayer* getPlayer() const { return player_; }
    // Not retained: the player manager keeps every player record for the run.
    virtual void setPlayer(ZQPlayer* player) { player_ = player; }

    // Null keeps what the row shows.
    void updateView(ZQPlayer* player, const std::string& currencyType);

    const ZQPlayerRowParts& getParts() const { return parts_; }

private:
    bool initWithSize(const engine::Size& size);

    ZQPlayer* player_ = nullptr;
    ZQPlayerRowParts parts_;
    YWSprite* separator_ = nullptr;
};
