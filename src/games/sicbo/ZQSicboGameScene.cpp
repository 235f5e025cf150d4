/*
 * Builds the Sic Bo table screen from the model in sicboGame_ and carries a round across it. init
 * places the jackpot band, board, money panel, controls, banner and dice in that order, since
 * later pieces are positioned against earlier ones. Taps on the board or the spin button go to the
 * shared play layer. displayResult then rolls the dice from the model's values, and the end of the
 * roll returns to that layer through didEndRoll. cleanupDisplayResult restores the table for the
 * next round. Money labels report to didChangePosition, which refits them around their neighbours.
 */
#include "games/sicbo/ZQSicboGameScene.h"

#include "bridge/NativeHelper.h"
#include "engine/base/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "games/sicbo/ZQCurrencySwitchView.h"
#include "games/common/ZQMinigameLeaderboardView.h"
#include "games/sicbo/ZQSicboChipHolderView.h"
#include "games/sicbo/ZQSicboDiceTableView.h"
#include "games/sicbo/ZQSicboGame.h"
#include "games/sicbo/ZQSicboHistoryView.h"
#include "games/sicbo/ZQSicboJackpotTableView.h"
#include "games/common/ZQSicboLabels.h"
#include "games/sicbo/ZQSicboTableView.h"
#include "kit/YWLabel.h"
#include "kit/YWScale9Sprite.h"
#include "kit/YWSprite.h"
#include "net/ZQJsonResponse.h"
#include "table/ZQTablePictures.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQChangeMoneyView.h"
#include "widgets/ZQMoneyLabel.h"
#include "widgets/ZQWidgetPictures.h"

namespace {

const engine::Color4B kCaptionColour(255, 227, 0, 255);

// Turns a design length into a screen length; the lengths worked through in the comments below are
// design lengths, before this scaling.
float m(float value) { return ZQViewUtils::sizeForMinScale(value); }

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// Builds a jackpot pool's amount, starting at 0. The delegate lets didChangePosition refit it
// later; null comes back when the label can't be made, and the callers check for that.
ZQMoneyLabel* poolLabel(float designSize, ZQMoneyLabelDelegate* delegate) {
    ZQMoneyLabel* label = ZQSicboLabels::goldenAmount("0", designSize);
    if (!label) return nullptr;
    label->setDelegate(delegate);
    label->setNeedDollarSign(false);
    return label;
}

// One amount of the money panel. didChangePosition recognises a label by comparing pointers with
// the fields, so betMoneyLbl_ is matched only once this has returned and the field is assigned.
ZQMoneyLabel* panelAmount(ZQMoneyLabelDelegate* delegate) {
    ZQMoneyLabel* label =
        ZQMoneyLabel::createWithTTF("0", ZQSicboLabels::kCondensed, ZQViewUtils::fontSizeForSize(28));
    if (!label) return nullptr;
    label->setNeedDollarSign(false);
    label->setDelegate(delegate);
    label->sizeToFit();
    return label;
}

}  // namespace

ZQScene* ZQSicboGameScene::createScene(ZQMinigame* minigame) {
    return createBoardScene<ZQSicboGameScene>(minigame);
}

ZQSicboGameScene* ZQSicboGameScene::create(ZQMinigame* minigame) { return createBoard<ZQSicboGameScene>(minigame); }

ZQSicboGameScene::~ZQSicboGameScene() {
    NativeHelper::getInstance()->requestShowAds();
    engine::log("dealloc room");
    // The delegate is cleared only while it is still this scene. If another screen has already
    // taken the game over, clearing it would cut that screen off from jackpot changes.
    if (sicboGame_ && sicboGame_->getDelegate() == this) {
        engine::log("remove delegate");
        sicboGame_->setDelegate(nullptr);
    }
}

// Both axes use the same ratio, so a design rectangle keeps its proportions whatever the screen's
// shape.
float ZQSicboGameScene::horizontal(float design) const { return m(design); }
float ZQSicboGameScene::vertical(float design) const { return m(design); }

