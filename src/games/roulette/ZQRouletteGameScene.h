#pragma once

#include "games/roulette/ZQRouletteGameDelegate.h"
#include "games/roulette/ZQRouletteSpinViewDelegate.h"
#include "games/roulette/ZQRouletteZoomTableViewDelegate.h"
#include "kit/YWLabel.h"
#include "model/ZQGameManagerObserver.h"
#include "model/ZQPlayerManagerObserver.h"
#include "table/ZQGameScene.h"
#include "table/ZQOwnerListViewDelegate.h"
#include "table/ZQPlayerView.h"
#include "table/ZQPlayerViewDelegate.h"
#include "table/ZQRouletteBigChipView.h"
#include "widgets/ZQMoneyLabelDelegate.h"

#include "engine/base/Vector.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

class YWSprite;
class ZQBtn;
class ZQEventListenerTouchOneByOne;
class ZQJsonResponse;
class ZQModalView;
class ZQPlayer;
class ZQRouletteChipMoveIndicator;
class ZQRouletteChipView;
class ZQRouletteGame;
class ZQRoulettePlayer;
class ZQRouletteSpinView;
class ZQRouletteTableView;
class ZQRouletteZoomTableView;
class ZQTotalBetView;

// The Roulette table of a room: the felt with the betting table, eight seats around it (seven
// players and the banker), the signed-in player's own seat, the chip bar, the re-bet buttons, the
// banker's retire button, the last results and a message line; the full-screen zoom table on which
// bets are dragged or tapped; and, once the server has rolled, the wheel and the round's payouts.
// The server decides every outcome: the scene shows the model and sends the player's requests.
class ZQRouletteGameScene : public ZQGameScene,
                            public ZQPlayerManagerObserver,
                            public ZQRouletteGameDelegate,
                            public ZQRouletteSpinViewDelegate,
                            public ZQPlayerViewDelegate,
                            public ZQMoneyLabelDelegate,
                            public ZQOwnerListViewDelegate,
                            public ZQRouletteZoomTableViewDelegate {
public:
    static ZQRouletteGameScene* create(ZQGame* game, ZQRoom* room);
    static ZQScene* createScene(ZQGame* game, ZQRoom* room);
    ~ZQRouletteGameScene() override;

    void onEnter() override;
    void onExit() override;

    bool handleBackPressed() override { return false; }
    bool handleOwnerListPressed() override;

    // --- The round (model notices) ---
    void rouletteGameDidStart(ZQRouletteGame* game) override;
    void rouletteGameDidChange(ZQRouletteGame* game) override;
    void rouletteGameDidFinish(ZQRouletteGame* game) override;

    // ZQGameManagerObserver
    void gameManagerRoomStateChange(ZQGame* game, ZQRoom* room) override;
    void gameManagerDidMarkReady(ZQGame* game, ZQRoom* room, bool ready) override;
    void gameManagerRoomMoneyDidChange(ZQGame* game, ZQRoom* room, int32_t playerId, int64_t change,
                                       std::string reason, nlohmann::json data) override;
    // ZQPlayerManagerObserver
    void playerManagerPlayerDidChange(ZQPlayer* player) override;
    // ZQPlayerViewDelegate
    void didPressInfo(ZQPlayerView* seat) override;
    void didPressBtn(ZQPlayerView* seat) override;
    // ZQRouletteSpinViewDelegate
    void didFinishSpinning(ZQRouletteSpinView* wheel) override;
    // ZQOwnerListViewDelegate
    void didPressRegister(ZQOwnerListView* list) override;
    void didPressUnregister(ZQOwnerListView* list) override;
    // ZQRouletteZoomTableViewDelegate
    void zoomTableViewDidClose(ZQRouletteZoomTableView* zoomTable) override;

    // One pass that brings seats, tables, buttons, banker controls, message and last results in
    // line with the model and the room; starts the result once the model holds a new roll.
    void updateView();
    void showPlayGameBtns();
    void hidePlayGameBtns();
    // Bets are taken while no result is shown, the player is no banker and he has a round record
    // that is not marked ready.
    bool getIsPlaying() const;
    void updateCurrentPlayerMoney();
    // Through the frame's guarded pop: once, and only while this table is on top.
    void leaveRoom();

    // --- Drag-and-drop betting ---
    void showZoomTable();
    void hideZoomTable();
    void enableTouchForPlayerView();
    void disableTouchForPlayerView();
    // Places the bet of the current touch on the zoom table's highlighted numbers; the point is in
    // the scene's coordinates.
    void handleChipMoveEnd(const engine::Vec2& point);

    // --- Result ---
    void displayResult();
    void runDisplayResultInTable();
    void cleanupViewAfterGame();

    // --- Buttons ---
    bool reusePressed();
    bool doubleReusePressed();
    bool retireOwnerPressed();

    ZQRouletteGame* getRouletteGame() const { return game_; }
    ZQRouletteTableView* getTableView() const { return tableView_; }
    ZQRouletteZoomTableView* getZoomTableView() const { return zoomTableView_; }
    ZQBtn* getReuseBtn() const { return reuseBtn_; }
    ZQBtn* getDoubleReuseBtn() const { return doubleReuseBtn_; }
    ZQBtn* getRetireOwnerBtn() const { return retireOwnerBtn_; }
    YWLabel* getRoundTipLbl() const { return roundTipLbl_; }
    engine::Node* getHistoryNode() const { return historyNode_; }
    const engine::Vector<YWLabel*>& getHistoryLbls() const { return historyLbls_; }
    ZQPlayerView* getCurrentPlayerView() const { return currentPlayerView_; }
    ZQPlayerView* getOwnerPlayerView() const { return ownerPlayerView_; }
    const engine::Vector<ZQPlayerView*>& getPlayerViews() const { return playerViews_; }
    const engine::Vector<ZQRouletteBigChipView*>& getBigChipViews() const { return bigChipViews_; }
    engine::Node* getSelectedChipOutline() const { return selectedChipOutline_; }
    int64_t getSelectedChipAmount() const { return selectedChipAmount_; }
    ZQRouletteChipMoveIndicator* getMoveIndicator() const { return moveIndicator_; }
    ZQTotalBetView* getTotalBetView() const { return totalBetView_; }
    ZQRouletteSpinView* getSpinView() const { return spinView_; }
    bool getIsDisplayingResult() const { return isDisplayingResult_; }
    bool getIsOwner() const { return isOwner_; }

    static constexpr size_t kHistoryLength = 20;

protected:
    friend class ZQGameScene;
    ZQRouletteGameScene() = default;
    bool init(ZQGame* game, ZQRoom* room) override;

private:
    struct SeatChoice;

    // Layout
    void replaceTablePicture();
    bool addTables();
    bool addSeats();
    void raiseFrameControls();
    bool addButtons();
    bool addRoundTip();
    bool addHistory();
    bool addChipBar();
    ZQBtn* addRebetBtn(const char* text, const char* picture);

    // updateView
    void seatPlayers();
    void showSeat(const SeatChoice& choice);
    void setHomeOfColor(int color, ZQPlayerView* seat, float belowTop);
    void updateTables();
    void updateBankerControls();
    void updateHistory();
    void showRoundTip(const std::string& text);
    ZQPlayer* signedInPlayer() const;
    // The seat of the seven that shows the player, or null.
    ZQPlayerView* playerViewShowing(int32_t playerId) const;
    ZQRoulettePlayer* ownRoundRecord() const;

    // Touches
    void setupTouchForView(engine::Node* node);
    bool touchBegan(engine::Touch* touch);
    void touchMoved(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);
    bool passesGate() const;
    void highlightAt(const engine::Vec2& point);
    void makeMoveIndicator(int64_t amount);
    void floatIndicatorAbove(const engine::Vec2& point);
    void dropDrag();
    void removeMoveIndicator();
    void selectChip(ZQRouletteBigChipView* chip);
    void addBetCallback(ZQJsonResponse* response, ZQRouletteChipView* pendingChip);

    // Buttons and banker queue
    bool repeatBets(ZQBtn* button, bool doubled);
    void repeatBetsCallback(ZQJsonResponse* response, ZQBtn* button);
    void ownerListCallback(ZQJsonResponse* response);
    void ownerAnswerCallback(ZQJsonResponse* response, ZQOwnerListView* list);
    static bool showsError(ZQJsonResponse* response);

    // Result
    void showSeatResults();

    ZQRouletteGame* game_ = nullptr;
    ZQRouletteTableView* tableView_ = nullptr;
    ZQRouletteZoomTableView* zoomTableView_ = nullptr;
    ZQBtn* reuseBtn_ = nullptr;
    ZQBtn* doubleReuseBtn_ = nullptr;
    ZQBtn* retireOwnerBtn_ = nullptr;
    YWLabel* roundTipLbl_ = nullptr;
    engine::Node* historyNode_ = nullptr;
    YWSprite* historyBg_ = nullptr;
    engine::Vector<YWLabel*> historyLbls_;
    ZQPlayerView* currentPlayerView_ = nullptr;
    ZQPlayerView* ownerPlayerView_ = nullptr;
    engine::Vector<ZQPlayerView*> playerViews_;
    engine::Vector<ZQRouletteBigChipView*> bigChipViews_;
    engine::Node* selectedChipOutline_ = nullptr;
    int64_t selectedChipAmount_ = 0;
    int64_t movingChipAmount_ = 0;
    ZQRouletteChipMoveIndicator* moveIndicator_ = nullptr;
    ZQTotalBetView* totalBetView_ = nullptr;
    ZQRouletteSpinView* spinView_ = nullptr;
    YWLabel* numberOfPlayersLbl_ = nullptr;
    ZQEventListenerTouchOneByOne* touchListener_ = nullptr;
    bool isDisplayingResult_ = false;
    bool isOwner_ = false;
    bool isSeated_ = false;
    bool isObserving_ = false;
};
