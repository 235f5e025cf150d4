#pragma once

#include "social/notifications/ZQNotificationListView.h"

// The friend requests the server keeps for the signed-in player, from the player manager's
// friend-request list, one ZQFriendRequestCell row of 102 design units each.
class ZQFriendRequestListView : public ZQNotificationListView {
public:
    static ZQFriendRequestListView* create(const engine::Size& size);

    void playerManagerFriendRequestNotificationListDidChange(engine::Vector<ZQNotification*>* list) override;
    void playerManagerFriendRequestNotificationListRequestEnd() override;

protected:
    void askForPage() override;
    float rowHeight(ZQNotification* notification) const override;
    engine::TableViewCell* cellFor(engine::TableViewCell* recycled, float width,
                                   ZQNotification* notification) override;
};