// Gives up with false as soon as a piece can't be built. The base init has to come first, because
// the later steps read sicboGame_ and the menu and close buttons. The board hangs from
// jackpotPanel_ and the currency switch stands on moneyPanel_, so those panels must exist before
// them.
bool ZQSicboGameScene::init(ZQMinigame* minigame) {
    if (!ZQSicboPlayLayer::init(minigame)) return false;
    if (!addJackpotPanel() || !addJackpotTip()) return false;
    // The menu and close buttons go over the jackpot band and the tip.
    for (ZQBtn* button : {getMenuBtn(), getCloseBtn()}) {
        // Removing without cleanup keeps the button's actions and listeners; adding it again puts
        // it behind the earlier siblings in the child order, so at equal depth it is drawn over
        // them.
        button->removeFromParentAndCleanup(false);
        addChild(button);
    }
    sicboTableView_ = ZQSicboTableView::create(sicboGame_);
    if (!sicboTableView_) return false;
    sicboTableView_->setDelegate(this);
    addChild(sicboTableView_);
    ZQUtils::setHCenter(this, sicboTableView_);
    ZQUtils::setNodeUnderNode(jackpotPanel_, sicboTableView_, 0);
    if (!addMoneyPanel() || !addControls()) return false;

    jackpotBannerLbl_ = YWLabel::createWithTTF("", ZQSicboLabels::kBold, ZQViewUtils::fontSizeForSize(40));
    diceTableView_ = ZQSicboDiceTableView::create();
    if (!jackpotBannerLbl_ || !diceTableView_) return false;
    jackpotBannerLbl_->setName("jackpot_banner");
    jackpotBannerLbl_->setBackgroundImage("icon/semi_yellow_bg.png");
    jackpotBannerLbl_->setTextColor(engine::Color4B(0, 0, 0, 255));
    jackpotBannerLbl_->setContentSize(engine::Size(m(1015), m(90)));
    jackpotBannerLbl_->setCenterAlignment();
    // Hidden until runWinJacpotAnimation, which sets the size, place and text again before the
    // banner is seen.
    jackpotBannerLbl_->setVisible(false);
    addChild(jackpotBannerLbl_);
    ZQUtils::setHCenter(this, jackpotBannerLbl_);
    ZQUtils::setVCenter(this, jackpotBannerLbl_);
    diceTableView_->setDelegate(this);
    diceTableView_->setVisible(false);
    // Added after the board and the banner, so at equal depth the rolling dice are drawn over
    // both.
    addChild(diceTableView_);
    placeDiceInTheMiddle();
    return true;
}

