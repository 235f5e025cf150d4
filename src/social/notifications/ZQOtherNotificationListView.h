#pragma once

#include "social/notifications/ZQNotificationListView.h"

// The gifts the server keeps for the signed-in player, from the player manager's other-notification
// list, one ZQOtherNotificationCell row each, as high as its description needs.
class ZQOtherNotificationListView : public ZQNotificationListView {
public:
    static ZQOtherNotificationListView* create(const engine::Size& size);

    void playerManagerOtherNotificationListDidChange(engine::Vector<ZQNotification*>* list) override;
    void playerManagerOtherNotificationListRequestEnd() override;

protected:
    void askForPage() override;
    float rowHeight(ZQNotification* notification) const override;
    engine::TableViewCell* cellFor(engine::TableViewCell* recycled, float width,
                                   ZQNotification* notification) override;
};
