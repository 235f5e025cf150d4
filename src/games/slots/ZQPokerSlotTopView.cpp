/*
 * Builds and drives the bar along the top of a slot screen. init() copies the skin's flags, makes
 * every part, places them from both edges inwards, adds the optional mark and binds the taps.
 * After that the bar is driven from outside: updateToInactiveMode() and updateToActiveMode() first
 * switch the buttons and then run updateView(), which repaints the balance, the mode button and
 * the jackpot from the game. Taps leave through the delegate or the links of ZQTableLinks. The
 * game last passed to updateView() is remembered for the leaderboard tap and for the refresh after
 * a dismissed modal.
 */
#include "games/slots/ZQPokerSlotTopView.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"
#include "games/slots/ZQPokerSlotJackpotView.h"
#include "games/slots/ZQPokerSlotTopViewDelegate.h"
#include "games/slots/ZQSlotGame.h"
#include "games/slots/ZQSlotPictures.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "table/ZQTableLinks.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQMoneyBoxView.h"

namespace {

// Lengths follow the screen's width, heights included: the bar and all it holds keep the proportions
// of the design screen.
float s(float value) { return ZQViewUtils::sizeForXSize(value); }

// These five pictures are also shown in an inactive form, looked up through
// ZQSlotPictures::inactive(). Pictures that do not change with the bar's mode are named where
// their part is made.
constexpr const char* kTestPlay = "icon/poker_slot/gold_test_play_btn.png";
constexpr const char* kRealPlay = "icon/poker_slot/gold_real_play_btn.png";
constexpr const char* kHelp = "icon/poker_slot/gold_info_btn.png";
constexpr const char* kLeaderboard = "icon/poker_slot/gold_leaderboard_btn.png";
constexpr const char* kTopUp = "icon/poker_slot/poker_slot_in_app_btn.png";

}  // namespace

ZQPokerSlotTopView* ZQPokerSlotTopView::create(const ZQSlotSkin& skin) {
    return engine::createWith<ZQPokerSlotTopView>([&](ZQPokerSlotTopView* view) { return view->init(skin); });
}

// Reached through makeBarParts() during init(), after construction, so a derived bar's override
// takes effect.
ZQSlotJackpotView* ZQPokerSlotTopView::createJackpotView() {
    return ZQPokerSlotJackpotView::create();
}

// The order matters: the flags are read while the parts are made and placed, the content size is
// needed for the background and the paddings, and an icon mark is positioned against the help
// button. Any part that cannot be made ends init() before a child is added.
bool ZQPokerSlotTopView::init(const ZQSlotSkin& skin) {
    if (!YWNode::init()) return false;
    remotePictures_ = skin.remotePictures;
    showsTopUp_ = skin.showsTopUp;
    setContentSize(engine::Size(s(1138), s(kHeight)));
    YWSprite* background = ZQSlotPictures::sprite("icon/poker_slot/gold_topbar.png", getContentSize(), remotePictures_);
    if (!makeBarParts() || !background) return false;
    addChild(background);
    placeBarParts();
    // Hidden when the skin needs the full assets and the main load has not finished. This is
    // decided once, here; the later updates of the bar leave the back button's visibility alone.
    backBtn_->setVisible(!skin.backNeedsFullAssets || ZQSoundUtils::getInstance()->getMainLoadStatus());
    addMark(skin);
    addBarTaps();
    return true;
}

// Makes every part before testing any, so one false result covers them all and placeBarParts() can
// use the pointers unchecked.
bool ZQPokerSlotTopView::makeBarParts() {
    backBtn_ = ZQSlotPictures::button(engine::Size(s(63), s(54)), "icon/poker_slot/gold_back_btn.png", remotePictures_);
    testPlayBtn_ = ZQSlotPictures::button(engine::Size(s(129), s(56)), kTestPlay, remotePictures_);
    moneyBox_ = ZQMoneyBoxView::create();
    const engine::Size small(s(74), s(56));
    topUpBtn_ = ZQSlotPictures::button(small, kTopUp, remotePictures_);
    leaderboardBtn_ = ZQSlotPictures::button(small, kLeaderboard, remotePictures_);
    helpBtn_ = ZQSlotPictures::button(small, kHelp, remotePictures_);
    jackpotView = createJackpotView();
    return backBtn_ && testPlayBtn_ && moneyBox_ && topUpBtn_ && leaderboardBtn_ && helpBtn_ && jackpotView;
}

