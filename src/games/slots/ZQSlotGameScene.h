#pragma once

#include "engine/base/Ref.h"
#include "games/slots/ZQPokerSlotBigWinViewDelegate.h"
#include "games/slots/ZQPokerSlotBottomViewDelegate.h"
#include "games/slots/ZQPokerSlotReelsViewDelegate.h"
#include "games/slots/ZQPokerSlotTopViewDelegate.h"
#include "games/slots/ZQSlotGame.h"
#include "games/slots/ZQSlotSkin.h"
#include "table/ZQMinigameScene.h"

class YWLabel;
class YWSprite;
class ZQPokerSlotBigWinView;
class ZQPokerSlotBottomView;
class ZQPokerSlotHelpView;
class ZQPokerSlotMultipleView;
class ZQPokerSlotReelsView;
class ZQPokerSlotTopView;

// The screen on which a slot machine is played, the same for the three skins apart from their row of
// the skin table: it lays out the bars, the reels, the multiplier badge, the help pages and the
// big-win overlay, turns the bars' presses into model calls, runs a spin from the press to the win
// display and chains automatic and free spins. Never two spins at once: a spin starts only while
// none runs, and a press cancels an automatic spin that waits for its delay.
class ZQSlotGameScene : public ZQMinigameScene,
                        public ZQPokerSlotTopViewDelegate,
                        public ZQPokerSlotBottomViewDelegate,
                        public ZQPokerSlotReelsViewDelegate,
                        public ZQPokerSlotBigWinViewDelegate {
public:
    static constexpr const char* kNotEnoughMoney = "Bạn không đủ tiền để quay";
    static constexpr int kAutoSpinActionTag = 7711;
    static constexpr int kFreeSpinsLblActionTag = 7712;
    static constexpr float kFreeSpinsLblSeconds = 2;
    static constexpr float kLeastAutoSpinDelay = 1;

    ~ZQSlotGameScene() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void updateView();
    void startSpin();
    void startAutoSpin();
    void displayResult();
    void hideFreeSpinsLbl();
    void cleanupViewAfterGame();
    // Leaves through the guarded pop (popOwnScene).
    void leaveScreen();

    void didPressBack(ZQPokerSlotTopView* topView) override;
    void didPressTestPlay(ZQPokerSlotTopView* topView) override;
    void didPressHelp(ZQPokerSlotTopView* topView) override;
    void didPressSpin(ZQPokerSlotBottomView* bar) override;
    void didPressUpBet(ZQPokerSlotBottomView* bar) override;
    void didPressDownBet(ZQPokerSlotBottomView* bar) override;
    void didPressUpBetLine(ZQPokerSlotBottomView* bar) override;
    void didPressDownBetLine(ZQPokerSlotBottomView* bar) override;
    void didSelectAutoSpin(ZQPokerSlotBottomView* bar, int32_t count) override;
    void didFinishSpinning(ZQPokerSlotReelsView* reelsView) override;
    void didPressClose(ZQPokerSlotBigWinView* bigWinView) override;

    ZQSlotGame* getGame() const override { return game_.get(); }
    const ZQSlotSkin& getSkin() const { return *skin_; }
    bool getIsSpinning() const { return isSpinning_; }
    ZQPokerSlotTopView* getTopView() const { return topView_; }
    ZQPokerSlotBottomView* getBottomView() const { return bottomView_; }
    ZQPokerSlotReelsView* getReelsView() const { return reelsView_; }
    ZQPokerSlotMultipleView* getMultipleView() const { return multipleView_; }
    YWLabel* getFreeSpinsLbl() const { return freeSpinsLbl_; }
    ZQPokerSlotBigWinView* getBigWinView() const { return bigWinView_; }
    ZQPokerSlotHelpView* getHelpView() const { return helpView_; }

protected:
    ZQSlotGameScene() = default;
    bool initWithSkin(ZQMinigame* minigame, const ZQSlotSkin& skin);
    // The skin's own bars and help pages.
    virtual ZQPokerSlotTopView* createTopView() = 0;
    virtual ZQPokerSlotBottomView* createBottomView() = 0;
    virtual ZQPokerSlotHelpView* createHelpView() = 0;
    // The model's change and jackpot notifications, heard through the skin's observer interface.
    void modelDidChange();
    void jackpotsDidChange();

private:
    bool buildViews();
    int32_t& currentAutoSpinNum();
    int32_t currentFreeSpinsNum() const;
    void updateMultipleView();
    void stopPendingAutoSpin();
    // A stepper's change of the bet or the lines, between spins.
    void changeBet(void (ZQSlotGame::*step)());

    // Kept for the scene's life, so the scene can leave the model's observers at the end.
    engine::RefPtr<ZQSlotGame> game_;
    const ZQSlotSkin* skin_ = &ZQSlotSkin::poker();
    ZQPokerSlotTopView* topView_ = nullptr;
    ZQPokerSlotBottomView* bottomView_ = nullptr;
    ZQPokerSlotReelsView* reelsView_ = nullptr;
    ZQPokerSlotMultipleView* multipleView_ = nullptr;
    YWLabel* freeSpinsLbl_ = nullptr;
    ZQPokerSlotBigWinView* bigWinView_ = nullptr;
    ZQPokerSlotHelpView* helpView_ = nullptr;
    bool isSpinning_ = false;
};
