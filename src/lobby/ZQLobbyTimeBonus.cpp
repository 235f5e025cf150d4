/*
 * Runs one bonus claim at a time, from the tap to the closing of the popup. A tap sets claiming_
 * and asks the player manager for the bonus; the answer arrives as an observer call, which clears
 * the flag and may open the popup. popup_ holds that popup until didDismiss lets it go and runs
 * the closing handler.
 */
#include "lobby/ZQLobbyTimeBonus.h"

#include "bridge/NativeHelper.h"
#include "lobby/ZQLobbyEntries.h"
#include "model/ZQFeature.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQTimeBonus.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQModalView.h"
#include "widgets/ZQProgressHUDView.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"

ZQLobbyTimeBonus* ZQLobbyTimeBonus::create() {
    return engine::createInitialised<ZQLobbyTimeBonus>();
}

bool ZQLobbyTimeBonus::init() {
    const ZQLobbyEntries& entries = ZQLobbyEntries::get();
    // The checks come before the button is made, so nothing is built when the bonus is off or has
    // no maker.
    if (!YWNode::init() || !ZQFeature::getInstance()->getIsTimeBonusAvailable() || !entries.createTimeBonusButton) {
        return false;
    }
    button_ = entries.createTimeBonusButton();
    if (!button_) return false;
    const engine::Size size = button_->getContentSize();
    setContentSize(size);
    button_->setPosition(0, 0);
    addChild(button_);
    ZQUtils::addTapForNode(button_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch*, engine::Event*) {
                               timeBonusPressed();
                               return true;
                           });
    return true;
}

ZQLobbyTimeBonus::~ZQLobbyTimeBonus() {
    // The popup is reference counted and may outlive this node, so it must not keep a pointer to
    // it as delegate.
    if (popup_) popup_->setModalViewDelegate(nullptr);
}

void ZQLobbyTimeBonus::onEnter() {
    YWNode::onEnter();
    // Answers are heard only between onEnter and onExit.
    ZQPlayerManager::getInstance()->addObserver(this);
}

void ZQLobbyTimeBonus::onExit() {
    ZQPlayerManager::forgetObserver(this);
    YWNode::onExit();
}

void ZQLobbyTimeBonus::timeBonusPressed() {
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    ZQTimeBonus* bonus = players->getTimeBonus();
    // claiming_ makes further taps do nothing until the pending claim is answered.
    if (claiming_ || !bonus || !bonus->isReceivable()) return;
    claiming_ = true;
    players->claimTimeBonus();
    ZQProgressHUDView::show();
}

void ZQLobbyTimeBonus::playerManagerTimeBonusDidChange(ZQTimeBonus* timeBonus) {
    // Hidden ahead of the early returns, so that none of them leaves the overlay up.
    ZQProgressHUDView::hide();
    if (!claiming_) return;
    // Cleared before the result is examined, so a refused claim can be tried again.
    claiming_ = false;
    // A refused claim leaves the bonus claimable: there is no amount to show.
    if (!timeBonus || timeBonus->isReceivable() || popup_) return;
    const ZQLobbyEntries& entries = ZQLobbyEntries::get();
    if (!entries.createTimeBonusPopup) return;
    NativeHelper::getInstance()->requestShowAds();
    popup_ = entries.createTimeBonusPopup(ZQViewUtils::getScreenSize(), timeBonus);
    if (!popup_) return;
    // The delegate is set before the popup is displayed, so its dismissal reaches didDismiss.
    popup_->setModalViewDelegate(this);
    popup_->display();
}

void ZQLobbyTimeBonus::didDismiss(ZQModalView* modal) {
    // A dismissal of some other modal must not drop the popup held here.
    if (modal != popup_.get()) return;
    popup_->setModalViewDelegate(nullptr);
    // Released before the handler runs, so the handler already finds getPopup() null.
    popup_ = nullptr;
    if (popupClosed_) popupClosed_();
}
