/*
 * Runs the slot screen: it builds the bars, reels and overlays, turns their presses into calls on
 * the game model, and takes each spin from the press to the shown result. startSpin sends the
 * request and locks the bars; didFinishSpinning unlocks them and goes to displayResult, directly
 * or after the big-win overlay closes. displayResult shows the win, clears the result in the model
 * and may schedule the next automatic spin as a tagged action. isSpinning_ guards this cycle:
 * while it is set, bet changes, mode changes and further spins are ignored.
 */
#include "games/slots/ZQSlotGameScene.h"

#include "bridge/NativeHelper.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "games/slots/ZQPokerSlotBigWinView.h"
#include "games/slots/ZQPokerSlotBottomView.h"
#include "games/slots/ZQPokerSlotHelpView.h"
#include "games/slots/ZQPokerSlotMultipleView.h"
#include "games/slots/ZQPokerSlotReelsView.h"
#include "games/slots/ZQPokerSlotTopView.h"
#include "games/slots/ZQSlotJackpotView.h"
#include "games/slots/ZQSlotPictures.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "screen/ZQMessageManager.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include <algorithm>

namespace {

// The screen's own places follow its width, heights included; the free-spin message keeps its
// proportions.
float x(float value) { return ZQViewUtils::sizeForXSize(value); }
float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

constexpr float kReelsY = 92;
constexpr float kMultipleY = 108;

}  // namespace

ZQSlotGameScene::~ZQSlotGameScene() {
    // Ads are requested again when the scene is destroyed, not each time it exits.
    NativeHelper::getInstance()->requestShowAds();
}

bool ZQSlotGameScene::initWithSkin(ZQMinigame* minigame, const ZQSlotSkin& skin) {
    // The cast yields null for a null minigame as well as for one that is no slot game, so both
    // fail here before any view is built.
    auto* game = dynamic_cast<ZQSlotGame*>(minigame);
    if (!game || !ZQMinigameScene::init(minigame)) return false;
    game_.reset(game);
    // Only the address is kept, so the skin must outlive the scene.
    skin_ = &skin;
    setContentSize(ZQViewUtils::getScreenSize());
    return buildViews();
}

bool ZQSlotGameScene::buildViews() {
    const ZQSlotSkin& skin = *skin_;
    YWSprite* background = ZQSlotPictures::sprite(skin.background, getContentSize(), skin.remoteBackground);
    topView_ = createTopView();
    multipleView_ = ZQPokerSlotMultipleView::create();
    reelsView_ = ZQPokerSlotReelsView::create(skin.reelsGameCode);
    helpView_ = createHelpView();
    bottomView_ = createBottomView();
    bigWinView_ = ZQPokerSlotBigWinView::create();
    freeSpinsLbl_ = YWLabel::createWithTTF("BẠN ĐÃ THẮNG X LẦN CHƠI FREE SPIN!", "fonts/MyriadPro-Semibold.otf",
                                           ZQViewUtils::fontSizeForSize(40));
    // All views are created before the first is added, so a failed creation ends the set-up with
    // no child attached.
    if (!background || !topView_ || !multipleView_ || !reelsView_ || !helpView_ || !bottomView_ || !bigWinView_ ||
        !freeSpinsLbl_) {
        return false;
    }
    addChild(background);
    topView_->setDelegate(this);
    ZQUtils::setPaddingTop(this, topView_, 0);
    addChild(topView_);
    ZQUtils::setPaddingRight(this, multipleView_, 0);
    ZQUtils::setY(multipleView_, x(kMultipleY));
    multipleView_->setVisible(false);
    multipleView_->setName("free_spin_multiple");
    addChild(multipleView_);
    reelsView_->setDelegate(this);
    ZQUtils::setHCenter(this, reelsView_);
    ZQUtils::setY(reelsView_, x(kReelsY));
    reelsView_->updateReels(skin.idleReels());
    addChild(reelsView_);
    helpView_->setGame(game_.get());
    ZQUtils::setHCenter(this, helpView_);
    // The help takes the same height as the reels, in whose place it appears.
    ZQUtils::setY(helpView_, x(kReelsY));
    helpView_->setVisible(false);
    helpView_->setName("slot_help");
    addChild(helpView_);
    bottomView_->setDelegate(this);
    ZQUtils::setPosition(bottomView_, 0, 0);
    addChild(bottomView_);
    bigWinView_->setDelegate(this);
    bigWinView_->setVisible(false);
    bigWinView_->setName("big_win");
    addChild(bigWinView_);
    freeSpinsLbl_->setTextColor(engine::Color4B(0, 0, 0, 255));
    freeSpinsLbl_->setBackgroundImage("icon/semi_yellow_bg.png");
    freeSpinsLbl_->setContentSize(engine::Size(s(1015), s(90)));
    freeSpinsLbl_->setCenterAlignment();
    ZQUtils::setHCenter(this, freeSpinsLbl_);
    ZQUtils::setVCenter(this, freeSpinsLbl_);
    freeSpinsLbl_->setVisible(false);
    freeSpinsLbl_->setName("free_spins_message");
    addChild(freeSpinsLbl_);
    return true;
}

