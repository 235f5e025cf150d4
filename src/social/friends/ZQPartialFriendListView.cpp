/*
 * Lists the player's friends and lets the player join the room a friend is in. A refresh only asks
 * the player manager for the list; the answer comes back through the observer methods, which turn
 * it into rows holding just an id, and each cell looks its player up again from that row. Joining
 * takes the room from the friend's current activity and goes straight to join, or first through a
 * password dialog when the room has one. The same delegate methods also serve the search dialog,
 * which opens a search panel in the navigation container.
 */
#include "social/friends/ZQPartialFriendListView.h"

#include "social/ZQFriendCell.h"
#include "social/friends/ZQPartialSearchPlayerView.h"

#include "model/ZQCurrentActivity.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "util/ZQUtils.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQPartialNavigationView.h"
#include "widgets/ZQProgressHUDView.h"
#include "widgets/YWRefreshControl.h"
#include "widgets/ZQRefreshableList.h"

#include "engine/base/Log.h"
#include "engine/ui/CreateWith.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

ZQPartialFriendListView* ZQPartialFriendListView::displayOnView(engine::Node* parent, const engine::Size& size) {
    ZQPartialNavigationView* container = ZQPartialNavigationView::create(size);
    ZQPartialFriendListView* panel = create(size);
    // Checked after both views are made, so on any failure nothing has been attached to the
    // parent. The result is a plain pointer to a panel that lives in the container.
    if (!parent || !container || !panel) return nullptr;
    container->pushView(panel);
    parent->addChild(container, kSidePanelZOrder);
    return panel;
}

ZQPartialFriendListView* ZQPartialFriendListView::create(const engine::Size& size) {
    return engine::createWith<ZQPartialFriendListView>(
        [&](ZQPartialFriendListView* panel) { return panel->initWithSize(size); });
}

ZQPartialFriendListView::~ZQPartialFriendListView() {
    // The dialog may outlive the panel while it is displayed, so it must not call back into it.
    if (passwordDialog_) passwordDialog_->setDelegate(nullptr);
}

bool ZQPartialFriendListView::initWithSize(const engine::Size& size) {
    Frame frame;
    frame.cornerFile = "icon/cancel_btn.png";
    frame.searchCaptionInset = 15;
    frame.rowDesignHeight = ZQFriendCell::kDesignHeight;
    frame.emptyText = "Không có bạn bè.";
    if (!initFrame(size, frame)) return false;
    list_->setName("friend list");
    // The page is ignored because the friends are fetched as one list. Nothing is returned here:
    // the rows arrive later in playerManagerFriendListDidChange.
    list_->setPageSender([](const ZQRefreshableList::Page&) { ZQPlayerManager::getInstance()->fetchFriendList(); });
    list_->setCellMaker([this](engine::TableViewCell* recycled, const engine::Size& cellSize, const json& row,
                               ssize_t) { return cellFor(recycled, cellSize, row); });
    return true;
}

engine::TableViewCell* ZQPartialFriendListView::cellFor(engine::TableViewCell* recycled, const engine::Size& size,
                                                        const json& row) {
    // Gives null for a missing cell and for one of another type, and both lead to a new cell. Only
    // a new cell needs its delegate set, since a reused one got it when it was made.
    ZQFriendCell* cell = dynamic_cast<ZQFriendCell*>(recycled);
    if (!cell) {
        cell = ZQFriendCell::create(size);
        if (!cell) return nullptr;
        cell->setDelegate(this);
    }
    cell->updateView(playerOf(row));
    return cell;
}

// On both lists while on screen, before the list asks for the friends.
void ZQPartialFriendListView::onEnter() {
    ZQPlayerManager::getInstance()->addObserver(this);
    ZQGameManager::getInstance()->addObserver(this);
    ZQPartialPlayerListView::onEnter();
}

void ZQPartialFriendListView::onExit() {
    ZQPlayerManager::forgetObserver(this);
    ZQGameManager::forgetObserver(this);
    ZQPartialPlayerListView::onExit();
}

bool ZQPartialFriendListView::cornerPressed() {
    closeAll();
    return true;
}

// --- The friend list ---

