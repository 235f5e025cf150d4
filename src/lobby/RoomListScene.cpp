/*
 * Shows a game's rooms in a table and lets the player join one. The rows are read straight from
 * the game's own room list, so the table has to be reloaded whenever that list changes, which the
 * game manager reports through the observer calls. The scene observes the manager only between
 * onEnter and onExit. A tap leads through joinRoom, either directly to the manager or by way of
 * the password dialog and didPressOk.
 */
#include "lobby/RoomListScene.h"

#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"
#include "engine/ui/TableView.h"
#include "lobby/ZQCreateRoomView.h"
#include "lobby/ZQRoomCell.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQRoom.h"
#include "screen/ZQScene.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/EmptyResultCell.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQDialogView.h"

ZQScene* RoomListScene::createScene(ZQGame* game) {
    return ZQScene::createWithMainLayer(create(game));
}

RoomListScene* RoomListScene::create(ZQGame* game) {
    return engine::createWith<RoomListScene>([&](RoomListScene* layer) { return layer->initWithGame(game); });
}

bool RoomListScene::initWithGame(ZQGame* game) {
    if (!ZQRoomListLayer::initWithGame(game)) return false;
    refreshBtn_ = addHeaderButton("LÀM MỚI", 20, [this] { refreshPressed(); });
    quickJoinBtn_ = addHeaderButton("CHƠI NGAY", 210, [this] { quickJoinPressed(); });
    createRoomBtn_ = addHeaderButton("TẠO PHÒNG", 400, [this] { createRoomPressed(); });
    if (!refreshBtn_ || !quickJoinBtn_ || !createRoomBtn_) return false;
    // A game with this property offers no room creation; the button still exists, so the getter
    // stays valid.
    createRoomBtn_->setVisible(!game->hasProperties("no_create_room"));
    fitTitle();

    const engine::Size screen = getContentSize();
    const float margin = ZQViewUtils::sizeForXSize(40);
    const float bottom = ZQViewUtils::sizeForYSize(20);
    const engine::Size viewSize(screen.width - 2 * margin, contentTop() - bottom);
    tableView_ = engine::TableView::create(this, viewSize);
    if (!tableView_) return false;
    tableView_->setDirection(engine::ScrollView::Direction::VERTICAL);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    tableView_->setDelegate(this);
    tableView_->setPosition(margin, bottom);
    addChild(tableView_);
    // Fills the table with the rooms the game already holds, before onEnter asks for a new list.
    tableView_->reloadData();
    return true;
}

void RoomListScene::onEnter() {
    ZQRoomListLayer::onEnter();
    // Observing starts before the request, so that its answer finds this scene registered.
    ZQGameManager::getInstance()->addObserver(this);
    refreshPressed();
}

void RoomListScene::onExit() {
    ZQGameManager::forgetObserver(this);
    ZQRoomListLayer::onExit();
}

void RoomListScene::refreshPressed() {
    // The button's animation doubles as the mark of a running request, so further presses send
    // nothing until gameManagerRoomListRequestEnd stops it.
    if (refreshBtn_->getIsLoading()) return;
    refreshBtn_->runLoadingAnimation();
    ZQGameManager::getInstance()->fetchRooms(getGame(), engine::Value());
}

void RoomListScene::quickJoinPressed() {
    ZQGameManager::getInstance()->quickJoinRoom(getGame(), nullptr, nullptr);
}

void RoomListScene::createRoomPressed() {
    if (ZQCreateRoomView* view = ZQCreateRoomView::create(getGame())) view->display();
}

void RoomListScene::joinRoom(ZQRoom* room) {
    if (!room) return;
    if (room->getHasPassword()) {
        // Held by reference count, because a new list may replace the rooms while the dialog is
        // open.
        roomAskingPassword_ = room;
        ZQDialogView* dialog = ZQDialogView::createAsPassword(
            getContentSize(), engine::Value("MẬT KHẨU"), engine::Value("Nhập mật khẩu của phòng"),
            engine::Value("HỦY"), engine::Value("VÀO PHÒNG"));
        if (!dialog) return;
        // The purpose tells didPressOk which dialog is answering.
        dialog->setPurpose(kPasswordPurpose);
        dialog->setDelegate(this);
        dialog->display();
        return;
    }
    // The game manager opens the table, or shows why the server refused.
    ZQGameManager::getInstance()->joinRoom(getGame(), room, nullptr, nullptr);
}

