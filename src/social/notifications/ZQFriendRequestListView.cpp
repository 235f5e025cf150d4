/*
 * Fills in the shared notification list for friend requests. askForPage starts the fetch and gets
 * nothing back itself: the player manager reports through the two observer methods, one bringing
 * the changed list and the other the end of the request.
 */
#include "social/notifications/ZQFriendRequestListView.h"

#include "social/ZQFriendRequestCell.h"

#include "model/ZQPlayerManager.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQRefreshableList.h"

#include "engine/ui/CreateWith.h"

ZQFriendRequestListView* ZQFriendRequestListView::create(const engine::Size& size) {
    return engine::createWith<ZQFriendRequestListView>(
        [&](ZQFriendRequestListView* list) { return list->initWithSize(size); });
}

void ZQFriendRequestListView::playerManagerFriendRequestNotificationListDidChange(
    engine::Vector<ZQNotification*>* list) {
    showNotifications(list);
}

// Stopping the refresh control is tied to the end of the request, because the list can also change
// without one, as when an answered entry is removed.
void ZQFriendRequestListView::playerManagerFriendRequestNotificationListRequestEnd() { endRefreshing(); }

void ZQFriendRequestListView::askForPage() { ZQPlayerManager::getInstance()->fetchFriendRequestNotificationList(); }

float ZQFriendRequestListView::rowHeight(ZQNotification*) const {
    return ZQViewUtils::sizeForYSize(ZQFriendRequestCell::kDesignHeight);
}

engine::TableViewCell* ZQFriendRequestListView::cellFor(engine::TableViewCell* recycled, float width,
                                                        ZQNotification* notification) {
    // The cell's height comes from rowHeight, the method the table also uses, so cell and row
    // cannot differ.
    const engine::Size size(width, rowHeight(notification));
    ZQFriendRequestCell* cell = ZQRefreshableList::reuseOrCreate<ZQFriendRequestCell>(recycled, size);
    if (cell) cell->updateView(notification);
    return cell;
}