void ZQPartialFriendListView::playerManagerFriendListDidChange(engine::Vector<ZQPlayer*>* list) {
    // A null list empties the rows, and null entries are skipped. The total is counted from the
    // rows kept, so five entries with one null give 4.
    json rows = json::array();
    if (list) {
        for (ZQPlayer* friendPlayer : *list) {
            if (friendPlayer) rows.push_back({{"id", friendPlayer->getIdObject()}});
        }
    }
    list_->replaceRows(rows, static_cast<int32_t>(rows.size()));
}

// The refresh indicator stops here and not when the rows arrive, so the two notices don't depend
// on each other.
void ZQPartialFriendListView::playerManagerFriendListRequestEnd() { list_->getRefreshControl()->endRefreshing(); }

void ZQPartialFriendListView::playerManagerFriendListShouldTryToRefresh() { list_->refresh(); }

// --- Joining ---

void ZQPartialFriendListView::didPressJoin(ZQFriendCell*, ZQPlayer* player) {
    // The friend may have no activity, or an activity without a room. Each gap ends in the same
    // error as a missing player.
    ZQCurrentActivity* activity = player ? player->getCurrentActivity() : nullptr;
    ZQRoom* room = activity ? activity->getRoom() : nullptr;
    if (!room) {
        ZQUtils::displayError(json{{"message", "err:room_not_found"}});
        return;
    }
    if (!room->getHasPassword()) {
        join(room);
        return;
    }
    // Held until the dialog is answered, because didPressOk receives only the dialog and not the
    // room.
    roomToJoin_.reset(room);
    // An earlier dialog is detached before it is replaced, so a late press on it can't act on the
    // new room.
    if (passwordDialog_) passwordDialog_->setDelegate(nullptr);
    passwordDialog_.reset(ZQDialogView::createAsPassword(getContentSize(), engine::Value("Nhập mật khẩu"),
                                                         engine::Value(""), engine::Value("Huỷ"), engine::Value("Ok")));
    if (!passwordDialog_) {
        // Without a dialog nobody could answer for this room, so it is let go.
        roomToJoin_.reset();
        return;
    }
    passwordDialog_->setDelegate(this);
    passwordDialog_->setPurpose(kPasswordDialogPurpose);
    passwordDialog_->display();
}

void ZQPartialFriendListView::join(ZQRoom* room) {
    ZQGame* game = room->getGame();
    // Tested before the progress view is shown, since on this path no callback would come to hide
    // it.
    if (!game) {
        ZQUtils::displayError(json{{"message", "err:room_not_found"}});
        return;
    }
    ZQProgressHUDView::show();
    ZQGameManager::getInstance()->joinRoom(game, room, this,
                                           [this](ZQJsonResponse* response) { joinRoomCallback(response); });
}

// The response is not read: the progress view is hidden whatever the outcome was.
void ZQPartialFriendListView::joinRoomCallback(ZQJsonResponse*) { ZQProgressHUDView::hide(); }

void ZQPartialFriendListView::didPressOk(ZQDialogView* dialog) {
    // The search dialog reports to this panel too, so it is sorted out before the password checks.
    if (isSearchDialog(dialog)) {
        openSearch(dialog->getText());
        return;
    }
    if (!dialog || dialog != passwordDialog_.get() || dialog->getPurpose() != kPasswordDialogPurpose) return;
    // The local reference keeps the room alive once the member is cleared. Clearing it first means
    // a second Ok finds no room and does nothing.
    engine::RefPtr<ZQRoom> room = roomToJoin_;
    roomToJoin_.reset();
    if (!room) return;
    // The password travels on the room object, so it has to be set before join.
    room->setPassword(engine::Value(dialog->getText()));
    join(room.get());
}

void ZQPartialFriendListView::didPressCancel(ZQDialogView* dialog) {
    // Forgetting the room makes the pending join void. Cancelling another dialog leaves it alone.
    if (dialog && dialog == passwordDialog_.get()) roomToJoin_.reset();
}

void ZQPartialFriendListView::openSearch(const std::string& keywords) {
    // Null unless the panel sits in a navigation container, as displayOnView arranges; the search
    // is then only logged and not opened.
    ZQPartialNavigationView* container = getNavigationView();
    ZQPartialSearchPlayerView* search = ZQPartialSearchPlayerView::create(getContentSize(), engine::Value(keywords));
    if (!container || !search) {
        engine::log("friends: the search has no container to open in");
        return;
    }
    container->pushView(search);
}
