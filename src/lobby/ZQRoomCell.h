#pragma once

#include "engine/base/Types.h"
#include "engine/ui/TableViewCell.h"

class YWLabel;
class YWSprite;
class ZQPlayer;
class ZQPlayerRoomCellView;
class ZQRoom;

// One row of a room list: the room's number, its bet level, its seats taken, its banker (when it has
// one) and a lock when it asks for a password. A tap on the row joins the room.
class ZQRoomCell : public engine::TableViewCell {
public:
    static constexpr const char* kLockFile = "icon/lock_icon.png";
    // Design units from the row's left edge (width ratio).
    static constexpr float kBankerColumn = 700;

    static ZQRoomCell* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size);

    void updateView(ZQRoom* room);

    YWLabel* getNameLabel() const { return nameLabel_; }
    YWLabel* getBetLabel() const { return betLabel_; }
    YWLabel* getPlayersLabel() const { return playersLabel_; }
    YWSprite* getLockIcon() const { return lockIcon_; }
    ZQPlayerRoomCellView* getBankerCell() const { return bankerCell_; }

private:
    void setColumn(YWLabel* label, const std::string& text, float designX);
    void showBanker(ZQPlayer* banker);

    YWLabel* nameLabel_ = nullptr;
    YWLabel* betLabel_ = nullptr;
    YWLabel* playersLabel_ = nullptr;
    YWSprite* lockIcon_ = nullptr;
    ZQPlayerRoomCellView* bankerCell_ = nullptr;
};
