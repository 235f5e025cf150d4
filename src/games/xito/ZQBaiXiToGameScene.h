#pragma once

#include "games/common/ZQCardGameScene.h"
#include "games/xito/XitoSelectOpenCardViewDelegate.h"
#include "games/xito/ZQBaiXiToGameDelegate.h"

#include <cstdint>
#include <string>

namespace engine {
class Event;
class Touch;
}  // namespace engine
class ZQBaiXiToPlayer;
class ZQBaiXitoPartialBetView;
class ZQBtn;
class XitoSelectOpenCardView;

// The table of a Xì Tố room: five places, the pot, the countdown to the next round, the open-card
// chooser of the card-choosing phase and, on the signed-in player's betting turn, "BỎ BÀI", "NHƯỜNG"
// or "THEO", and "TỐ" with its raise panel. Every session and room event redraws it from the model;
// while a finished round is shown, room-state notices do not.
class ZQBaiXiToGameScene : public ZQCardGameScene,
                           public ZQBaiXiToGameDelegate,
                           public XitoSelectOpenCardViewDelegate {
public:
    static constexpr int kPlaces = 5;
    static constexpr const char* kChooserTitle = "CHỌN LÁ BÀI MỞ";

    static ZQBaiXiToGameScene* create(ZQGame* game, ZQRoom* room);
    static ZQScene* createScene(ZQGame* game, ZQRoom* room);
    ~ZQBaiXiToGameScene() override;

    void updateView() override;
    void cleanupViewAfterGame();
    void hidePlayCardsBtns();
    void clearOpenCardView();
    bool giveUpPressed(engine::Touch* touch, engine::Event* event);
    bool skipPressed(engine::Touch* touch, engine::Event* event);
    bool followPressed(engine::Touch* touch, engine::Event* event);
    // Fills the raise panel's amounts and shows it.
    bool betPressed(engine::Touch* touch, engine::Event* event);

    void baiXiToGameDidStart(ZQBaiXiToGame* game) override;
    void baiXiToGameDidChange(ZQBaiXiToGame* game) override;
    void baiXiToGameDidFinish(ZQBaiXiToGame* game) override;
    void didSelectCard(int index) override;

    ZQBaiXiToGame* getXiToGame() const { return xiToGame_; }
    YWLabel* getTotalLbl() const { return totalLbl_; }
    ZQBaiXitoPartialBetView* getRaisePanel() const { return raisePanel_; }
    ZQBtn* getFoldBtn() const { return foldBtn_; }
    ZQBtn* getCheckBtn() const { return checkBtn_; }
    ZQBtn* getCallBtn() const { return callBtn_; }
    ZQBtn* getRaiseBtn() const { return raiseBtn_; }
    XitoSelectOpenCardView* getOpenCardChooser() const { return chooser_; }
    bool getIsResultPhase() const { return isResultPhase_; }

protected:
    friend class ZQGameScene;
    ZQBaiXiToGameScene() = default;
    bool init(ZQGame* game, ZQRoom* room) override;
    void updateOccupiedPlace(const Place& place, bool& myStandBy) override;
    void updateEmptyPlace(const Place& place) override;
    bool redrawsOnRoomStateChange() const override { return !isResultPhase_; }
    bool invitesToEmptySeats() const override { return false; }

private:
    void setupView();
    ZQBtn* addActionButton(const std::string& text, const std::string& picture, const std::string& name);
    ZQBaiXiToPlayer* myRecord() const;
    void updateTotal(const std::string& phase);
    void handleChooser(double seconds);
    void createOpenCardDialog(ZQBaiXiToPlayer* record);
    void updateActionButtons(const std::string& phase, bool myStandBy);
    void endLoading(ZQBtn* button);

    ZQBaiXiToGame* xiToGame_ = nullptr;
    YWLabel* totalLbl_ = nullptr;
    ZQBaiXitoPartialBetView* raisePanel_ = nullptr;
    ZQBtn* foldBtn_ = nullptr;
    ZQBtn* checkBtn_ = nullptr;
    ZQBtn* callBtn_ = nullptr;
    ZQBtn* raiseBtn_ = nullptr;
    XitoSelectOpenCardView* chooser_ = nullptr;
    bool chooserShown_ = false;
    bool isResultPhase_ = false;
    // The seats' timer of the redraw under way: the phase's, else each player's own turn.
    double seatSeconds_ = 0;
};
