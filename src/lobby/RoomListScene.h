#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "lobby/ZQRoomListLayer.h"
#include "model/ZQGameManagerObserver.h"
#include "widgets/ZQDialogViewDelegate.h"

namespace engine {
class TableView;
}  // namespace engine

class ZQRoom;
class ZQScene;

// A game's room list: the rooms of the game manager's last list for the game, a tap on a row joins
// that room (asking for its password first when it has one), and the header refreshes the list,
// joins any free room or opens the create-room panel. An empty list shows one placeholder row.
class RoomListScene : public ZQRoomListLayer,
                      public ZQGameManagerObserver,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate,
                      public ZQDialogViewDelegate {
public:
    static constexpr float kRowHeight = 80;
    static constexpr float kEmptyRowHeight = 145;
    static constexpr const char* kEmptyText = "Chưa có phòng nào.";
    static constexpr const char* kPasswordPurpose = "room_password";

    static ZQScene* createScene(ZQGame* game);
    static RoomListScene* create(ZQGame* game);
    bool initWithGame(ZQGame* game);

    void onEnter() override;
    void onExit() override;

    void refreshPressed();
    void quickJoinPressed();
    void createRoomPressed();
    void joinRoom(ZQRoom* room);

    // --- ZQGameManagerObserver ---
    void gameManagerRoomListDidChange(ZQGame* game, engine::Vector<ZQRoom*>* rooms) override;
    void gameManagerRoomListRequestEnd() override;

    // --- table ---
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    // --- the room password dialog ---
    void didPressOk(ZQDialogView* dialog) override;

    engine::TableView* getTableView() const { return tableView_; }
    ZQBtn* getRefreshBtn() const { return refreshBtn_; }
    ZQBtn* getCreateRoomBtn() const { return createRoomBtn_; }
    ZQBtn* getQuickJoinBtn() const { return quickJoinBtn_; }

private:
    ZQRoom* roomAt(ssize_t idx) const;

    engine::TableView* tableView_ = nullptr;
    ZQBtn* refreshBtn_ = nullptr;
    ZQBtn* quickJoinBtn_ = nullptr;
    ZQBtn* createRoomBtn_ = nullptr;
    engine::RefPtr<ZQRoom> roomAskingPassword_;
};
