#pragma once

#include "engine/base/Types.h"
#include "engine/ui/TableViewCell.h"

class YWLabel;
class YWSprite;
class ZQRoom;

// One row of a room list: the room's number, its bet level, its seats taken and a lock when it
// asks for a password. A tap on the row joins the room.
class ZQRoomCell : public engine::TableViewCell {
public:
    static constexpr const char* kLockFile = "icon/lock_icon.png";

    static ZQRoomCell* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size);

    void updateView(ZQRoom* room);

    YWLabel* getNameLabel() const { return nameLabel_; }
    YWLabel* getBetLabel() const { return betLabel_; }
    YWLabel* getPlayersLabel() const { return playersLabel_; }
    YWSprite* getLockIcon() const { return lockIcon_; }

private:
    void setColumn(YWLabel* label, const std::string& text, float designX);

    YWLabel* nameLabel_ = nullptr;
    YWLabel* betLabel_ = nullptr;
    YWLabel* playersLabel_ = nullptr;
    YWSprite* lockIcon_ = nullptr;
};