// From the left: back, test play, the money; from the right: top-up, leaderboard, help; the jackpot
// in the middle.
void ZQPokerSlotTopView::placeBarParts() {
    // The money box is missing from this loop because it is not a ZQBtn; it takes its height from
    // the test-play button further down.
    for (ZQBtn* button : {backBtn_, testPlayBtn_, topUpBtn_, leaderboardBtn_, helpBtn_}) {
        button->setBtnType(ZQBtnTypeShrink);
        ZQUtils::setPaddingTop(this, button, s(10));
        addChild(button);
    }
    // Neighbours are placed from one another, so each must be set before the next one is measured
    // from it. In design units the back button starts at 10 and is 63 wide, so test play starts at
    // 10 + 63 + 10 = 83 and, being 129 wide, the money box starts at 83 + 129 + 10 = 222.
    ZQUtils::setX(backBtn_, s(10));
    backBtn_->setName("back_button");
    testPlayBtn_->setName("test_play_button");
    helpBtn_->setName("help_button");
    leaderboardBtn_->setName("leaderboard_button");
    topUpBtn_->setName("top_up_button");
    ZQUtils::setNodeToTheRightOfNode(backBtn_, testPlayBtn_, s(10));
    ZQUtils::setVCenterSameWithNode(testPlayBtn_, moneyBox_);
    ZQUtils::setNodeToTheRightOfNode(testPlayBtn_, moneyBox_, s(10));
    moneyBox_->setName("slot_money");
    addChild(moneyBox_);
    ZQUtils::setPaddingRight(this, topUpBtn_, s(10));
    // Hiding the button does not free its place: the leaderboard button is still measured from it,
    // so the row on the right keeps the same positions in every skin.
    topUpBtn_->setVisible(showsTopUp_);
    ZQUtils::setNodeToTheLeftOfNode(topUpBtn_, leaderboardBtn_, s(10));
    ZQUtils::setNodeToTheLeftOfNode(leaderboardBtn_, helpBtn_, s(10));
    ZQUtils::setPaddingTop(this, jackpotView, 0);
    ZQUtils::setHCenter(this, jackpotView);
    jackpotView->setName("slot_jackpot");
    addChild(jackpotView);
}

// Binds each part to a member function through one table; a new tappable part needs only a new
// row. The back button and the money box are bound here but never switched off by showButtons(),
// which is why they respond during a spin.
void ZQPokerSlotTopView::addBarTaps() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    using Handler = bool (ZQPokerSlotTopView::*)(engine::Touch*, engine::Event*);
    const std::pair<engine::Node*, Handler> taps[] = {
        {backBtn_, &ZQPokerSlotTopView::backPressed},
        {testPlayBtn_, &ZQPokerSlotTopView::testPlayPressed},
        {moneyBox_, &ZQPokerSlotTopView::purchasePressed},
        {topUpBtn_, &ZQPokerSlotTopView::menuPressed},
        {leaderboardBtn_, &ZQPokerSlotTopView::leaderboardPressed},
        {helpBtn_, &ZQPokerSlotTopView::infoPressed},
    };
    for (const auto& [node, handler] : taps) {
        // The table is local and gone once this method returns, so the closure takes its own copy
        // of the handler pointer.
        ZQUtils::addTapForNode(node, dispatcher, [this, handler = handler](engine::Touch* touch, engine::Event* event) {
            return (this->*handler)(touch, event);
        });
    }
}

// The mark is optional. If its sprite or label cannot be made, mark_ stays null and the bar still
// works without it.
void ZQPokerSlotTopView::addMark(const ZQSlotSkin& skin) {
    if (skin.mark == ZQSlotSkin::Mark::Icon) {
        // The last argument is fixed at true for this picture and does not follow remotePictures_.
        YWSprite* icon = ZQSlotPictures::sprite("icon/poker_slot/poker_slot_icon.png", engine::Size(s(132), s(95)), true);
        if (!icon) return;
        ZQUtils::setPaddingTop(this, icon, 0);
        // Measured from the help button, so placeBarParts() must have run.
        ZQUtils::setNodeToTheLeftOfNode(helpBtn_, icon, s(35));
        mark_ = icon;
    } else if (skin.mark == ZQSlotSkin::Mark::PlayerId) {
        ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer();
        // Read once, when the bar is made. Without a player the label shows just the "ID: "
        // prefix.
        const std::string id = player ? std::to_string(player->getIdObject()) : std::string();
        YWLabel* label =
            YWLabel::createWithTTF("ID: " + id, "fonts/MyriadPro-Cond.otf", ZQViewUtils::fontSizeForSize(32));
        if (!label) return;
        // The label must have its final size before it is centred.
        label->sizeToFit();
        ZQUtils::setHCenter(this, label);
        ZQUtils::setPaddingTop(this, label, ZQViewUtils::sizeForYSize(10));
        mark_ = label;
    }
    if (mark_) addChild(mark_);
}