bool ZQSicboGameScene::addJackpotPanel() {
    jackpotPanel_ = YWNode::create();
    if (!jackpotPanel_) return false;
    jackpotPanel_->setContentSize(engine::Size(getContentSize().width, m(140)));
    addChild(jackpotPanel_);
    ZQUtils::setPaddingTop(this, jackpotPanel_, 0);
    YWSprite* band = ZQWidgetPictures::spriteOf("icon/jackpot_bg.png", engine::Size(m(855), m(121)));
    grandTitleSprite_ = ZQWidgetPictures::spriteOf("icon/grand_lbl.png", engine::Size(m(164), m(67)));
    ZQMoneyLabel* grand = poolLabel(60, this);
    jackpotTableView_ = ZQSicboJackpotTableView::create();
    if (!band || !grandTitleSprite_ || !grand || !jackpotTableView_) return false;
    jackpotPanel_->addChild(band);
    ZQUtils::setHCenter(jackpotPanel_, band);
    ZQUtils::setVCenter(jackpotPanel_, band);
    // Horizontal places in the panel derive from the band's left edge, so the band must be centred
    // before this is read. On a screen 1280 wide at scale 1 the edge is (1280 - 855) / 2 = 212.5.
    const float left = ZQUtils::getX(band);
    jackpotPanel_->addChild(grandTitleSprite_);
    ZQUtils::setPaddingTop(jackpotPanel_, grandTitleSprite_, m(5));
    ZQUtils::setX(grandTitleSprite_, left + m(30));
    jackpotPanel_->addChild(grand);
    ZQUtils::setX(grand, ZQUtils::getX(grandTitleSprite_) + m(13));
    // The tops 22, 55 and 88 are 33 apart, the height of a holder, so the three tiers stack
    // without a gap.
    ZQMoneyLabel* major = addPoolHolder("icon/red_round_border.png", "icon/game/major_lbl.png", {48, 21}, 22, left);
    ZQMoneyLabel* minor = addPoolHolder("icon/green_round_border.png", "icon/game/minor_lbl.png", {62, 22}, 55, left);
    ZQMoneyLabel* mini = addPoolHolder("icon/blue_round_border.png", "icon/game/mini_lbl.png", {64, 23}, 88, left);
    if (!major || !minor || !mini) return false;
    // Handed over only after the labels have parents: didChangePosition reads the parent of the
    // tier labels to find the room they have.
    setPoolLabels(grand, major, minor, mini);
    jackpotPanel_->addChild(jackpotTableView_);
    ZQUtils::setVCenterSameWithNode(band, jackpotTableView_);
    // The band is centred, so its right edge is as far from the screen's edge as its left one.
    // Subtracting left and 20 makes the table end 20 inside the band: at width 1280, 1280 - 212.5
    // - 20 = 1047.5 against the band's 1067.5.
    ZQUtils::setX(jackpotTableView_, getContentSize().width - ZQUtils::getWidth(jackpotTableView_) - left - m(20));
    return true;
}

// One 195 x 33 holder of a tier's pool, `top` below the panel's top.
ZQMoneyLabel* ZQSicboGameScene::addPoolHolder(const char* border, const char* title, const engine::Size& titleSize,
                                              float top, float left) {
    YWNode* holder = YWNode::create();
    YWSprite* frame = ZQWidgetPictures::spriteOf(border, engine::Size(m(195), m(33)));
    YWSprite* name = YWSprite::createWithUrl(title);
    ZQMoneyLabel* pool = poolLabel(25, this);
    // The pieces are checked before any is attached, so a failure leaves no half-built holder in
    // the panel.
    if (!holder || !frame || !name || !pool) return nullptr;
    holder->setContentSize(frame->getContentSize());
    jackpotPanel_->addChild(holder);
    ZQUtils::setPaddingTop(jackpotPanel_, holder, m(top));
    ZQUtils::setX(holder, left + m(330));
    holder->addChild(frame);
    name->setContentSize(engine::Size(m(titleSize.width), m(titleSize.height)));
    holder->addChild(name);
    ZQUtils::setPosition(name, m(12), m(8));
    holder->addChild(pool);
    // A starting place only; didChangePosition later aligns the amount to the right side of the
    // holder.
    ZQUtils::setPosition(pool, m(66), m(-1));
    return pool;
}

bool ZQSicboGameScene::addMoneyPanel() {
    moneyPanel_ = YWNode::create();
    moneyPanelBg_ = ZQTablePictures::scale9Of("icon/sicbo_money_bg.png", engine::Size(m(196), m(91)));
    betMoneyLbl_ = panelAmount(this);
    moneyLbl_ = panelAmount(this);
    if (!moneyPanel_ || !moneyPanelBg_ || !betMoneyLbl_ || !moneyLbl_) return false;
    moneyPanel_->setContentSize(engine::Size(m(196), m(91)));
    betMoneyLbl_->setName("stake");
    moneyLbl_->setName("balance");
    addChild(moneyPanel_);
    ZQUtils::setPosition(moneyPanel_, m(6), m(4));
    moneyPanelBg_->setContentSize(moneyPanel_->getContentSize());
    moneyPanel_->addChild(moneyPanelBg_);
    YWLabel* staked = stakedCaption_ = ZQSicboLabels::fitted("Đã Bet:", ZQSicboLabels::kCondensed, 28, kCaptionColour);
    YWLabel* owned = ownedCaption_ = ZQSicboLabels::fitted("Bạn Có:", ZQSicboLabels::kCondensed, 28, kCaptionColour);
    // A caption starts at 18 and is held to 72 wide, so with the gap of 5 its amount starts at 95
    // at the latest, whatever the font's width.
    for (YWLabel* caption : {staked, owned}) ZQSicboLabels::shrinkToFit(caption, m(72), m(40));
    moneyPanel_->addChild(staked);
    ZQUtils::setPaddingTop(moneyPanel_, staked, m(10));
    ZQUtils::setX(staked, m(18));
    moneyPanel_->addChild(betMoneyLbl_);
    ZQUtils::setVCenterSameWithNode(staked, betMoneyLbl_);
    ZQUtils::setNodeToTheRightOfNode(staked, betMoneyLbl_, m(5));
    moneyPanel_->addChild(owned);
    ZQUtils::setPosition(owned, m(18), m(10));
    moneyPanel_->addChild(moneyLbl_);
    ZQUtils::setVCenterSameWithNode(owned, moneyLbl_);
    ZQUtils::setNodeToTheRightOfNode(owned, moneyLbl_, m(5));
    return true;
}

