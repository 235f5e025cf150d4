/*
 * Builds the bar and keeps its labels, steppers and spin button in step with the game handed to
 * each update call; the bar itself stores no game. init creates the children, then places them in
 * an order in which later positions are measured from nodes already placed. Presses arrive through
 * the child widgets' delegate methods and go on to the bar's own delegate, which may be null. The
 * mode methods build on updateView, which sets the steppers too, so the order of the calls decides
 * which state is left standing.
 */
#include "games/slots/ZQPokerSlotBottomView.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/Actions.h"
#include "engine/ui/CreateWith.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "games/slots/ZQPokerSlotAutoSpinSelectView.h"
#include "games/slots/ZQPokerSlotBottomViewDelegate.h"
#include "games/slots/ZQPokerSlotSpinBtn.h"
#include "games/slots/ZQPokerSlotTwoLineTextMoneyLbl.h"
#include "games/slots/ZQPokerSlotVolumeBtn.h"
#include "games/slots/ZQSlotGame.h"
#include "games/slots/ZQSlotPictures.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQMoneyLabel.h"

namespace {

// Lengths follow the screen's width, heights included: the bar and all it holds keep the proportions
// of the design screen.
float s(float value) { return ZQViewUtils::sizeForXSize(value); }

const engine::Color4B kGold(251, 217, 93, 255);
constexpr const char* kWinParticle = "particle/normalwin.plist";
// Finds the running effect among the bar's children, so that it can be removed before the next one
// is added.
constexpr int kWinParticleTag = 7702;

}  // namespace

ZQPokerSlotBottomView* ZQPokerSlotBottomView::create(const ZQSlotSkin& skin) {
    return engine::createWith<ZQPokerSlotBottomView>([&](ZQPokerSlotBottomView* bar) { return bar->init(skin); });
}

// Called from init and not from a constructor, so a derived bar's override is reached. A null
// result makes init fail.
ZQPokerSlotSpinBtn* ZQPokerSlotBottomView::createSpinBtn(const ZQSlotSkin& skin) {
    return ZQPokerSlotSpinBtn::create(skin);
}

bool ZQPokerSlotBottomView::init(const ZQSlotSkin& skin) {
    if (!YWNode::init()) return false;
    setContentSize(engine::Size(s(1138), s(kHeight)));
    // All eleven pieces are created before the first is attached, so a failed one ends init while
    // the bar still has no children.
    autoSpinSelectView_ = ZQPokerSlotAutoSpinSelectView::create();
    YWSprite* background =
        ZQSlotPictures::sprite("icon/poker_slot/gold_bottombar.png", getContentSize(), skin.remotePictures);
    betLineLbl_ = ZQPokerSlotTextMoneyLbl::create();
    betLineVolumeBtn_ = ZQPokerSlotVolumeBtn::create();
    betLbl_ = ZQPokerSlotTextMoneyLbl::create();
    betVolumeBtn_ = ZQPokerSlotVolumeBtn::create();
    YWSprite* winBackground =
        ZQSlotPictures::sprite("icon/poker_slot/blue_win_bg.png", engine::Size(s(338), s(114)), skin.remotePictures);
    YWLabel* winCaption = YWLabel::createWithTTF("THẮNG", "fonts/MyriadPro-BoldCond.otf", ZQViewUtils::fontSizeForSize(30));
    // addWinBox measures and centres the label with this text; the first updateView with a game
    // then either starts the count or hides the label.
    winLbl_ = ZQMoneyLabel::createWithTTF("999999999", "fonts/MyriadPro-BoldCond.otf", ZQViewUtils::fontSizeForSize(60));
    spinBtn_ = createSpinBtn(skin);
    totalBetLbl_ = ZQPokerSlotTwoLineTextMoneyLbl::create();
    if (!autoSpinSelectView_ || !background || !betLineLbl_ || !betLineVolumeBtn_ || !betLbl_ || !betVolumeBtn_ ||
        !winBackground || !winCaption || !winLbl_ || !spinBtn_ || !totalBetLbl_) {
        return false;
    }
    autoSpinSelectView_->setDelegate(this);
    autoSpinSelectView_->setName("auto_spin_picker");
    ZQUtils::setPaddingRight(this, autoSpinSelectView_, s(10));
    // Added before the background at the same default order, so the background is drawn over it.
    // Swapping the two lines would show the picker in front of the bar.
    addChild(autoSpinSelectView_);
    addChild(background);
    placeBetSteppers();
    addWinBox(winBackground, winCaption);
    placeSpinAndTotal();
    // Gives the picker its resting height, which needs the bar's content size set above. Until
    // this call the picker has only its horizontal place.
    hideAutoSpinSelectView();
    return true;
}

