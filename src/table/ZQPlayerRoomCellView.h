#pragma once

#include "kit/YWNode.h"

class YWCircleSprite;
class YWLabel;
class ZQPlayer;

// A small round avatar with a player's name: the banker of a room-list row.
class ZQPlayerRoomCellView : public YWNode {
public:
    static ZQPlayerRoomCellView* create(const engine::Size& size);

    // Not retained: the player manager keeps every player record for the run.
    void setData(ZQPlayer* player);

    ZQPlayer* getPlayer() const { return player_; }
    YWCircleSprite* getAvatar() const { return avatar_; }
    YWLabel* getNameLbl() const { return nameLbl_; }

private:
    bool initWithSize(const engine::Size& size);

    ZQPlayer* player_ = nullptr;
    YWCircleSprite* avatar_ = nullptr;
    YWLabel* nameLbl_ = nullptr;
};