// Creates the controls before attaching any, then places them from left to right. The repeat
// button starts at 222 and is 152 wide, so with gaps of 20 the double button starts at 394 and the
// chips at 566. Moving the repeat button therefore shifts the others, and also changes the room
// didChangePosition gives the money panel.
bool ZQSicboGameScene::addControls() {
    currencySwitchView_ = ZQCurrencySwitchView::create(engine::Size(m(200), m(80)), sicboGame_->getCurrencyType());
    reuseBtn_ = ZQBtn::createWithSprite(engine::Size(m(152), m(56)), "Đặt Lại", "icon/yellow_btn.png");
    doubleReuseBtn_ = ZQBtn::createWithSprite(engine::Size(m(152), m(56)), "Đặt x2", "icon/green_btn.png");
    auto* chips = ZQSicboChipHolderView::create(sicboGame_);
    spinBtn_ = ZQBtn::createWithUrlSprite(engine::Size(m(120), m(98)), "", "icon/game/pink_spin_btn.png");
    changeMoneyView_ = ZQChangeMoneyView::create();
    if (!currencySwitchView_ || !reuseBtn_ || !doubleReuseBtn_ || !chips || !spinBtn_ || !changeMoneyView_) return false;
    chipHolder_ = chips;
    spinBtn_->setName("spin");
    currencySwitchView_->setDelegate(this);
    addChild(currencySwitchView_);
    ZQUtils::setX(currencySwitchView_, m(20));
    ZQUtils::setNodeAboveNode(moneyPanel_, currencySwitchView_, ZQViewUtils::sizeForXSize(10));

    for (ZQBtn* button : {reuseBtn_, doubleReuseBtn_}) {
        button->setBtnType(ZQBtnTypeShrink);
        button->setFont(ZQSicboLabels::kBoldItalic, ZQViewUtils::fontSizeForSize(32));
        ZQUtils::enableLblShadow(button->getLabel());
        addChild(button);
        ZQUtils::setY(button, m(10));
    }
    ZQUtils::setX(reuseBtn_, m(222));
    ZQUtils::setNodeToTheRightOfNode(reuseBtn_, doubleReuseBtn_, m(20));
    ZQUtils::addTapForNode(reuseBtn_, dispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return reusePressed(touch, event); });
    ZQUtils::addTapForNode(doubleReuseBtn_, dispatcher(), [this](engine::Touch* touch, engine::Event* event) {
        return doubleReusePressed(touch, event);
    });

    addChild(chips);
    ZQUtils::setNodeToTheRightOfNode(doubleReuseBtn_, chips, m(20));
    ZQUtils::setY(chips, m(7));
    addChild(spinBtn_);
    ZQUtils::setPaddingRight(this, spinBtn_, 0);
    ZQUtils::setY(spinBtn_, m(10));
    ZQUtils::addTapForNode(spinBtn_, dispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return spinPressed(touch, event); });
    addChild(changeMoneyView_);
    ZQUtils::setHCenterSameWithNode(chips, changeMoneyView_);
    ZQUtils::setNodeAboveNode(chips, changeMoneyView_, 0);
    return true;
}

