#pragma once

#include "social/ZQFriendCellDelegate.h"
#include "social/friends/ZQPartialPlayerListView.h"

#include "model/ZQGameManagerObserver.h"
#include "model/ZQPlayerManagerObserver.h"

namespace engine {
class TableViewCell;
}  // namespace engine

class ZQJsonResponse;
class ZQRoom;

// The signed-in player's friends, from the player manager's friend list: avatar, name, online state
// and what each is doing, a button to join the room a friend plays in (with the room's password when
// it has one) and one to invite him into the player's own room; a tap on a row opens the profile and
// the search field leads to the player search, pushed above the list in the same container.
class ZQPartialFriendListView : public ZQPartialPlayerListView,
                                public ZQPlayerManagerObserver,
                                public ZQGameManagerObserver,
                                public ZQFriendCellDelegate {
public:
    static constexpr const char* kPasswordDialogPurpose = "join_room_password";

    // A navigation container of that size with a new friend list in it, added to the parent.
    static ZQPartialFriendListView* displayOnView(engine::Node* parent, const engine::Size& size);
    static ZQPartialFriendListView* create(const engine::Size& size);
    ~ZQPartialFriendListView() override;

    void playerManagerFriendListDidChange(engine::Vector<ZQPlayer*>* list) override;
    void playerManagerFriendListRequestEnd() override;
    void playerManagerFriendListShouldTryToRefresh() override;
    void gameManagerDidJoinRoom(ZQGame* /*game*/, ZQRoom* /*room*/) override {}

    void didPressJoin(ZQFriendCell* cell, ZQPlayer* player) override;
    void didPressInvite(ZQFriendCell* /*cell*/, ZQPlayer* /*player*/) override {}
    void didPressOk(ZQDialogView* dialog) override;
    void didPressCancel(ZQDialogView* dialog) override;
    void joinRoomCallback(ZQJsonResponse* response);

    ZQDialogView* getPasswordDialog() const { return passwordDialog_.get(); }
    ZQRoom* getRoomToJoin() const { return roomToJoin_.get(); }

    void onEnter() override;
    void onExit() override;

protected:
    bool cornerPressed() override;

private:
    bool initWithSize(const engine::Size& size);
    engine::TableViewCell* cellFor(engine::TableViewCell* recycled, const engine::Size& size,
                                   const nlohmann::json& row);
    void join(ZQRoom* room);
    void openSearch(const std::string& keywords);

    engine::RefPtr<ZQRoom> roomToJoin_;
    engine::RefPtr<ZQDialogView> passwordDialog_;
};
