/*
 * Shows the player manager's notifications as table rows while keeping its own references to them.
 * Each list that arrives gets fresh keys: held_ maps a key to its notification, the row carries
 * only the key, and notificationOf leads back from one to the other for heights and cells. After
 * each replacement, entries that no row names any more are dropped. Reports from the manager reach
 * the list only between onEnter and onExit.
 */
#include "social/notifications/ZQNotificationListView.h"

#include "model/ZQNotification.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQJson.h"
#include "widgets/YWRefreshControl.h"
#include "widgets/ZQRefreshableList.h"

#include <nlohmann/json.hpp>

#include <set>

using nlohmann::json;

bool ZQNotificationListView::initWithSize(const engine::Size& size) {
    if (!YWNode::init()) return false;
    setContentSize(size);
    list_ = ZQRefreshableList::create(size);
    if (!list_) return false;
    list_->setShowsEmptyRowBeforeAnswer(false);
    list_->setEmptyText(kEmptyText);
    list_->setPageSender([this](const ZQRefreshableList::Page&) { askForPage(); });
    list_->setRowHeight([this](const json& row, ssize_t) { return rowHeight(notificationOf(row)); });
    list_->setCellMaker([this](engine::TableViewCell* recycled, const engine::Size& cellSize, const json& row,
                               ssize_t) { return cellFor(recycled, cellSize.width, notificationOf(row)); });
    list_->setPosition(engine::Vec2::ZERO);
    addChild(list_);
    return true;
}

// On the manager's list before the table asks for the page.
void ZQNotificationListView::onEnter() {
    ZQPlayerManager::getInstance()->addObserver(this);
    YWNode::onEnter();
}

void ZQNotificationListView::onExit() {
    ZQPlayerManager::forgetObserver(this);
    YWNode::onExit();
}

void ZQNotificationListView::showNotifications(engine::Vector<ZQNotification*>* list) {
    json rows = json::array();
    if (list) {
        for (ZQNotification* notification : *list) {
            if (!notification) continue;
            // Keys are not reused, so rows of an earlier list still find their own notifications.
            // Starting at 1, a list of two entries with a null between them takes keys 1 and 2 and
            // leaves nextKey_ at 3.
            held_[nextKey_].reset(notification);
            rows.push_back({{"key", nextKey_++}});
        }
    }
    list_->replaceRows(rows, static_cast<int32_t>(rows.size()));
    // This has to follow replaceRows: before it, no row names the new keys, and the notifications
    // just stored would be dropped.
    forgetUnlisted();
}

void ZQNotificationListView::endRefreshing() { list_->getRefreshControl()->endRefreshing(); }

ZQNotification* ZQNotificationListView::notificationOf(const json& row) const {
    auto found = held_.find(ZQJson::getInt64(row, "key"));
    return found != held_.end() ? found->second.get() : nullptr;
}

void ZQNotificationListView::forgetUnlisted() {
    std::set<int64_t> listed;
    // Waiting rows count as well. With keys 1 and 2 shown and 3 and 4 waiting for a refresh to
    // end, all four stay held.
    for (const auto* rows : {&list_->getShownRows(), &list_->getPendingRows()}) {
        for (const json& row : *rows) listed.insert(ZQJson::getInt64(row, "key"));
    }
    for (auto it = held_.begin(); it != held_.end();) {
        // erase returns the entry after the removed one, so the loop header has no step of its
        // own.
        it = listed.count(it->first) ? std::next(it) : held_.erase(it);
    }
}

engine::Vector<ZQNotification*> ZQNotificationListView::getShownNotifications() const {
    engine::Vector<ZQNotification*> shown;
    for (const json& row : list_->getShownRows()) {
        if (ZQNotification* notification = notificationOf(row)) shown.pushBack(notification);
    }
    return shown;
}
