#pragma once

#include "social/chat/ZQMessageViewDelegate.h"

#include "model/ZQGameManagerObserver.h"
#include "widgets/ZQDialogViewDelegate.h"
#include "widgets/ZQPartialView.h"

#include "engine/base/Ref.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class YWNode;
class YWSprite;
class ZQBtn;
class ZQDialogView;
class ZQLogView;
class ZQMessageView;
class ZQRoom;

// The room chat of a table: the tab "Trò chuyện" with the room's messages, six quick phrases and a
// field that opens a text dialog, and the tab "Lịch sử" with the room's log. A message is sent with
// "chat_in_room" and the panel closes; it shows up in the list (and over the sender's seat) only when
// the server pushes it back to the room. The table makes the panel once and keeps it, so the selected
// tab and a typed-but-unsent text survive a closing; each opening shows the table's room again.
class ZQPartialChatLogView : public ZQPartialView,
                             public ZQDialogViewDelegate,
                             public ZQGameManagerObserver,
                             public ZQMessageViewDelegate {
public:
    static constexpr const char* kTextDialogPurpose = "chat_text";
    enum Tab { ChatTab = 0, LogTab = 1 };

    // Null without a room.
    static ZQPartialChatLogView* create(const engine::Size& size, ZQRoom* room);
    ~ZQPartialChatLogView() override;

    // Holds the room and shows its log and its messages, newest last; a null room empties both lists.
    void updateData(ZQRoom* room);
    // The player's turn has come: the dialog and the panel leave the screen.
    void closeBecauseYourTurn();

    virtual ZQRoom* getRoom() const { return room_.get(); }
    // Retained until replaced or the view goes.
    virtual void setRoom(ZQRoom* room);

    bool closePressed(engine::Touch* touch, engine::Event* event);
    bool typePressed(engine::Touch* touch, engine::Event* event);
    bool chatPressed(engine::Touch* touch, engine::Event* event);
    bool logPressed(engine::Touch* touch, engine::Event* event);

    void didPressOk(ZQDialogView* dialog) override;
    void didPressCancel(ZQDialogView* dialog) override;
    void didPressShortcut(ZQMessageView* chatList, const std::string& phrase) override;
    // Only the panel's own room counts: a message for another room (the Tài Xỉu room) is not shown.
    void gameManagerRoomDidReceiveMessage(ZQGame* game, ZQRoom* room) override;
    void gameManagerRoomDidUpdateLogs(ZQGame* game, ZQRoom* room) override;

    void onEnter() override;
    void onExit() override;

    int getSelectedTab() const { return selectedTab_; }
    ZQMessageView* getChatList() const { return chatList_; }
    ZQLogView* getLogList() const { return logList_; }
    ZQDialogView* getTextDialog() const { return textDialog_.get(); }
    ZQBtn* getChatTabBtn() const { return chatTabBtn_; }
    ZQBtn* getLogTabBtn() const { return logTabBtn_; }
    ZQBtn* getCloseBtn() const { return closeBtn_; }
    ZQBtn* getEntryField() const { return entryField_; }
    YWNode* getOutsideArea() const { return outsideArea_; }

private:
    bool initWithRoom(const engine::Size& size, ZQRoom* room);
    bool buildWindow();
    bool buildTabs();
    bool buildLists();
    bool buildEntryField();
    bool buildTextDialog();
    bool buildOutsideArea();
    ZQBtn* addTab(const char* text, float x);
    void selectTab(Tab tab);
    void send(const std::string& text);

    engine::RefPtr<ZQRoom> room_;
    engine::RefPtr<ZQDialogView> textDialog_;
    YWNode* container_ = nullptr;
    YWSprite* background_ = nullptr;
    ZQBtn* closeBtn_ = nullptr;
    ZQBtn* chatTabBtn_ = nullptr;
    ZQBtn* logTabBtn_ = nullptr;
    ZQMessageView* chatList_ = nullptr;
    ZQLogView* logList_ = nullptr;
    ZQBtn* entryField_ = nullptr;
    YWNode* outsideArea_ = nullptr;
    int selectedTab_ = ChatTab;
};
