#pragma once

#include "kit/YWNode.h"
#include "model/ZQPlayerManagerObserver.h"

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>

namespace engine {
struct Size;
class TableViewCell;
}  // namespace engine

class ZQNotification;
class ZQRefreshableList;

// What the two lists of the notifications panel share: the player manager's notifications in a table
// under a pull-to-refresh control, asked for as the list comes on screen and on every pull, and shown
// again whenever the manager reports its list changed (loaded, or an answered entry removed). An
// empty list shows one row "Không có lời mời.". The list keeps the notifications its rows show: the
// manager empties and refills its own list at each answer, and a list that arrives during a refresh
// waits for the refresh to end.
class ZQNotificationListView : public YWNode, public ZQPlayerManagerObserver {
public:
    static constexpr const char* kEmptyText = "Không có lời mời.";

    ZQRefreshableList* getList() const { return list_; }
    // The notifications the table shows, in their order.
    engine::Vector<ZQNotification*> getShownNotifications() const;

    void onEnter() override;
    void onExit() override;

protected:
    bool initWithSize(const engine::Size& size);
    // Shows the manager's list (after a running refresh).
    void showNotifications(engine::Vector<ZQNotification*>* list);
    void endRefreshing();

    // The request for the list, sent through the player manager.
    virtual void askForPage() = 0;
    // The row's height in screen points.
    virtual float rowHeight(ZQNotification* notification) const = 0;
    virtual engine::TableViewCell* cellFor(engine::TableViewCell* recycled, float width,
                                           ZQNotification* notification) = 0;

private:
    ZQNotification* notificationOf(const nlohmann::json& row) const;
    // Lets go of the notifications no shown or waiting row names.
    void forgetUnlisted();

    ZQRefreshableList* list_ = nullptr;
    // Rows name their notification by a number of the list's own.
    std::map<int64_t, engine::RefPtr<ZQNotification>> held_;
    int64_t nextKey_ = 1;
};
