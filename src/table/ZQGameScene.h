#pragma once

#include "model/ZQGameManagerObserver.h"
#include "screen/ZQLayer.h"
#include "table/ZQGamePopoverViewDelegate.h"

#include <cstdint>

class YWLabel;
class YWNode;
class YWSprite;
class ZQBtn;
class ZQGame;
class ZQGamePopoverView;
class ZQJsonResponse;
class ZQPlayer;
class ZQRoom;
class ZQScene;

namespace engine {
class Event;
class Touch;
}  // namespace engine

// The base layer of every room game's table: the game and the room, and the frame every table
// shares (background, table picture, settings button with the in-game menu, rule and bet line, chat
// button). The menu's leave row registers (or cancels) leaving at the end of the round. For Tài Xỉu
// the frame is built hidden, as that layer floats over other scenes. A table leaves through the
// guarded pop, popOwnScene (ZQLayer), which an overlay refuses. Each table registers for the game
// manager's notices itself.
class ZQGameScene : public ZQLayer, public ZQGamePopoverViewDelegate, public ZQGameManagerObserver {
public:
    static ZQGameScene* create(ZQGame* game, ZQRoom* room);
    // A new scene whose main layer is a new base table for the game and room.
    static ZQScene* createScene(ZQGame* game, ZQRoom* room);
    // The room of a table, or of the table that is a scene's main layer; null for any other node.
    // The game registry's roomShownBy.
    static ZQRoom* roomShownBy(engine::Node* node);
    // The Tài Xỉu room of a table layer (the floating Tài Xỉu layer's own); null for any other node.
    // The game registry's taixiuRoomShownBy.
    static ZQRoom* taixiuRoomShownBy(engine::Node* node);
    ~ZQGameScene() override;

    // Retained until replaced or the table goes.
    virtual ZQGame* getGame() const { return game_; }
    virtual void setGame(ZQGame* game);
    virtual ZQRoom* getRoom() const { return room_; }
    // Retained until replaced or the table goes.
    virtual void setRoom(ZQRoom* room);
    virtual ZQRoom* getTaixiuRoom() const { return taixiuRoom_; }
    // Retained until replaced or the table goes.
    virtual void setTaixiuRoom(ZQRoom* room);
    void didPressOption(ZQGamePopoverView* popover, std::string option) override;
    // A join of the very room this table shows is the server moving the player to the table he sees
    // (the banker's move): the room was updated in place, and the table redraws it as it does for any
    // change of its room (gameManagerRoomStateChange). A join of another room opens a table of its own.
    void gameManagerDidJoinRoom(ZQGame* game, ZQRoom* room) override;
    // A table that handles the back action itself answers true.
    virtual bool handleBackPressed() { return false; }
    // Tables with a banker queue open it here.
    virtual bool handleOwnerListPressed() { return false; }

    // What a seat's info tap (its didPressInfo, also the owner pop-up's "Hồ Sơ") opens: the profile of
    // the player seated in the current room with that id; for an empty seat the friend list, where
    // the features offer it.
    void openSeatInfo(int32_t playerId);
    // The profile of that player at the layer's size; false when nothing opened (no player, no hook).
    bool openProfile(ZQPlayer* player);
    bool openFriendList();

    bool settingsPressed(engine::Touch* touch, engine::Event* event);
    bool chatPressed(engine::Touch* touch, engine::Event* event);
    // The card tables call this when the turn comes to the local player: a chat panel made earlier
    // closes itself.
    void closeChatPanelBecauseYourTurn();
    bool backPressed(engine::Touch* touch, engine::Event* event);
    bool ownerListPressed(engine::Touch* touch, engine::Event* event);

    void registerLeaveCallback(ZQJsonResponse* response);
    void unregisterLeaveCallback(ZQJsonResponse* response);
    void hideTipLbl(YWLabel* label);

    YWNode* getFrameContainer() const { return frameContainer_; }
    YWSprite* getTableSprite() const { return tableSprite_; }
    ZQBtn* getChatBtn() const { return chatBtn_; }
    ZQBtn* getSettingsBtn() const { return settingsBtn_; }
    ZQGamePopoverView* getPopover() const { return popover_; }
    YWLabel* getTipLbl() const { return tipLbl_; }
    YWLabel* getRuleLbl() const { return ruleLbl_; }
    YWSprite* getMoneyIcon() const { return moneyIcon_; }
    YWLabel* getBetLbl() const { return betLbl_; }
    engine::Node* getChatPanel() const { return chatPanel_; }
    engine::Node* getTaixiuChatPanel() const { return taixiuChatPanel_; }

protected:
    ZQGameScene() = default;
    virtual bool init(ZQGame* game, ZQRoom* room);
    void setupGameSceneView();

    // The body of a table's create(): a new autoreleased Table for the game and room, or null.
    template <typename Table>
    static Table* createTable(ZQGame* game, ZQRoom* room) {
        auto* table = new Table();
        if (!table->init(game, room)) {
            delete table;
            return nullptr;
        }
        table->autorelease();
        return table;
    }
    // The body of a table's createScene(): a scene whose main layer is a new Table.
    template <typename Table>
    static ZQScene* createTableScene(ZQGame* game, ZQRoom* room) {
        return sceneWithLayer(createTable<Table>(game, room));
    }

    ZQGame* game_ = nullptr;
    ZQRoom* room_ = nullptr;
    ZQRoom* taixiuRoom_ = nullptr;
    YWNode* frameContainer_ = nullptr;
    YWSprite* tableSprite_ = nullptr;
    engine::Node* chatPanel_ = nullptr;
    engine::Node* taixiuChatPanel_ = nullptr;
    ZQBtn* chatBtn_ = nullptr;
    ZQBtn* settingsBtn_ = nullptr;
    ZQGamePopoverView* popover_ = nullptr;
    YWLabel* tipLbl_ = nullptr;
    YWLabel* ruleLbl_ = nullptr;
    YWSprite* moneyIcon_ = nullptr;
    YWLabel* betLbl_ = nullptr;

    // A room of the overlay game (Tài Xỉu), whose state changes reach every table and are not theirs.
    static bool isOverlayRoom(const ZQRoom* room);

private:
    static ZQScene* sceneWithLayer(ZQGameScene* layer);

    bool isTaixiu() const;
    void buildBackground();
    void buildSettings();
    void buildRuleLine();
    void buildChatButton();
    void hideFrameForTaixiu();
    std::string betText() const;
    void leaveAnswered(ZQJsonResponse* response, bool registered);
    void showTip(const std::string& text);
    void openChatPanel(engine::Node*& panel, ZQRoom* room, bool taixiu);
};
