/*
 * Connects a notification list to the player manager: askForPage sends the request, the change
 * callback passes the received list to showNotifications, and the end callback stops the refresh.
 * Row heights are asked of the cell class, which also draws the rows.
 */
#include "social/notifications/ZQOtherNotificationListView.h"

#include "social/ZQOtherNotificationCell.h"

#include "model/ZQPlayerManager.h"
#include "widgets/ZQRefreshableList.h"

#include "engine/ui/CreateWith.h"

ZQOtherNotificationListView* ZQOtherNotificationListView::create(const engine::Size& size) {
    return engine::createWith<ZQOtherNotificationListView>(
        [&](ZQOtherNotificationListView* list) { return list->initWithSize(size); });
}

void ZQOtherNotificationListView::playerManagerOtherNotificationListDidChange(engine::Vector<ZQNotification*>* list) {
    showNotifications(list);
}

void ZQOtherNotificationListView::playerManagerOtherNotificationListRequestEnd() { endRefreshing(); }

void ZQOtherNotificationListView::askForPage() { ZQPlayerManager::getInstance()->fetchOtherNotificationList(); }

float ZQOtherNotificationListView::rowHeight(ZQNotification* notification) const {
    return ZQOtherNotificationCell::heightOfCell(notification);
}

// Made without a height: each fill sets its own.
engine::TableViewCell* ZQOtherNotificationListView::cellFor(engine::TableViewCell* recycled, float width,
                                                            ZQNotification* notification) {
    ZQOtherNotificationCell* cell =
        ZQRefreshableList::reuseOrCreate<ZQOtherNotificationCell>(recycled, engine::Size(width, 0));
    // A recycled cell may still hold another row's notification, so new and reused cells alike are
    // filled here; a null cell is returned as it is.
    if (cell) cell->updateView(notification);
    return cell;
}