// The engine's own enter and exit: neither the floating minigame button nor a banner of the screen
// before comes onto the slot screen. A result left from an earlier visit is forgotten.
void ZQSlotGameScene::onEnter() {
    engine::Layer::onEnter();
    // The old result goes before the first updateView, so the reels are not handed it again. The
    // views show what the model holds until the ping is answered.
    game_->resetDataForGame();
    game_->ping();
    updateView();
}

void ZQSlotGameScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
}

// What runs stops with the screen, so a visit after this one starts at rest.
void ZQSlotGameScene::onExit() {
    engine::Layer::onExit();
    // Cancels both the waiting automatic spin and the hiding of the free-spin message, which is
    // why the message is hidden by hand below.
    stopAllActions();
    // Cleared before the reels are stopped, so a didFinishSpinning call from then on returns at
    // once and shows no result.
    isSpinning_ = false;
    reelsView_->stopSpin();
    reelsView_->stopWinAnimation();
    bigWinView_->setVisible(false);
    freeSpinsLbl_->setVisible(false);
    bottomView_->hideAutoSpinSelectView();
    // Must come before the two bars are updated, so that they show the default bet and real play
    // rather than the state being left.
    game_->cleanupGame();
    topView_->updateToActiveMode(game_.get());
    bottomView_->updateToActiveMode(game_.get());
}

void ZQSlotGameScene::leaveScreen() {
    popOwnScene();
}

// Returns a reference, so callers can set the counter of whichever mode is being played.
int32_t& ZQSlotGameScene::currentAutoSpinNum() {
    return game_->isTestMode ? game_->testAutoSpinNum : game_->autoSpinNum;
}

int32_t ZQSlotGameScene::currentFreeSpinsNum() const {
    return game_->isTestMode ? game_->testFreeSpinsNum : game_->freeSpinsNum;
}

void ZQSlotGameScene::updateMultipleView() {
    multipleView_->setVisible(game_->freeSpinsNum >= 1);
    if (game_->freeSpinsNum >= 1) multipleView_->updateView(game_->freeSpinsMultiple);
}

void ZQSlotGameScene::updateView() {
    // During a spin the bars and the multiple view keep their state, so a model change cannot
    // unlock the bars or reveal the outcome early. The reels are still updated, which lets a
    // result that has arrived reach them while they turn.
    if (!isSpinning_) {
        topView_->updateView(game_.get());
        bottomView_->updateView(game_.get());
        updateMultipleView();
    }
    reelsView_->updateView(game_.get());
}

void ZQSlotGameScene::modelDidChange() {
    updateView();
}

void ZQSlotGameScene::jackpotsDidChange() {
    // Refreshes the jackpot display alone, and does so during a spin too.
    topView_->jackpotView->updateData(game_.get());
}

void ZQSlotGameScene::stopPendingAutoSpin() {
    stopAllActionsByTag(kAutoSpinActionTag);
}

void ZQSlotGameScene::startSpin() {
    if (isSpinning_) return;
    // A press may come while an automatic spin is waiting; without this the waiting one would fire
    // later as an extra spin.
    stopPendingAutoSpin();
    if (!game_->isEnoughMoneyToSpin()) {
        ZQMessageManager::getInstance()->showMessage(engine::Value(kNotEnoughMoney));
        return;
    }
    // Set before the request goes out, so a model notification from here on leaves the bars alone.
    isSpinning_ = true;
    helpView_->setVisible(false);
    reelsView_->spin();
    game_->spin();
    // Comes after spin(), which creates the pending spin that the stake is booked on, and before
    // the bars are updated, so that they show the reduced balance.
    game_->fakeDecreasePlayerMoneyBeforeSpin();
    bottomView_->updateToInactiveMode(game_.get());
    topView_->updateToInactiveMode(game_.get());
}

void ZQSlotGameScene::startAutoSpin() {
    // Checks again when the delay has passed, since the balance, bet or counters may have changed
    // meanwhile. Too little money ends the series here without the message that startSpin would
    // show.
    if (!isSpinning_ && game_->shouldAutoSpin()) startSpin();
}

void ZQSlotGameScene::didFinishSpinning(ZQPokerSlotReelsView*) {
    if (!isSpinning_) return;
    isSpinning_ = false;
    topView_->updateToActiveMode(game_.get());
    bottomView_->updateToActiveMode(game_.get());
    if (game_->totalWin > 0) bottomView_->displayAnimationWin();
    // A bet without a threshold (0) celebrates every win; a result without a win has no amount for
    // the overlay to count up to its close.
    if (game_->totalWin > 0 && game_->totalWin >= game_->getBigWinThreshold(game_->bet)) {
        bigWinView_->setVisible(true);
        bigWinView_->runBigWin(game_->totalWin, game_->totalJackpotWin > 0);
        return;
    }
    displayResult();
}