// Repaints everything that depends on the game. The enabled state is read from the test-play
// button itself, so a caller that changes it must do so before this call, as the two mode methods
// do.
void ZQPokerSlotTopView::updateView(ZQSlotGame* game) {
    if (!game) return;
    const bool enabled = testPlayBtn_->getIsEnable();
    // The button shows the mode a tap would lead to, not the current one. In test mode with the
    // button disabled, for example, the result is the inactive form of kRealPlay.
    const std::string testPlay = game->isTestMode ? kRealPlay : kTestPlay;
    ZQSlotPictures::setButtonPicture(testPlayBtn_, enabled ? testPlay : ZQSlotPictures::inactive(testPlay),
                                     remotePictures_);
    if (game->isTestMode) {
        // Test play has no currency icon; the real branch shows it again, so switching back and
        // forth leaves nothing stale.
        moneyBox_->getIcon()->setVisible(false);
        moneyBox_->updateView(game->testPlayerMoney);
    } else {
        ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer();
        // Without a player the balance reads as 0.
        moneyBox_->updateView(player ? player->getMoney(game->getCurrencyType()) : 0);
        moneyBox_->getIcon()->setVisible(true);
        // Any currency type other than "money" gets the test-money icon.
        ZQSlotPictures::setPicture(moneyBox_->getIcon(), game->getCurrencyType() == "money" ? "icon/money_icon.png"
                                                                                             : "icon/test_money_icon.png");
    }
    jackpotView->updateData(game);
    // Kept as a plain pointer. A null game returned at the top, so it never replaces the one
    // already held.
    game_ = game;
}

// Switches four buttons but repaints only three: the test-play picture also depends on the game's
// mode and is left to updateView(), which both callers run next.
void ZQPokerSlotTopView::showButtons(bool active) {
    for (ZQBtn* button : {testPlayBtn_, helpBtn_, leaderboardBtn_, topUpBtn_}) button->setIsEnable(active);
    // The poker and My Nhan top-up buttons stay hidden and deaf.
    if (active && !showsTopUp_) topUpBtn_->setIsEnable(false);
    const std::pair<ZQBtn*, const char*> pictures[] = {{helpBtn_, kHelp}, {leaderboardBtn_, kLeaderboard}, {topUpBtn_, kTopUp}};
    for (const auto& [button, file] : pictures) {
        ZQSlotPictures::setButtonPicture(button, active ? file : ZQSlotPictures::inactive(file), remotePictures_);
    }
}

// The buttons go first because updateView() picks the test-play picture from the enabled state set
// here.
void ZQPokerSlotTopView::updateToInactiveMode(ZQSlotGame* game) {
    showButtons(false);
    updateView(game);
}

void ZQPokerSlotTopView::updateToActiveMode(ZQSlotGame* game) {
    showButtons(true);
    updateView(game);
}

// Re-reads the balance and the jackpot from the remembered game. Before the first updateView()
// there is no game and the call does nothing.
void ZQPokerSlotTopView::didDismiss(ZQModalView*) {
    updateView(game_);
}

// Returns true with or without a delegate, as the other tap handlers of the bar do.
bool ZQPokerSlotTopView::backPressed(engine::Touch*, engine::Event*) {
    if (delegate_) delegate_->didPressBack(this);
    return true;
}

bool ZQPokerSlotTopView::testPlayPressed(engine::Touch*, engine::Event*) {
    if (delegate_) delegate_->didPressTestPlay(this);
    return true;
}

bool ZQPokerSlotTopView::infoPressed(engine::Touch*, engine::Event*) {
    if (delegate_) delegate_->didPressHelp(this);
    return true;
}

// The link is an optional function, so it is tested before the call; without one the tap is only
// logged. Both the money box and the top-up button end here.
void ZQPokerSlotTopView::openTopUp() {
    if (const auto& open = ZQTableLinks::shared().openTopUp) {
        open(this);
    } else {
        engine::log("slot top bar: no top-up panel installed");
    }
}

bool ZQPokerSlotTopView::purchasePressed(engine::Touch*, engine::Event*) {
    openTopUp();
    return true;
}

bool ZQPokerSlotTopView::menuPressed(engine::Touch*, engine::Event*) {
    openTopUp();
    return true;
}

// Needs the installed link and a game, so a tap before the first updateView() opens nothing.
bool ZQPokerSlotTopView::leaderboardPressed(engine::Touch*, engine::Event*) {
    const auto& open = ZQTableLinks::shared().openMinigameLeaderboard;
    if (open && game_) {
        open(game_);
    } else {
        engine::log("slot top bar: no minigame leaderboard installed");
    }
    return true;
}