void ZQSicboGameScene::placeDiceInTheMiddle() {
    // The showing of winning codes leaves the dice at half size, so the full scale is restored
    // before centring.
    diceTableView_->setScale(1);
    ZQUtils::setHCenter(this, diceTableView_);
    ZQUtils::setVCenter(this, diceTableView_);
}

// --- the model on screen ---

void ZQSicboGameScene::updateBoardView() {
    // Both the amount and the board are read from the model, so the model has to hold the new
    // stakes before this runs.
    betMoneyLbl_->runAnimation(sicboGame_->getTotalBet());
    sicboTableView_->updateData(sicboGame_);
}

void ZQSicboGameScene::clearBoardHighlights() { sicboTableView_->resetHighlight(); }

// Refits the money label that reports in, according to which field it matches; a label that
// matches none is left alone. It relies on reuseBtn_ and the tier holders being in place.
void ZQSicboGameScene::didChangePosition(ZQMoneyLabel* label) {
    if (label == moneyLbl_ || label == betMoneyLbl_) {
        // The panel grows to the right up to the repeat button; a longer amount gets a smaller font.
        const float room = ZQUtils::getX(reuseBtn_) - ZQUtils::getX(moneyPanel_) - m(26);
        // Label positions are relative to the panel. With the repeat button at 222 and the panel
        // at 6, room is 222 - 6 - 26 = 190. After a shrink the caption is centred on the amount
        // again, as the amount's height may have changed.
        if (ZQUtils::getMaxX(label) > room) {
            ZQSicboLabels::shrinkToFit(label, room - ZQUtils::getX(label), ZQUtils::getHeight(label));
            engine::Node* caption = label == moneyLbl_ ? ownedCaption_ : stakedCaption_;
            ZQUtils::setVCenterSameWithNode(caption, label);
        }
        // Measured after any shrink, and over both amounts, so that the longer one decides. At the
        // limit of 190 the panel is 210 wide and ends at 216, 6 before the repeat button.
        const float width = std::max(ZQUtils::getMaxX(moneyLbl_), ZQUtils::getMaxX(betMoneyLbl_)) + m(20);
        ZQUtils::setWidth(moneyPanel_, width);
        ZQUtils::setWidth(moneyPanelBg_, width);
    } else if (label == grandJackpotLbl_) {
        // Placed before the room is measured, because the room starts at the label's own x. From
        // the band's left edge the label is at 30 + 13 = 43 and the tier holders at 330, which
        // leaves 330 - 8 - 43 = 279.
        ZQUtils::setPosition(label, ZQUtils::getX(grandTitleSprite_) + m(13), m(10));
        // The grand pool ends before the tier pools begin.
        const float room = ZQUtils::getX(majorJackpotLbl_->getParent()) - m(8) - ZQUtils::getX(label);
        // The label's width is counted before its scale, so the room is divided by the scale: at
        // scale 0.5, 279 on screen allows a width of 558.
        ZQSicboLabels::shrinkToFit(label, room / label->getScaleX(), ZQUtils::getHeight(label));
    } else if (label == majorJackpotLbl_ || label == minorJackpotLbl_ || label == miniJackpotLbl_) {
        engine::Node* holder = label->getParent();
        // A holder of 195 keeps 66 for the tier's title and 10 at the right, leaving 119 for the
        // drawn amount.
        ZQSicboLabels::shrinkToFit(label, (ZQUtils::getWidth(holder) - m(66 + 10)) / label->getScaleX(),
                                   ZQUtils::getHeight(holder) / label->getScaleX());
        ZQUtils::setPosition(label, m(60), m(-1));
        // The drawn width is the width times the scale; subtracting it keeps the amount's right
        // edge in place while its digits grow in number.
        ZQUtils::setX(label, ZQUtils::getWidth(holder) - ZQUtils::getWidth(label) * label->getScaleX() - m(10));
    }
}