// The bet per line and the bet, each over its stepper, from the left.
void ZQPokerSlotBottomView::placeBetSteppers() {
    // A chain of positions: the line label is fixed to the bar, its stepper hangs under it, the
    // bet label stands to its right, and the second stepper hangs under that. Moving a label after
    // its followers are placed would leave them behind.
    ZQUtils::setPaddingTop(this, betLineLbl_, s(4));
    ZQUtils::setX(betLineLbl_, s(12));
    addChild(betLineLbl_);
    ZQUtils::setNodeUnderNode(betLineLbl_, betLineVolumeBtn_, s(5));
    ZQUtils::setHCenterSameWithNode(betLineLbl_, betLineVolumeBtn_);
    betLineVolumeBtn_->setDelegate(this);
    addChild(betLineVolumeBtn_);
    ZQUtils::setPaddingTop(this, betLbl_, s(4));
    ZQUtils::setNodeToTheRightOfNode(betLineLbl_, betLbl_, s(10));
    addChild(betLbl_);
    ZQUtils::setNodeUnderNode(betLbl_, betVolumeBtn_, s(5));
    ZQUtils::setHCenterSameWithNode(betLbl_, betVolumeBtn_);
    betVolumeBtn_->setDelegate(this);
    betVolumeBtn_->setName("bet_stepper");
    addChild(betVolumeBtn_);
}

void ZQPokerSlotBottomView::addWinBox(YWSprite* winBackground, YWLabel* winCaption) {
    ZQUtils::setHCenter(this, winBackground);
    addChild(winBackground);
    winCaption->setTextColor(kGold);
    // Fitted before centring, because the centre is worked out from the caption's width.
    winCaption->sizeToFit();
    ZQUtils::setHCenter(this, winCaption);
    ZQUtils::setY(winCaption, s(4));
    addChild(winCaption);
    winLbl_->setDelegate(this);
    winLbl_->setName("slot_win");
    addChild(winLbl_);
    placeWinLbl();
}

void ZQPokerSlotBottomView::placeSpinAndTotal() {
    spinBtn_->setDelegate(this);
    spinBtn_->setName("spin_button");
    // The spin button gets its place first, as the total's label is set 16 to the left of it.
    ZQUtils::setVCenter(this, spinBtn_);
    ZQUtils::setPaddingRight(this, spinBtn_, s(10));
    addChild(spinBtn_);
    totalBetLbl_->setName("slot_total_bet");
    ZQUtils::setVCenter(this, totalBetLbl_);
    ZQUtils::setNodeToTheLeftOfNode(spinBtn_, totalBetLbl_, s(16));
    addChild(totalBetLbl_);
}

// Runs at setup and again from didChangePosition, so the amount is refitted and stays centred as
// its width changes. The fit must come before the centring, which uses the new width.
void ZQPokerSlotBottomView::placeWinLbl() {
    winLbl_->sizeToFit();
    ZQUtils::setHCenter(this, winLbl_);
    ZQUtils::setPaddingTop(this, winLbl_, 0);
}

void ZQPokerSlotBottomView::updateView(ZQSlotGame* game) {
    if (!game) return;
    // A win starts the label's animation on each updateView, also on one that comes through a mode
    // change. Without a win the label is set to 0 before it is hidden, so no old amount is left in
    // it.
    if (game->totalWin != 0) {
        winLbl_->setVisible(true);
        winLbl_->runAnimation(game->totalWin);
    } else {
        winLbl_->setMoneyAndFixPosition(0);
        winLbl_->setVisible(false);
    }
    spinBtn_->updateView(game);
    int64_t lines = game->betLine;
    int64_t total = game->totalBet;
    int64_t bet = game->bet;
    // Test play and free spins show the full number of lines, whatever the player chose. Free
    // spins use their own bet: with freeSpinsBet 2000 the bet shows 2000 and the total 2000 times
    // kMaxBetLines. If both hold, test mode decides and game->bet is shown.
    if (game->isTestMode || game->freeSpinsNum > 0) {
        lines = ZQSlotGame::kMaxBetLines;
        bet = game->isTestMode ? game->bet : game->freeSpinsBet;
        // The builtin returns true when the product does not fit in 64 bits; the total then shows
        // the largest int64_t instead of a wrapped, possibly negative number.
        if (__builtin_mul_overflow(bet, lines, &total)) total = INT64_MAX;
    }
    betLineLbl_->updateView("DÒNG", lines);
    totalBetLbl_->updateView("TỔNG ĐẶT", total);
    betLbl_->updateView("MỨC ĐẶT", bet);
    betLineVolumeBtn_->updateToInactiveMode();
    if (game->isTestMode || game->freeSpinsNum > 0) {
        betVolumeBtn_->updateToInactiveMode();
    } else {
        betVolumeBtn_->updateToActiveMode();
    }
}