void RoomListScene::didPressOk(ZQDialogView* dialog) {
    if (!dialog || dialog->getPurpose() != kPasswordPurpose || !roomAskingPassword_) return;
    // The local reference keeps the room alive once the member is cleared. Clearing it makes a
    // second OK do nothing.
    engine::RefPtr<ZQRoom> room = roomAskingPassword_;
    roomAskingPassword_ = nullptr;
    room->setPassword(engine::Value(dialog->getText()));
    ZQGameManager::getInstance()->joinRoom(getGame(), room.get(), nullptr, nullptr);
}

void RoomListScene::gameManagerRoomListDidChange(ZQGame* game, engine::Vector<ZQRoom*>*) {
    if (game != getGame()) return;
    // Reloading comes first, so the offset below is worked out for the new rows. The rows come
    // from the game itself, not from the list passed in.
    tableView_->reloadData();
    // A new list starts at its first rooms, however long the one before was.
    tableView_->setContentOffset(engine::Vec2(0, tableView_->minContainerOffset().y));
}

void RoomListScene::gameManagerRoomListRequestEnd() {
    // The call names no game and may come when this button is not loading, hence the check.
    if (refreshBtn_->getIsLoading()) refreshBtn_->endLoadingAnimation();
}

// Gives null for an index outside the list: with 3 rooms, 3 and -1 both do. Index 0 of an empty
// list is null too, which is how tableCellAtIndex recognises the placeholder row.
ZQRoom* RoomListScene::roomAt(ssize_t idx) const {
    const engine::Vector<ZQRoom*>& rooms = getGame()->rooms;
    return idx >= 0 && static_cast<size_t>(idx) < rooms.size() ? rooms.at(idx) : nullptr;
}

engine::Size RoomListScene::tableCellSizeForIndex(engine::TableView* table, ssize_t) {
    // The placeholder row is taller than a room row, and every row has the same height at any one
    // time.
    const float height = getGame()->rooms.empty() ? kEmptyRowHeight : kRowHeight;
    return engine::Size(table->getViewSize().width, ZQViewUtils::sizeForYSize(height));
}

ssize_t RoomListScene::numberOfCellsInTableView(engine::TableView*) {
    // Never less than one, so an empty list still has a row for the placeholder.
    return std::max<ssize_t>(1, static_cast<ssize_t>(getGame()->rooms.size()));
}

engine::TableViewCell* RoomListScene::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    const engine::Size size = tableCellSizeForIndex(table, idx);
    // The recycled cell may be of the other kind, for instance a placeholder left from when the
    // list was empty. The casts below then give null, as they do when there is nothing to recycle,
    // and a new cell is made.
    engine::TableViewCell* recycled = table->dequeueCell();
    ZQRoom* room = roomAt(idx);
    if (!room) {
        auto* empty = dynamic_cast<EmptyResultCell*>(recycled);
        if (!empty) empty = EmptyResultCell::create(size);
        if (!empty) return nullptr;
        empty->setBackgroundColor(engine::Color4B(0, 0, 0, 0));
        empty->updateView(engine::Value(kEmptyText));
        return empty;
    }
    auto* cell = dynamic_cast<ZQRoomCell*>(recycled);
    if (!cell) cell = ZQRoomCell::create(size);
    if (!cell) return nullptr;
    cell->updateView(room);
    return cell;
}

void RoomListScene::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // The placeholder row is not a room cell, so tapping it does nothing.
    if (!cell || !dynamic_cast<ZQRoomCell*>(cell)) return;
    // The room is looked up in the list as it is now; if the index no longer fits, joinRoom gets
    // null and returns.
    joinRoom(roomAt(cell->getIdx()));
}
