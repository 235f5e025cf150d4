/*
 * Joins three roles in one scene: the shared table's redraw hooks, the delegate of the round model
 * and the delegate of the banker queue. Model events come in through the public overrides and
 * cause a redraw, which calls back into the private overrides. Presses send requests whose answers
 * return through the callback methods. The child views are kept as plain pointers and are created
 * during init.
 */
#pragma once

#include "games/common/ZQChipTableGameScene.h"
#include "games/xocdia/ZQXocdiaGameDelegate.h"
#include "table/ZQOwnerListViewDelegate.h"

class ZQOwnerListView;
class ZQXDResultView;
class ZQXDTimeView;
class ZQXocdiaGame;

// The Xóc Đĩa table: the shared chip table with seven player seats and the banker's seat, the six
// cells of the four coins, the history board, "Đặt x2" beside "Đặt Lại", the banker queue and the
// banker's "Ngưng Làm Cái".
class ZQXocdiaGameScene : public ZQChipTableGameScene,
                          public ZQXocdiaGameDelegate,
                          public ZQOwnerListViewDelegate {
public:
    // Returns the table itself, while createScene returns it inside a ZQScene. The game has to be
    // a ZQXocdiaGame, or init fails.
    static ZQXocdiaGameScene* create(ZQGame* game, ZQRoom* room);
    static ZQScene* createScene(ZQGame* game, ZQRoom* room);
    ~ZQXocdiaGameScene() override;

    bool handleOwnerListPressed() override;
    void didPressRegister(ZQOwnerListView* listView) override;
    void didPressUnregister(ZQOwnerListView* listView) override;
    void xocdiaGameDidStart(ZQXocdiaGame* game) override;
    void xocdiaGameDidChange(ZQXocdiaGame* game) override;
    void playerManagerPlayerDidChange(ZQPlayer* player) override;
    void didPressInfo(ZQPlayerView* seat) override;
    void didPressBtn(ZQPlayerView* seat) override;

    void showPlayGameBtns() override;
    void hidePlayGameBtns() override;
    // Tap handler that sends the request and returns true; doubleReuseCallback takes the answer.
    bool doubleReusePressed(engine::Touch* touch, engine::Event* event);
    void doubleReuseCallback(ZQJsonResponse* response);
    bool retireOwnerPressed(engine::Touch* touch, engine::Event* event);
    void ownerListCallback(ZQJsonResponse* response);
    void registerToBeOwnerCallback(ZQJsonResponse* response, ZQOwnerListView* listView);
    // listView is null when the request came from the retire button instead of the queue list.
    void unregisterToBeOwnerCallback(ZQJsonResponse* response, ZQOwnerListView* listView);

    ZQXocdiaGame* getXocdiaGame() const { return xocdiaGame_; }
    ZQPlayerView* getBankerSeat() const { return bankerSeat_; }
    ZQXDResultView* getResultView() const { return resultView_; }
    ZQXDTimeView* getTimeView() const { return timeView_; }
    ZQBtn* getMorePlayersBtn() const { return morePlayersBtn_; }
    ZQBtn* getDoubleBtn() const { return doubleBtn_; }
    ZQBtn* getRetireBtn() const { return retireBtn_; }

protected:
    // Gives ZQGameScene access to the protected constructor and init.
    friend class ZQGameScene;
    ZQXocdiaGameScene() = default;
    bool init(ZQGame* game, ZQRoom* room) override;

private:
    void buildSeats();
    void buildBetCells();
    void buildButtons(float boardTop);
    // Common end of registering and unregistering: shows an error, or refreshes the list if it is
    // still open.
    void readOwnerQueue(ZQJsonResponse* response, ZQOwnerListView* listView);

    void updatePhaseTitle(const std::string& phase, std::string& tip) override;
    void updateCountdown(float seconds) override;
    void updateRoundExtras(const std::string& phase) override;
    void cleanupSeatsAfterGame() override;
    void updateBankerPart(ZQChipTableBetView::SeatPoints& points) override;
    void updateOwnPart(ZQPlayer* me, ZQChipTableBetView::SeatPoints& points) override;
    engine::Node* aggregateSeatNode() const override;
    void updateBetCell(ZQChipTableBetView* cell, const ZQChipTableBetView::SeatPoints& points) override;
    void sendReuse() override;
    bool isBanker(ZQPlayer* player) const;

    // Set by the cast in init and not retained here. The destructor still calls it, so the game
    // has to live at least as long as the scene.
    ZQXocdiaGame* xocdiaGame_ = nullptr;
    // Never shown; it marks the starting point of chips from players without a seat.
    ZQBtn* morePlayersBtn_ = nullptr;
    ZQBtn* retireBtn_ = nullptr;
    ZQBtn* doubleBtn_ = nullptr;
    ZQXDResultView* resultView_ = nullptr;
    ZQXDTimeView* timeView_ = nullptr;
    // Set in buildSeats and kept out of the other seats, so each step that covers all seats must
    // handle it as well.
    ZQPlayerView* bankerSeat_ = nullptr;
};
