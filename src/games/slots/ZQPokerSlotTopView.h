#pragma once

#include "games/slots/ZQSlotSkin.h"
#include "kit/YWNode.h"
#include "widgets/ZQModalViewDelegate.h"


namespace engine {
class Event;
class Touch;
}  // namespace engine
class YWLabel;
class YWSprite;
class ZQBtn;
class ZQMoneyBoxView;
class ZQPokerSlotTopViewDelegate;
class ZQSlotGame;
class ZQSlotJackpotView;

// The strip across the top of a slot screen: back, the switch between real and test play, the money
// of the current mode, the jackpot counter of the bet's tier, help, the minigame leaderboard and (in
// the fruit skin) top-up. Back, test play and help go to the delegate; the money box and the top-up
// button open the top-up panel and the leaderboard button the minigame leaderboard, through the table
// frame's links (ZQTableLinks).
class ZQPokerSlotTopView : public YWNode, public ZQModalViewDelegate {
public:
    static constexpr float kHeight = 83;
    static ZQPokerSlotTopView* create(const ZQSlotSkin& skin = ZQSlotSkin::poker());
    bool init(const ZQSlotSkin& skin);

    virtual ZQPokerSlotTopViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the slot table that holds the bar as a child.
    virtual void setDelegate(ZQPokerSlotTopViewDelegate* delegate) { delegate_ = delegate; }

    // The money of the current mode, the test-play button and the jackpot; null changes nothing.
    void updateView(ZQSlotGame* game);
    // While the reels spin: test play, help, leaderboard and top-up greyed and deaf; back and the
    // money box still respond.
    void updateToInactiveMode(ZQSlotGame* game);
    void updateToActiveMode(ZQSlotGame* game);
    void didDismiss(ZQModalView* modal) override;

    bool backPressed(engine::Touch* touch, engine::Event* event);
    bool testPlayPressed(engine::Touch* touch, engine::Event* event);
    bool purchasePressed(engine::Touch* touch, engine::Event* event);
    bool menuPressed(engine::Touch* touch, engine::Event* event);
    bool leaderboardPressed(engine::Touch* touch, engine::Event* event);
    bool infoPressed(engine::Touch* touch, engine::Event* event);

    ZQSlotJackpotView* jackpotView = nullptr;

    ZQSlotGame* getGame() const { return game_; }
    ZQBtn* getBackBtn() const { return backBtn_; }
    ZQBtn* getTestPlayBtn() const { return testPlayBtn_; }
    ZQMoneyBoxView* getMoneyBox() const { return moneyBox_; }
    ZQBtn* getTopUpBtn() const { return topUpBtn_; }
    ZQBtn* getLeaderboardBtn() const { return leaderboardBtn_; }
    ZQBtn* getHelpBtn() const { return helpBtn_; }
    engine::Node* getMark() const { return mark_; }

protected:
    // The jackpot counter of the bar: the poker slot's tier pictures; each skin's bar names its own.
    virtual ZQSlotJackpotView* createJackpotView();

private:
    // False when a part could not be made.
    bool makeBarParts();
    void placeBarParts();
    void addBarTaps();
    void addMark(const ZQSlotSkin& skin);
    void showButtons(bool active);
    void openTopUp();

    ZQPokerSlotTopViewDelegate* delegate_ = nullptr;
    ZQSlotGame* game_ = nullptr;
    ZQBtn* backBtn_ = nullptr;
    ZQBtn* testPlayBtn_ = nullptr;
    ZQMoneyBoxView* moneyBox_ = nullptr;
    ZQBtn* topUpBtn_ = nullptr;
    ZQBtn* leaderboardBtn_ = nullptr;
    ZQBtn* helpBtn_ = nullptr;
    engine::Node* mark_ = nullptr;
    bool remotePictures_ = false;
    bool showsTopUp_ = false;
};