void ZQPokerSlotBottomView::updateToInactiveMode(ZQSlotGame* game) {
    // Must come first: outside test play and free spins updateView switches the bet stepper to
    // active, and the calls below then turn it off.
    updateView(game);
    betLineVolumeBtn_->updateToInactiveMode();
    betVolumeBtn_->updateToInactiveMode();
    spinBtn_->updateToInactiveMode(game);
}

void ZQPokerSlotBottomView::updateToActiveMode(ZQSlotGame* game) {
    if (!game) return;
    spinBtn_->updateToActiveMode(game);
    if (game->isTestMode || game->freeSpinsNum > 0) {
        betLineVolumeBtn_->updateToInactiveMode();
        betVolumeBtn_->updateToInactiveMode();
    } else {
        betLineVolumeBtn_->updateToActiveMode();
        betVolumeBtn_->updateToActiveMode();
    }
    // Runs last and sets both steppers again, so its choice for them is the one that holds.
    updateView(game);
}

// Spins leave no effects behind: the one before goes when a new one starts.
void ZQPokerSlotBottomView::displayAnimationWin() {
    removeChildByTag(kWinParticleTag);
    // Cleared together with the removal, which may free the effect; the early returns below then
    // leave null and not a stale pointer.
    winParticle_ = nullptr;
    if (!engine::FileUtils::getInstance()->isFileExist(kWinParticle)) return;
    winParticle_ = engine::ParticleSystemQuad::create(kWinParticle);
    if (!winParticle_) return;
    winParticle_->setScale(ZQViewUtils::scaleForParticle(1));
    winParticle_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The effect is centred across the bar, with its middle on the upper edge of the win label.
    winParticle_->setPosition(getContentSize().width / 2, ZQUtils::getMaxY(winLbl_));
    addChild(winParticle_, 1, kWinParticleTag);
}

// Hidden behind the bar and below the screen; not drawn either, so nothing of it shows through.
void ZQPokerSlotBottomView::hideAutoSpinSelectView() {
    autoSpinSelectView_->hideView();
    autoSpinSelectView_->setVisible(false);
    // Stops a slide still under way, which would otherwise go on moving the picker after the next
    // line has put it back.
    autoSpinSelectView_->stopAllActions();
    ZQUtils::setY(autoSpinSelectView_, getContentSize().height - ZQUtils::getHeight(autoSpinSelectView_));
}

void ZQPokerSlotBottomView::didPressUp(ZQPokerSlotVolumeBtn* stepper) {
    // Both steppers report here and are told apart by pointer; one that is neither of them is
    // ignored.
    if (!delegate_) return;
    if (stepper == betLineVolumeBtn_) {
        delegate_->didPressUpBetLine(this);
    } else if (stepper == betVolumeBtn_) {
        delegate_->didPressUpBet(this);
    }
}

void ZQPokerSlotBottomView::didPressDown(ZQPokerSlotVolumeBtn* stepper) {
    if (!delegate_) return;
    if (stepper == betLineVolumeBtn_) {
        delegate_->didPressDownBetLine(this);
    } else if (stepper == betVolumeBtn_) {
        delegate_->didPressDownBet(this);
    }
}

void ZQPokerSlotBottomView::didPressSpin(ZQPokerSlotSpinBtn*) {
    // The picker goes away even when no delegate is set.
    hideAutoSpinSelectView();
    if (delegate_) delegate_->didPressSpin(this);
}

// The picker slides up until its lower edge is 8 below the bar's top, hidden behind the bar.
void ZQPokerSlotBottomView::didHoldSpin(ZQPokerSlotSpinBtn*) {
    autoSpinSelectView_->showView();
    autoSpinSelectView_->setVisible(true);
    // A second hold during a slide drops the old move, so two moves never pull at the picker
    // together.
    autoSpinSelectView_->stopAllActions();
    // With a design height of 108 the target is 108 - 8 = 100, so the picker's lowest 8 units stay
    // behind the bar.
    const engine::Vec2 shown(autoSpinSelectView_->getPositionX(), getContentSize().height - s(8));
    autoSpinSelectView_->runAction(engine::MoveTo::create(kPickerSlideSeconds, shown));
}

// The point is passed on as received, without conversion to the bar's coordinates.
void ZQPokerSlotBottomView::didReleaseHoldAt(ZQPokerSlotSpinBtn*, const engine::Vec2& point) {
    autoSpinSelectView_->didReleaseHoldAt(point);
}

void ZQPokerSlotBottomView::didPressNumber(ZQPokerSlotAutoSpinSelectView*, int32_t count) {
    hideAutoSpinSelectView();
    if (delegate_) delegate_->didSelectAutoSpin(this, count);
}

void ZQPokerSlotBottomView::didChangePosition(ZQMoneyLabel*) {
    placeWinLbl();
}
