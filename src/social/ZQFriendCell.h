#pragma once

#include "social/ZQPlayerRowParts.h"

#include "engine/ui/TableViewCell.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class YWSprite;
class ZQFriendCellDelegate;
class ZQIconTextBtn;
class ZQJsonResponse;
class ZQPlayer;

// One row of the friend list: the friend's avatar, online dot, name and what he is doing, a button to
// join the room he plays in and one to invite him into the signed-in player's room. Which button can
// be pressed is decided when the row is filled. The row holds the shared player record without
// retaining it; its height is final at creation (the list makes rows 145 design units high).
class ZQFriendCell : public engine::TableViewCell {
public:
    static constexpr float kDesignHeight = 145;

    static ZQFriendCell* create(const engine::Size& size);

    virtual ZQPlayer* getPlayer() const { return player_; }
    // Not retained: the player manager keeps every player record for the run.
    virtual void setPlayer(ZQPlayer* player) { player_ = player; }
    virtual ZQFriendCellDelegate* getDelegate() const { return delegate_; }
    // Not retained: the friend list whose table holds the cell.
    virtual void setDelegate(ZQFriendCellDelegate* delegate) { delegate_ = delegate; }

    // Null keeps what the row shows.
    void updateView(ZQPlayer* player);

    bool joinPressed(engine::Touch* touch, engine::Event* event);
    bool invitePressed(engine::Touch* touch, engine::Event* event);
    void invitePlayerToRoomCallback(ZQJsonResponse* response);

    const ZQPlayerRowParts& getParts() const { return parts_; }
    ZQIconTextBtn* getJoinBtn() const { return joinBtn_; }
    ZQIconTextBtn* getInviteBtn() const { return inviteBtn_; }

private:
    bool initWithSize(const engine::Size& size);
    ZQIconTextBtn* addButton(const engine::Size& size, const char* icon, const char* text, float left);
    void updateButtons(ZQPlayer* player);

    ZQPlayer* player_ = nullptr;
    ZQFriendCellDelegate* delegate_ = nullptr;
    ZQPlayerRowParts parts_;
    ZQIconTextBtn* joinBtn_ = nullptr;
    ZQIconTextBtn* inviteBtn_ = nullptr;
    YWSprite* separator_ = nullptr;
};
