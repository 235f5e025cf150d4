/*
 * Covers the screen with a dimmed overlay, counts the won amount up under a banner and then closes
 * itself. runBigWin picks the banner and starts the count; the amount label reports its end to
 * didFinishAnimation, which starts a pause, and closeView then hides the overlay and tells the
 * delegate. isShowing_ links these steps, so a run is reported closed only once even if the button
 * and the pause both lead there.
 */
#include "games/slots/ZQPokerSlotBigWinView.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "games/slots/ZQPokerSlotBigWinViewDelegate.h"
#include "games/slots/ZQSlotPictures.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQMoneyLabel.h"

namespace {

// The plate, the banners and the amount keep their proportions and stay on wide screens too.
float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

constexpr const char* kMoneyRain = "particle/moneyrain.plist";
// The plate spans 130 to 360 in the same units, so the amount sits 50 above its lower edge.
constexpr float kAmountY = 180;

}  // namespace

ZQPokerSlotBigWinView* ZQPokerSlotBigWinView::create() {
    return engine::createInitialised<ZQPokerSlotBigWinView>();
}

bool ZQPokerSlotBigWinView::init() {
    if (!YWNode::init()) return false;
    const engine::Size screen = ZQViewUtils::getScreenSize();
    setContentSize(screen);
    // Keeps touches from reaching the game behind the overlay.
    ZQUtils::enableSwallowTouches(this, engine::Director::getInstance()->getEventDispatcher());
    YWNode* dim = YWNode::create();
    YWSprite* plate = ZQSlotPictures::sprite("icon/poker_slot/poker_slot_bigwin_lbl_bg.png", engine::Size(s(636), s(230)));
    bigWinBanner_ = ZQSlotPictures::sprite("icon/poker_slot/poker_slot_bigwin.png", engine::Size(s(566), s(150)));
    jackpotBanner_ = ZQSlotPictures::sprite("icon/poker_slot/poker_slot_jackpot.png", engine::Size(s(566), s(150)));
    amountLbl_ = ZQMoneyLabel::createWithTTF("0", "fonts/MyriadPro-BoldCond.otf", ZQViewUtils::fontSizeForSize(120));
    collectBtn_ = ZQBtn::createWithSprite(engine::Size(s(232), s(56)), "NHẬN THƯỞNG", "icon/green_btn.png");
    if (!dim || !plate || !bigWinBanner_ || !jackpotBanner_ || !amountLbl_ || !collectBtn_) return false;
    dim->setContentSize(screen);
    // Black at 173 of 255, about 68 percent, so the game still shows through.
    dim->setBackgroundColor(engine::Color4B(0, 0, 0, 173));
    addChild(dim);
    // The money rain is optional: without its file, or if it can't be created, moneyRain_ stays
    // null and init still succeeds. The pieces checked above are required.
    if (engine::FileUtils::getInstance()->isFileExist(kMoneyRain) &&
        (moneyRain_ = engine::ParticleSystemQuad::create(kMoneyRain))) {
        moneyRain_->setScale(ZQViewUtils::scaleForParticle(1));
        moneyRain_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        moneyRain_->setPosition(screen.width / 2, screen.height);
        addChild(moneyRain_);
    }
    ZQUtils::setHCenter(this, plate);
    ZQUtils::setY(plate, s(130));
    addChild(plate);
    // Both banners take the same place above the plate, which must be positioned first; runBigWin
    // shows one of them.
    for (YWSprite* banner : {bigWinBanner_, jackpotBanner_}) {
        banner->setVisible(false);
        ZQUtils::setHCenter(this, banner);
        ZQUtils::setNodeAboveNode(plate, banner, s(20));
        addChild(banner);
    }
    amountLbl_->setDelegate(this);
    addChild(amountLbl_);
    collectBtn_->setFont("fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(32));
    ZQUtils::enableLblShadow(collectBtn_->getLabel());
    ZQUtils::setHCenter(this, collectBtn_);
    collectBtn_->setVisible(false);
    ZQUtils::addTapForNode(collectBtn_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return btnPressed(touch, event); });
    addChild(collectBtn_);
    return true;
}

void ZQPokerSlotBigWinView::runBigWin(int64_t totalWin, bool isJackpot) {
    // Cancels a pause left from an earlier run, which would otherwise close this one early. The
    // view's own visibility is not changed here, so an owner that reuses it after closeView has to
    // show it.
    stopAllActions();
    isShowing_ = true;
    jackpotBanner_->setVisible(isJackpot);
    bigWinBanner_->setVisible(!isJackpot);
    // The label is hidden while it holds the full amount for a moment, and appears again once it
    // is back at 0 for the count.
    amountLbl_->setVisible(false);
    amountLbl_->setMoneyAndFixPosition(totalWin);
    amountLbl_->setMoney(0);
    amountLbl_->setVisible(true);
    // A count to the amount shown already would never end, and the overlay must not stay.
    if (totalWin <= 0) {
        // Goes straight to the pause, so the overlay still closes and reports as after a count.
        didFinishAnimation(amountLbl_);
        return;
    }
    amountLbl_->runAnimation(totalWin);
}

void ZQPokerSlotBigWinView::placeAmount() {
    // The text gets wider as digits are added, so the label is centred again on each change of
    // position; its height stays fixed.
    ZQUtils::setHCenter(this, amountLbl_);
    ZQUtils::setY(amountLbl_, s(kAmountY));
}

void ZQPokerSlotBigWinView::didChangePosition(ZQMoneyLabel*) {
    placeAmount();
}

void ZQPokerSlotBigWinView::didFinishAnimation(ZQMoneyLabel*) {
    ZQUtils::setNodeUnderNode(amountLbl_, collectBtn_, s(50));
    runAction(engine::Sequence::create(engine::DelayTime::create(kPauseSeconds),
                                       engine::CallFunc::create([this] { closeView(); })));
}

void ZQPokerSlotBigWinView::closeView() {
    // A second call in the same run ends here.
    if (!isShowing_) return;
    isShowing_ = false;
    stopAllActions();
    setVisible(false);
    // Told last, with the flag, the actions and the visibility already settled, so nothing here
    // undoes a new run started from the callback.
    if (delegate_) delegate_->didPressClose(this);
}

bool ZQPokerSlotBigWinView::btnPressed(engine::Touch*, engine::Event*) {
    collectBtn_->setVisible(false);
    closeView();
    return true;
}
