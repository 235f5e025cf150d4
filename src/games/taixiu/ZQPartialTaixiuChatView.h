#pragma once

#include "model/ZQGameManagerObserver.h"
#include "widgets/ZQDialogViewDelegate.h"
#include "widgets/ZQPartialView.h"

#include "engine/base/Ref.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine
class YWSprite;
class ZQBtn;
class ZQDialogView;
class ZQMessageTaixiuView;
class ZQRoom;

// The chat of the Tài Xỉu room in a side panel over the Tài Xỉu layer: the room's lines and a text
// button that opens a dialog to send a line to that room. Lines come on screen when the server
// pushes them back; the panel shows only its own room's lines, and holds that room.
class ZQPartialTaixiuChatView : public ZQPartialView, public ZQDialogViewDelegate, public ZQGameManagerObserver {
public:
    static constexpr const char* kDialogPurpose = "taixiu_chat_text";

    static ZQPartialTaixiuChatView* create(const engine::Size& size, ZQRoom* room);
    bool init(const engine::Size& size, ZQRoom* room);
    ~ZQPartialTaixiuChatView() override;

    virtual ZQRoom* getRoom() const;
    // Retained until replaced or the view goes.
    virtual void setRoom(ZQRoom* room);
    // Takes the room; with one, the table shows its lines.
    void updateData(ZQRoom* room);

    bool closePressed(engine::Touch* touch, engine::Event* event);
    bool typePressed(engine::Touch* touch, engine::Event* event);
    void didPressOk(ZQDialogView* dialog) override;
    void didPressCancel(ZQDialogView* dialog) override;
    void gameManagerRoomDidReceiveMessage(ZQGame* game, ZQRoom* room) override;
    void gameManagerRoomDidUpdateLogs(ZQGame* game, ZQRoom* room) override;

    void onEnter() override;
    void onExit() override;

    YWSprite* getBackgroundSprite() const { return backgroundSprite_; }
    ZQBtn* getCloseBtn() const { return closeBtn_; }
    ZQMessageTaixiuView* getMessageView() const { return messageView_; }
    ZQBtn* getTypeBtn() const { return typeBtn_; }
    ZQDialogView* getTextDialog() const { return textDialog_; }

private:
    bool setupView();
    void close();

    engine::RefPtr<ZQRoom> room_;
    YWSprite* backgroundSprite_ = nullptr;
    ZQBtn* closeBtn_ = nullptr;
    ZQMessageTaixiuView* messageView_ = nullptr;
    ZQBtn* typeBtn_ = nullptr;
    ZQDialogView* textDialog_ = nullptr;
};