void ZQSlotGameScene::didPressClose(ZQPokerSlotBigWinView*) {
    displayResult();
}

void ZQSlotGameScene::displayResult() {
    // The returned length of the win animation, in seconds, sets how long the next automatic spin
    // waits.
    const float pass = reelsView_->displayWinAnimation(game_->slotLines);
    if (game_->freeSpinsWon > 0) {
        freeSpinsLbl_->setString("BẠN ĐÃ THẮNG " + std::to_string(game_->freeSpinsWon) + " LẦN CHƠI FREE SPIN!");
        freeSpinsLbl_->setVisible(true);
        // A hide action left from an earlier message would otherwise cut the new one short.
        stopAllActionsByTag(kFreeSpinsLblActionTag);
        engine::Action* hide = engine::Sequence::create(engine::DelayTime::create(kFreeSpinsLblSeconds),
                                                        engine::CallFunc::create([this] { hideFreeSpinsLbl(); }));
        hide->setTag(kFreeSpinsLblActionTag);
        runAction(hide);
    }
    updateMultipleView();
    // Only after the lines and the free-spin count have been read above, since this clears them.
    game_->resetDataForGame();
    if (!game_->shouldAutoSpin()) return;
    // The next spin waits for the win animation, but at least kLeastAutoSpinDelay, so a result
    // without a win stays visible for a moment too. The action carries a tag so that a press can
    // cancel it.
    engine::Action* next = engine::Sequence::create(engine::DelayTime::create(std::max(pass, kLeastAutoSpinDelay)),
                                                    engine::CallFunc::create([this] { startAutoSpin(); }));
    next->setTag(kAutoSpinActionTag);
    runAction(next);
}

void ZQSlotGameScene::hideFreeSpinsLbl() {
    freeSpinsLbl_->setVisible(false);
}

void ZQSlotGameScene::cleanupViewAfterGame() {
    hideFreeSpinsLbl();
}

void ZQSlotGameScene::didPressBack(ZQPokerSlotTopView*) {
    leaveScreen();
}

void ZQSlotGameScene::didPressTestPlay(ZQPokerSlotTopView*) {
    // A spin under way took its stake from the balance of the current mode and will read that
    // mode's counters when it ends, so the mode stays fixed until then.
    if (isSpinning_) return;
    stopPendingAutoSpin();
    if (game_->isTestMode) {
        game_->enterNormalMode();
    } else {
        game_->enterTestMode();
    }
    updateView();
}

void ZQSlotGameScene::didPressHelp(ZQPokerSlotTopView*) {
    // Works during a spin as well; starting a spin hides the help again.
    helpView_->setVisible(!helpView_->isVisible());
}

// A press while automatic spins remain (and no free spins) stops them, the one waiting included.
void ZQSlotGameScene::didPressSpin(ZQPokerSlotBottomView*) {
    stopPendingAutoSpin();
    if (currentFreeSpinsNum() > 0 || currentAutoSpinNum() <= 0) {
        startSpin();
        return;
    }
    // A spin already running still finishes; with the counter at 0, displayResult schedules no
    // further one unless free spins are left.
    currentAutoSpinNum() = 0;
    updateView();
}

void ZQSlotGameScene::didSelectAutoSpin(ZQPokerSlotBottomView*, int32_t count) {
    if (isSpinning_) return;
    stopPendingAutoSpin();
    // Stored before the spin starts, because displayResult consults the counter when that spin
    // ends.
    currentAutoSpinNum() = count;
    updateView();
    startSpin();
}

// Shared by the four bet and line buttons: step is the model method to run, and it recomputes the
// total itself. A waiting automatic spin is not cancelled, so it will use the new bet.
void ZQSlotGameScene::changeBet(void (ZQSlotGame::*step)()) {
    if (isSpinning_) return;
    (game_.get()->*step)();
    updateView();
}

void ZQSlotGameScene::didPressUpBet(ZQPokerSlotBottomView*) {
    changeBet(&ZQSlotGame::upBet);
}

void ZQSlotGameScene::didPressDownBet(ZQPokerSlotBottomView*) {
    changeBet(&ZQSlotGame::downBet);
}

void ZQSlotGameScene::didPressUpBetLine(ZQPokerSlotBottomView*) {
    changeBet(&ZQSlotGame::upBetLine);
}

void ZQSlotGameScene::didPressDownBetLine(ZQPokerSlotBottomView*) {
    changeBet(&ZQSlotGame::downBetLine);
}
