#pragma once

#include "games/common/ZQChipTableBetView.h"
#include "model/ZQGameManagerObserver.h"
#include "model/ZQPlayerManagerObserver.h"
#include "table/ZQGameScene.h"
#include "table/ZQPlayerView.h"
#include "table/ZQPlayerViewDelegate.h"
#include "table/ZQRouletteBigChipView.h"
#include "widgets/ZQMoneyLabelDelegate.h"

#include "engine/base/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

class ZQChipTableDiscView;
class ZQChipTableGame;
class ZQTotalBetView;
class ZQXocdiaPlayer;

// What the Xóc Đĩa and Bầu Cua tables share: the seats, the phase title with its countdown, the
// disc, the six bet cells, the tip and the bottom bar with the chip bar and "Đặt Lại", and the
// redraw that derives the whole table from the round model, the room and the signed-in player at
// every session start or change, room change and ready mark. The table keeps no round state of its
// own but the chosen chip amount.
class ZQChipTableGameScene : public ZQGameScene,
                             public ZQPlayerManagerObserver,
                             public ZQPlayerViewDelegate,
                             public ZQMoneyLabelDelegate {
public:
    ~ZQChipTableGameScene() override;

    void onEnter() override;
    void onExit() override;

    void updateView();
    bool chipPressed(ZQRouletteBigChipView* chip);
    bool reusePressed(engine::Touch* touch, engine::Event* event);
    void reuseCallback(ZQJsonResponse* response);
    virtual void showPlayGameBtns();
    virtual void hidePlayGameBtns();

    bool handleBackPressed() override { return false; }
    void gameManagerRoomStateChange(ZQGame* game, ZQRoom* room) override;
    void gameManagerDidLeaveRoom(ZQGame* game, ZQRoom* room) override;
    void gameManagerDidMarkReady(ZQGame* game, ZQRoom* room, bool ready) override;
    void playerManagerPlayerDidChange(ZQPlayer* player) override;
    void didChangePosition(ZQMoneyLabel*) override {}

    ZQPlayerView* getOwnSeat() const { return ownSeat_; }
    const engine::Vector<ZQPlayerView*>& getOtherSeats() const { return otherSeats_; }
    const engine::Vector<ZQChipTableBetView*>& getBetCells() const { return betCells_; }
    const engine::Vector<ZQRouletteBigChipView*>& getChipBtns() const { return chipBtns_; }
    YWNode* getChipOutline() const { return chipOutline_; }
    YWNode* getBottomBar() const { return bottomBar_; }
    ZQBtn* getReuseBtn() const { return reuseBtn_; }
    ZQTotalBetView* getTotalBetView() const { return totalBetView_; }
    YWLabel* getPhaseLbl() const { return phaseLbl_; }
    YWLabel* getRoundTipLbl() const { return roundTipLbl_; }
    YWSprite* getDimSprite() const { return dimSprite_; }
    ZQChipTableDiscView* getDiscView() const { return discView_; }
    int64_t getSelectedChipAmount() const { return selectedChipAmount_; }

protected:
    static constexpr const char* kWaitText = "XIN CHỜ VÁN MỚI";

    ZQChipTableGameScene() = default;
    bool initTable(ZQGame* game, ZQRoom* room, ZQChipTableGame* chipGame);

    // --- Building, in the tables' order ---
    void replaceTable(YWSprite* table, const engine::Size& size);
    ZQPlayerView* addOwnSeat(const engine::Vec2& offset);
    ZQPlayerView* addIndexedSeat(int index, const engine::Vec2& offset);
    void addPhaseTitle(const engine::Size& size, const engine::Vec2& offset);
    // Places the table's own countdown badge beside the phase title; updateCountdown sets it.
    void addCountdown(YWNode* badge);
    void addDisc(ZQChipTableDiscView* disc);
    void addBetCell(ZQChipTableBetView* cell);
    void addTotalBetView(engine::Node* besideOf, float gap);
    // The dim picture, the tip, the bottom bar with the chip outline and the chip bar at that height.
    void addBottomBar(const std::vector<int64_t>& chipValues, float chipY);
    ZQBtn* addBetButton(const std::string& text, const std::string& picture);
    void addToOtherSeats(ZQPlayerView* seat) { otherSeats_.pushBack(seat); }

    // --- The redraw's steps that differ ---
    // Sets the phase title (showPhaseTitle) and the tip text for the phase; a phase it does not name
    // keeps the title as it was.
    virtual void updatePhaseTitle(const std::string& phase, std::string& tip) = 0;
    // Restarts the table's own countdown badge from the round's seconds to display.
    virtual void updateCountdown(float seconds) = 0;
    virtual void updateRoundExtras(const std::string& phase) = 0;
    virtual void cleanupSeatsAfterGame();
    virtual void updateBankerPart(ZQChipTableBetView::SeatPoints&) {}
    // The signed-in player's seat, or the banker's own part on a table with a banker.
    virtual void updateOwnPart(ZQPlayer* me, ZQChipTableBetView::SeatPoints& points);
    // The node whose centre is the seat point of every player without a seat.
    virtual engine::Node* aggregateSeatNode() const = 0;
    virtual void updateBetCell(ZQChipTableBetView* cell, const ZQChipTableBetView::SeatPoints& points) = 0;
    // "Đặt Lại": the previous round's bets again, answered to reuseCallback.
    virtual void sendReuse() = 0;

    void showPhaseTitle(const std::string& text);
    void showOwnSeat(ZQPlayer* me, ZQChipTableBetView::SeatPoints& points);
    // A winner's result and his money on the seat; each redraw of the result starts the money again.
    void showWin(ZQPlayerView* seat, ZQXocdiaPlayer* record);
    ZQXocdiaPlayer* recordOf(ZQPlayer* player) const;
    bool isResultPhase() const;
    void leaveTable();

    ZQChipTableGame* chipGame_ = nullptr;
    ZQPlayerView* ownSeat_ = nullptr;
    ZQTotalBetView* totalBetView_ = nullptr;
    YWSprite* dimSprite_ = nullptr;
    YWLabel* roundTipLbl_ = nullptr;
    YWLabel* phaseLbl_ = nullptr;
    ZQChipTableDiscView* discView_ = nullptr;
    YWNode* bottomBar_ = nullptr;
    YWNode* chipOutline_ = nullptr;
    ZQBtn* reuseBtn_ = nullptr;
    int64_t selectedChipAmount_ = 0;

private:
    void updateOtherSeats(ZQPlayer* me, ZQChipTableBetView::SeatPoints& points);
    void updateTip(const std::string& tip);
    void addChipBar(const std::vector<int64_t>& chipValues, float chipY);
    void centreOutlineOn(engine::Node* chip);

    engine::Vector<ZQPlayerView*> otherSeats_;
    engine::Vector<ZQChipTableBetView*> betCells_;
    engine::Vector<ZQRouletteBigChipView*> chipBtns_;
};