// --- playing ---

void ZQSicboGameScene::didPressBetView(ZQSicboTableView*, std::string code) { placeBet(code); }

bool ZQSicboGameScene::spinPressed(engine::Touch*, engine::Event*) {
    startSpin();
    return true;
}

// The faces come from the model, so the spin's answer must already be stored there. The round goes
// on only when the dice table reports the end of its animation to didEndSpinAnimation.
void ZQSicboGameScene::displayResult() {
    diceTableView_->setVisible(true);
    diceTableView_->runSpinAnimation(sicboGame_->getValues());
}

void ZQSicboGameScene::didEndSpinAnimation(ZQSicboDiceTableView*) { didEndRoll(); }

// The dice shrink to half size at the bottom of the screen while the winning cells flash.
void ZQSicboGameScene::showWinningCodes(const std::vector<std::string>& codes) {
    // At half scale the table is half as wide, so its left edge belongs a quarter of the full
    // width left of the centre. For a screen of 1280 and a table of 400 that is 640 - 100 = 540,
    // and the dice cover 540 to 740. The negative y lets them dip below the screen's bottom edge.
    const engine::Vec2 bottom(getContentSize().width / 2 - ZQUtils::getWidth(diceTableView_) / 4, -m(20));
    diceTableView_->runAction(
        engine::Spawn::create(engine::ScaleTo::create(1, 0.5f), engine::MoveTo::create(1, bottom), nullptr));
    sicboTableView_->highlightWin(codes);
}

// Prepares the banner again from scratch, lower-level settings first and text after, then shows
// the jackpot win and starts the layer's result and closing animations.
void ZQSicboGameScene::runWinJacpotAnimation() {
    jackpotBannerLbl_->setVisible(true);
    jackpotBannerLbl_->setBackgroundImage("icon/semi_yellow_bg.png");
    jackpotBannerLbl_->setTextColor(engine::Color4B(0, 0, 0, 255));
    jackpotBannerLbl_->setContentSize(engine::Size(m(1015), m(90)));
    ZQUtils::setY(jackpotBannerLbl_, m(268));
    ZQUtils::setHCenter(this, jackpotBannerLbl_);
    const std::string text = tierBannerText(sicboGame_->getJackpotTier());
    // A tier without a banner text leaves the string the label already had.
    if (!text.empty()) jackpotBannerLbl_->setString(text);
    jackpotBannerLbl_->setCenterAlignment();
    showWonAmount(sicboGame_->getTotalJackpotWin());
    runResultAnimation();
    runEndDisplayResultAnimation();
}

void ZQSicboGameScene::cleanupDisplayResult() {
    // Stopped first: a shrink or move still running would otherwise pull the dice away from the
    // middle after they had been put back.
    diceTableView_->stopAllActions();
    placeDiceInTheMiddle();
    diceTableView_->setVisible(false);
    sicboTableView_->resetHighlight();
    sicboTableView_->resetBet();
    // Set to zero directly, so the panel empties without depending on what the model still holds.
    betMoneyLbl_->runAnimation(0);
    cleanupCommon();
}

// --- the menu ---

void ZQSicboGameScene::handleOptionPressed(std::string option) {
    if (option == "result") {
        // The callback keeps the game that was asked, so the history is shown for that game even
        // if sicboGame_ points to another one when the answer arrives.
        ZQSicboGame* game = sicboGame_;
        game->getHistory(this, [this, game](ZQJsonResponse* response) { getHistoryCallback(game, response); });
    } else if (option == "leaderboard") {
        ZQMinigameLeaderboardView::open(getGame());
    }
}

// A failed answer shows its error and opens nothing; a view that can't be created is passed over
// silently.
void ZQSicboGameScene::getHistoryCallback(ZQSicboGame* game, ZQJsonResponse* response) {
    if (!response->isSuccess()) {
        ZQUtils::displayError(response->getError());
        return;
    }
    if (ZQSicboHistoryView* history = ZQSicboHistoryView::create(game, response->getResponse())) history->display();
}
