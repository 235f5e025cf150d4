#pragma once

class ZQFriendCell;
class ZQPlayer;

// The friend list behind its rows: joining is the list's to do; the row has sent an invitation itself
// before it tells the list.
class ZQFriendCellDelegate {
public:
    virtual ~ZQFriendCellDelegate() = default;
    virtual void didPressJoin(ZQFriendCell* /*cell*/, ZQPlayer* /*player*/) {}
    virtual void didPressInvite(ZQFriendCell* /*cell*/, ZQPlayer* /*player*/) {}
};
