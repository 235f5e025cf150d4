#pragma once

#include "kit/YWNode.h"
#include "widgets/ZQMoneyLabelDelegate.h"

#include <cstdint>

namespace engine {
class Event;
class ParticleSystemQuad;
class Touch;
}  // namespace engine
class YWSprite;
class ZQBtn;
class ZQPokerSlotBigWinViewDelegate;

// The full-screen overlay of a big win or a jackpot: the screen darkens, a banner shows over a plate
// on which the amount counts up from 0 in a second, and a second later the overlay closes itself
// and tells the scene. While it shows it takes every touch.
class ZQPokerSlotBigWinView : public YWNode, public ZQMoneyLabelDelegate {
public:
    static constexpr float kPauseSeconds = 1;

    static ZQPokerSlotBigWinView* create();
    bool init() override;

    virtual ZQPokerSlotBigWinViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the slot table that holds the view as a child.
    virtual void setDelegate(ZQPokerSlotBigWinViewDelegate* delegate) { delegate_ = delegate; }

    // The caller shows the overlay first. An amount of 0 or less closes it after the pause as well.
    void runBigWin(int64_t totalWin, bool isJackpot);
    void didChangePosition(ZQMoneyLabel* label) override;
    void didFinishAnimation(ZQMoneyLabel* label) override;
    void closeView();
    bool btnPressed(engine::Touch* touch, engine::Event* event);

    ZQMoneyLabel* getAmountLbl() const { return amountLbl_; }
    YWSprite* getBigWinBanner() const { return bigWinBanner_; }
    YWSprite* getJackpotBanner() const { return jackpotBanner_; }
    ZQBtn* getCollectBtn() const { return collectBtn_; }
    // Null when the package has no particle file.
    engine::ParticleSystemQuad* getMoneyRain() const { return moneyRain_; }

private:
    void placeAmount();

    ZQPokerSlotBigWinViewDelegate* delegate_ = nullptr;
    ZQMoneyLabel* amountLbl_ = nullptr;
    engine::ParticleSystemQuad* moneyRain_ = nullptr;
    ZQBtn* collectBtn_ = nullptr;
    YWSprite* bigWinBanner_ = nullptr;
    YWSprite* jackpotBanner_ = nullptr;
    bool isShowing_ = false;
};
