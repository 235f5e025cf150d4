#pragma once

#include "games/baucua/ZQBauCuaGameDelegate.h"
#include "games/common/ZQChipTableGameScene.h"

class ZQBauCuaGame;
class ZQBCTimeView;

// The Bầu Cua table: the shared chip table with five player seats and no banker, the six animal
// cells in two rows under the plate, and "Đặt Lại" once the player had bets in a round.
class ZQBauCuaGameScene : public ZQChipTableGameScene, public ZQBauCuaGameDelegate {
public:
    static ZQBauCuaGameScene* create(ZQGame* game, ZQRoom* room);
    static ZQScene* createScene(ZQGame* game, ZQRoom* room);
    ~ZQBauCuaGameScene() override;

    void baucuaGameDidStart(ZQBauCuaGame* game) override;
    void baucuaGameDidChange(ZQBauCuaGame* game) override;
    void didPressInfo(ZQPlayerView* seat) override;
    void showPlayGameBtns() override;

    ZQBauCuaGame* getBauCuaGame() const { return bauCuaGame_; }
    ZQBCTimeView* getTimeView() const { return timeView_; }
    bool getHadBets() const { return hadBets_; }

protected:
    friend class ZQGameScene;
    ZQBauCuaGameScene() = default;
    bool init(ZQGame* game, ZQRoom* room) override;

private:
    void buildBetCells();

    void updatePhaseTitle(const std::string& phase, std::string& tip) override;
    void updateCountdown(float seconds) override;
    void updateRoundExtras(const std::string& phase) override;
    engine::Node* aggregateSeatNode() const override;
    void updateBetCell(ZQChipTableBetView* cell, const ZQChipTableBetView::SeatPoints& points) override;
    void sendReuse() override;

    ZQBauCuaGame* bauCuaGame_ = nullptr;
    ZQBCTimeView* timeView_ = nullptr;
    // Whether the player had bets when the last round reached its calculation.
    bool hadBets_ = false;
};
