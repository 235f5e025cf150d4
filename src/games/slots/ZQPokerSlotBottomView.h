#pragma once

#include "games/slots/ZQPokerSlotAutoSpinSelectViewDelegate.h"
#include "games/slots/ZQPokerSlotSpinBtnDelegate.h"
#include "games/slots/ZQPokerSlotVolumeBtnDelegate.h"
#include "games/slots/ZQSlotSkin.h"
#include "kit/YWNode.h"
#include "widgets/ZQMoneyLabelDelegate.h"

namespace engine {
class ParticleSystemQuad;
}
class YWLabel;
class YWSprite;
class ZQMoneyLabel;
class ZQPokerSlotAutoSpinSelectView;
class ZQPokerSlotBottomViewDelegate;
class ZQPokerSlotSpinBtn;
class ZQPokerSlotTextMoneyLbl;
class ZQPokerSlotTwoLineTextMoneyLbl;
class ZQPokerSlotVolumeBtn;
class ZQSlotGame;

// The control strip along the bottom of a slot screen: lines, bet per line and total bet, the win
// of the last spin, the bet stepper and the spin button with its auto-spin picker. It shows the
// model and turns presses into calls on its delegate; it never changes the model itself.
class ZQPokerSlotBottomView : public YWNode,
                              public ZQPokerSlotVolumeBtnDelegate,
                              public ZQPokerSlotSpinBtnDelegate,
                              public ZQMoneyLabelDelegate,
                              public ZQPokerSlotAutoSpinSelectViewDelegate {
public:
    static constexpr float kHeight = 108;
    static constexpr float kPickerSlideSeconds = 0.3f;

    static ZQPokerSlotBottomView* create(const ZQSlotSkin& skin = ZQSlotSkin::poker());
    bool init(const ZQSlotSkin& skin);

    virtual ZQPokerSlotBottomViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the slot table that holds the bar as a child.
    virtual void setDelegate(ZQPokerSlotBottomViewDelegate* delegate) { delegate_ = delegate; }

    void updateView(ZQSlotGame* game);
    void updateToInactiveMode(ZQSlotGame* game);
    void updateToActiveMode(ZQSlotGame* game);
    // The win effect above the amount; it replaces the one before.
    void displayAnimationWin();
    void hideAutoSpinSelectView();

    void didPressDown(ZQPokerSlotVolumeBtn* stepper) override;
    void didPressUp(ZQPokerSlotVolumeBtn* stepper) override;
    void didPressSpin(ZQPokerSlotSpinBtn* button) override;
    void didHoldSpin(ZQPokerSlotSpinBtn* button) override;
    void didReleaseHoldAt(ZQPokerSlotSpinBtn* button, const engine::Vec2& point) override;
    void didChangePosition(ZQMoneyLabel* label) override;
    void didPressNumber(ZQPokerSlotAutoSpinSelectView* picker, int32_t count) override;

    ZQPokerSlotTextMoneyLbl* getBetLineLbl() const { return betLineLbl_; }
    ZQPokerSlotTextMoneyLbl* getBetLbl() const { return betLbl_; }
    ZQPokerSlotVolumeBtn* getBetLineVolumeBtn() const { return betLineVolumeBtn_; }
    ZQPokerSlotVolumeBtn* getBetVolumeBtn() const { return betVolumeBtn_; }
    ZQPokerSlotAutoSpinSelectView* getAutoSpinSelectView() const { return autoSpinSelectView_; }
    ZQMoneyLabel* getWinLbl() const { return winLbl_; }
    ZQPokerSlotTwoLineTextMoneyLbl* getTotalBetLbl() const { return totalBetLbl_; }
    ZQPokerSlotSpinBtn* getSpinBtn() const { return spinBtn_; }
    engine::ParticleSystemQuad* getWinParticle() const { return winParticle_; }

protected:
    // The bar's spin button; each skin's bar names its own.
    virtual ZQPokerSlotSpinBtn* createSpinBtn(const ZQSlotSkin& skin);

private:
    void placeBetSteppers();
    void addWinBox(YWSprite* winBackground, YWLabel* winCaption);
    void placeSpinAndTotal();
    void placeWinLbl();

    ZQPokerSlotBottomViewDelegate* delegate_ = nullptr;
    ZQPokerSlotTextMoneyLbl* betLineLbl_ = nullptr;
    ZQPokerSlotTextMoneyLbl* betLbl_ = nullptr;
    ZQPokerSlotVolumeBtn* betLineVolumeBtn_ = nullptr;
    ZQPokerSlotVolumeBtn* betVolumeBtn_ = nullptr;
    ZQPokerSlotAutoSpinSelectView* autoSpinSelectView_ = nullptr;
    ZQMoneyLabel* winLbl_ = nullptr;
    ZQPokerSlotTwoLineTextMoneyLbl* totalBetLbl_ = nullptr;
    ZQPokerSlotSpinBtn* spinBtn_ = nullptr;
    engine::ParticleSystemQuad* winParticle_ = nullptr;
};
