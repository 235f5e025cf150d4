/*
 * Drives a round from bet to clean-up for screens that supply the board and the roll display.
 * Requests go out through the current ZQSicboGame with a callback that remembers that game, and
 * the answer updates its data before the screen is redrawn. After a successful spin, control
 * passes to the derived displayResult, comes back through didEndRoll, and moves along timed steps
 * until cleanupCommon. The busy flag spans this whole chain, so each path through it has to reach
 * a step that clears the flag.
 */
#include "games/sicbo/ZQSicboPlayLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Actions.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "games/sicbo/ZQCurrencySwitchView.h"
#include "games/sicbo/ZQSicboChipHolderBase.h"
#include "games/sicbo/ZQSicboGame.h"
#include "games/sicbo/ZQSicboJackpotTableView.h"
#include "games/common/ZQSicboLabels.h"
#include "games/sicbo/ZQSicboLogic.h"
#include "kit/YWLabel.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "net/ZQJsonResponse.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQChangeMoneyView.h"
#include "widgets/ZQMoneyLabel.h"
#include "widgets/ZQProgressHUDView.h"

#include <map>

namespace {

const char* const kResultEmitters[] = {"particle/winner_ring_self.plist", "particle/winner_star_self.plist",
                                       "particle/winner_twinkle_self.plist"};

}  // namespace

// Another screen may have become the game's delegate in the meantime, so only a registration of
// this layer is removed.
ZQSicboPlayLayer::~ZQSicboPlayLayer() {
    if (sicboGame_ && sicboGame_->getDelegate() == this) sicboGame_->setDelegate(nullptr);
}

// Fails for a minigame that is not a ZQSicboGame. The later methods use sicboGame_ without a check
// and depend on this.
bool ZQSicboPlayLayer::init(ZQMinigame* minigame) {
    if (!initWithFrame(minigame)) return false;
    sicboGame_ = dynamic_cast<ZQSicboGame*>(minigame);
    if (!sicboGame_) return false;
    isSpinning_ = false;
    sicboGame_->setDelegate(this);
    return true;
}

// --- life on screen ---

void ZQSicboPlayLayer::onEnter() {
    ZQMinigameScene::onEnter();
    // The callback keeps its own copy of the pointer because sicboGame_ may name another
    // currency's game by the time the answer arrives.
    ZQSicboGame* game = sicboGame_;
    game->ping(this, [this, game](ZQJsonResponse* response) { pingCallback(game, response); });
    updateView();
}

void ZQSicboPlayLayer::onEnterTransitionDidFinish() {
    ZQMinigameScene::onEnterTransitionDidFinish();
    runAfter(kTipSeconds, [this] { hideJackpotTipBanner(); });
}

// The request carries no receiver and no callback, as the layer is leaving and takes no answer.
void ZQSicboPlayLayer::onExit() {
    ZQMinigameScene::onExit();
    // The server drops the stakes not yet rolled in the currency in play.
    sicboGame_->removeAllBet(nullptr, nullptr);
}

void ZQSicboPlayLayer::handleBackPressed() { popOwnScene(); }

// The wait is an action of the layer itself, so a step that captures this is tied to the layer's
// own actions.
void ZQSicboPlayLayer::runAfter(float seconds, const std::function<void()>& step) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(step), nullptr));
}

// Flag and currency switch change together here. Derived screens cannot write the flag directly,
// since it is private.
void ZQSicboPlayLayer::setSpinning(bool spinning) {
    isSpinning_ = spinning;
    if (currencySwitchView_) currencySwitchView_->setIsEnable(!spinning);
}

// --- showing the model ---

void ZQSicboPlayLayer::setPoolLabels(ZQMoneyLabel* grand, ZQMoneyLabel* major, ZQMoneyLabel* minor,
                                     ZQMoneyLabel* mini) {
    grandJackpotLbl_ = grand;
    majorJackpotLbl_ = major;
    minorJackpotLbl_ = minor;
    miniJackpotLbl_ = mini;
    // All four labels must exist: setName is called on each without a check.
    const std::pair<ZQMoneyLabel*, const char*> names[] = {
        {grand, "pool_grand"}, {major, "pool_major"}, {minor, "pool_minor"}, {mini, "pool_mini"}};
    for (const auto& name : names) name.first->setName(name.second);
}

ZQMoneyLabel* ZQSicboPlayLayer::getPoolLbl(const std::string& tier) const {
    if (tier == "grand") return grandJackpotLbl_;
    if (tier == "major") return majorJackpotLbl_;
    if (tier == "minor") return minorJackpotLbl_;
    if (tier == "mini") return miniJackpotLbl_;
    return nullptr;
}

// The game's data is keyed by tier name; a key that getPoolLbl does not know is skipped.
void ZQSicboPlayLayer::updatePools() {
    for (const auto& pool : sicboGame_->getJackpotData()) {
        if (ZQMoneyLabel* label = getPoolLbl(pool.first)) label->runAnimation(pool.second);
    }
}

void ZQSicboPlayLayer::updateView() {
    ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer();
    if (player && moneyLbl_) moneyLbl_->runAnimation(player->getMoney(sicboGame_->getCurrencyType()));
    updateBoardView();
    updatePools();
}

void ZQSicboPlayLayer::gameDidChange(ZQSicboGame*) {
    // During a roll the pools catch up at the end of the display.
    if (!isSpinning_) updateView();
}

bool ZQSicboPlayLayer::addJackpotTip() {
    jackpotTipLbl_ = YWLabel::createWithTTF("", ZQSicboLabels::kBold, ZQViewUtils::fontSizeForSize(36));
    if (!jackpotTipLbl_) return false;
    jackpotTipLbl_->setBackgroundImage("icon/semi_orange_bg.png");
    jackpotTipLbl_->setTextColor(engine::Color4B(0, 0, 0, 255));
    jackpotTipLbl_->setMaxLineWidth(horizontal(924));
    jackpotTipLbl_->setHAlignment(engine::TextHAlignment::CENTER);
    jackpotTipLbl_->setVAlignment(engine::TextVAlignment::CENTER);
    jackpotTipLbl_->setString("ĐẶT CƯỢC BỘ BA TỪ " + ZQUtils::formatMoneyCompact(sicboGame_->getMinBetJackpot()) +
                              " ĐỂ NHẬN CƠ HỘI TRÚNG HŨ");
    // Fitting needs the line width and the text set above. The box is then enlarged for a margin,
    // and the label is centred in the layer last, when its size is final.
    jackpotTipLbl_->sizeToFitForMultilineText();
    jackpotTipLbl_->setContentSize(ZQUtils::sizeBiggerThanSize(jackpotTipLbl_->getContentSize(), horizontal(10)));
    jackpotTipLbl_->setCenterAlignment();
    addChild(jackpotTipLbl_);
    ZQUtils::setHCenter(this, jackpotTipLbl_);
    ZQUtils::setPaddingTop(this, jackpotTipLbl_, vertical(44));
    return true;
}

void ZQSicboPlayLayer::hideJackpotTipBanner() {
    if (jackpotTipLbl_) jackpotTipLbl_->setVisible(false);
}

// --- bets ---

bool ZQSicboPlayLayer::takeSessionAnswer(ZQSicboGame* game, ZQJsonResponse* response) {
    // False has two meanings here: the request failed, or it succeeded for a game no longer in
    // play. In the second case the game's data is still updated, and just the screen stays as it
    // is.
    if (!response->isSuccess()) {
        ZQUtils::displayError(response->getError());
        return false;
    }
    game->updateSessionData(response->getResponse());
    return game == sicboGame_;
}

void ZQSicboPlayLayer::placeBet(const std::string& betCode) {
    if (isSpinning_ || !chipHolder_) return;
    ZQSicboGame* game = sicboGame_;
    game->addBet(betCode, chipHolder_->getCurrentChipAmount(), this,
                 [this, game](ZQJsonResponse* response) { addBetCallback(game, response); });
}

// The lights of the last roll stay on until a new bet is accepted; a refused bet leaves them.
void ZQSicboPlayLayer::addBetCallback(ZQSicboGame* game, ZQJsonResponse* response) {
    if (!takeSessionAnswer(game, response)) return;
    clearBoardHighlights();
    updateView();
}

// The touch counts as handled even when repeatPressed ignores it during a roll.
bool ZQSicboPlayLayer::reusePressed(engine::Touch*, engine::Event*) {
    repeatPressed(reuseBtn_, false);
    return true;
}

bool ZQSicboPlayLayer::doubleReusePressed(engine::Touch*, engine::Event*) {
    repeatPressed(doubleReuseBtn_, true);
    return true;
}

void ZQSicboPlayLayer::repeatPressed(ZQBtn* button, bool doubled) {
    if (isSpinning_ || !button) return;
    button->runLoadingAnimation();
    ZQSicboGame* game = sicboGame_;
    if (doubled) {
        game->doubleReuse(this, [this, game](ZQJsonResponse* response) { doubleReuseCallback(game, response); });
    } else {
        game->reuse(this, [this, game](ZQJsonResponse* response) { reuseCallback(game, response); });
    }
}

void ZQSicboPlayLayer::reuseCallback(ZQSicboGame* game, ZQJsonResponse* response) {
    repeatCallback(reuseBtn_, game, response);
}

void ZQSicboPlayLayer::doubleReuseCallback(ZQSicboGame* game, ZQJsonResponse* response) {
    repeatCallback(doubleReuseBtn_, game, response);
}

void ZQSicboPlayLayer::repeatCallback(ZQBtn* button, ZQSicboGame* game, ZQJsonResponse* response) {
    // Comes before the answer is examined, so the button also stops loading after an error or a
    // change of currency.
    if (button) button->endLoadingAnimation();
    if (takeSessionAnswer(game, response)) updateView();
}

// --- a roll ---

void ZQSicboPlayLayer::startSpin() {
    if (isSpinning_) return;
    // Set before the request goes out, so a second press while the answer is pending is refused.
    setSpinning(true);
    ZQSicboGame* game = sicboGame_;
    game->spin(this, [this, game](ZQJsonResponse* response) { spinCallback(game, response); });
}

void ZQSicboPlayLayer::spinCallback(ZQSicboGame* game, ZQJsonResponse* response) {
    if (!response->isSuccess()) {
        ZQUtils::displayError(response->getError());
        // No display follows a failed request, so the flag has to be cleared here or the layer
        // would stay busy. On success it stays set until cleanupCommon.
        setSpinning(false);
        return;
    }
    game->updateResultData(response->getResponse());
    if (game != sicboGame_) {
        // The switch waits for a roll to end, so this is a roll of a screen that was switched anyway.
        engine::log("sicbo: a roll of %s is not shown on %s", game->getCurrencyType().c_str(),
                    sicboGame_->getCurrencyType().c_str());
        setSpinning(false);
        return;
    }
    displayResult();
}

// The winning codes are worked out locally from the dice, while the amount and the jackpot
// decision are read from the game. Exactly one of the two closing branches runs, and each starts
// the next timed step.
void ZQSicboPlayLayer::didEndRoll() {
    ZQSicboLogic* logic = ZQSicboLogic::create();
    showWinningCodes(logic->betCodesWinWithValues(sicboGame_->getValues()));
    if (sicboGame_->getRollWin() > 0) {
        showWonAmount(sicboGame_->getRollWin());
        runResultAnimation();
    }
    if (sicboGame_->getWillClaimJackpot()) {
        runWaitingForJackpotAnimation();
    } else {
        runEndDisplayResultAnimation();
    }
}

// The bubble rises where the screen put it, over the chips.
void ZQSicboPlayLayer::showWonAmount(int64_t amount) {
    // The layer itself stands in when the view has no parent yet.
    engine::Node* parent = changeMoneyView_->getParent();
    changeMoneyView_->runChangeMoneyAnimation(amount, winReason(), parent ? parent : this);
}

std::string ZQSicboPlayLayer::winReason() const { return "Thắng"; }

std::string ZQSicboPlayLayer::jackpotInviteText() const { return "Chúc mừng bạn đã được vào vòng quay Hũ Thần Tài"; }

void ZQSicboPlayLayer::addEmitters(engine::Node* parent, const std::vector<std::string>& files,
                                   std::vector<engine::ParticleSystemQuad*>& kept) {
    // The parent needs its final size before this call, because the emitters are placed at half of
    // it. The pointers added to kept are for removal later; the parent's child list is what holds
    // the emitters.
    const engine::Size& size = parent->getContentSize();
    for (const std::string& file : files) {
        engine::ParticleSystemQuad* emitter = engine::ParticleSystemQuad::create(file);
        // The package supplies the definitions; without one the roll shows no sparkle.
        if (!emitter) continue;
        emitter->setScale(ZQViewUtils::scaleForParticle(1));
        emitter->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        emitter->setPosition(size.width / 2, size.height / 2);
        parent->addChild(emitter);
        kept.push_back(emitter);
    }
}

void ZQSicboPlayLayer::runResultAnimation() {
    // Removes what an earlier win left behind, so that emitters do not pile up.
    cleanResultParticle();
    particleHolder_ = YWNode::create();
    particleHolder_->setContentSize(engine::Size(horizontal(200), horizontal(200)));
    addChild(particleHolder_);
    ZQUtils::setHCenter(this, particleHolder_);
    ZQUtils::setY(particleHolder_, vertical(100));
    addEmitters(particleHolder_, {std::begin(kResultEmitters), std::end(kResultEmitters)}, resultParticles_);
}

// Empties the list and resets the holder pointer, so a call with nothing on screen does nothing.
// Several steps rely on that and call it without asking whether there was a win.
void ZQSicboPlayLayer::cleanResultParticle() {
    for (engine::ParticleSystemQuad* emitter : resultParticles_) emitter->removeFromParent();
    resultParticles_.clear();
    if (particleHolder_) particleHolder_->removeFromParent();
    particleHolder_ = nullptr;
}

void ZQSicboPlayLayer::runWaitingForJackpotAnimation() {
    jackpotBannerLbl_->setVisible(true);
    jackpotBannerLbl_->setBackgroundImage("icon/semi_orange_bg.png");
    jackpotBannerLbl_->setTextColor(engine::Color4B(0, 0, 0, 255));
    jackpotBannerLbl_->setString(jackpotInviteText());
    // The size is set before the banner is centred, since centring depends on it.
    jackpotBannerLbl_->setContentSize(engine::Size(horizontal(1200), vertical(60)));
    ZQUtils::setY(jackpotBannerLbl_, vertical(268));
    ZQUtils::setHCenter(this, jackpotBannerLbl_);
    jackpotBannerLbl_->setCenterAlignment();
    runAfter(kJackpotInviteSeconds, [this] { runSpinJackpotAnimation(); });
}

void ZQSicboPlayLayer::runSpinJackpotAnimation() {
    cleanResultParticle();
    jackpotBannerLbl_->setVisible(false);
    jackpotTableView_->runSpinAnimation(sicboGame_->getFaceTiers());
    // The reels take 30 rolls of 0.1 s, which is 3 s and equals kResultSeconds. If either changes,
    // the win display no longer starts as the reels stop.
    runAfter(kResultSeconds, [this] { runWinJacpotAnimation(); });
}

std::string ZQSicboPlayLayer::tierBannerText(const std::string& tier) {
    static const std::map<std::string, std::string> texts = {{"grand", "GRAND JACKPOT!!!"},
                                                             {"major", "MAJOR JACKPOT!!!"},
                                                             {"minor", "MINOR JACKPOT!!!"},
                                                             {"mini", "MINI JACKPOT!!!"}};
    const auto text = texts.find(tier);
    return text == texts.end() ? std::string() : text->second;
}

// Shows the pools and the balance that gameDidChange held back during the roll. The board is left
// alone, so the result stays visible until the clean-up.
void ZQSicboPlayLayer::runEndDisplayResultAnimation() {
    updatePools();
    moneyLbl_->runAnimation(sicboGame_->getMoney());
    runAfter(kResultSeconds, [this] { cleanupDisplayResult(); });
}

void ZQSicboPlayLayer::cleanupCommon() {
    // Cleared first, so a gameDidChange arriving from here on refreshes the screen again.
    setSpinning(false);
    jackpotBannerLbl_->setVisible(false);
    if (chipHolder_) chipHolder_->setSelectedChipFromMoney();
    cleanResultParticle();
    sicboGame_->resetDataForGame();
}

// --- currency ---

// The switch is disabled during a roll; a call that comes anyway is refused.
void ZQSicboPlayLayer::didSwitchCurrency(ZQCurrencySwitchView* switchView, std::string currencyType) {
    ZQSicboGame* next = nullptr;
    // next stays null during a roll, for an unknown currency and for a game of another type; all
    // three end in the same refusal below.
    if (!isSpinning_) next = dynamic_cast<ZQSicboGame*>(ZQGameManager::getInstance()->getMinigame("sicbo", currencyType));
    if (!next) {
        // The switch has already flipped itself: it shows the currency still in play again.
        if (switchView) switchView->setCurrencyType(sicboGame_->getCurrencyType());
        return;
    }
    ZQProgressHUDView::show();
    // The old game is detached first, so its later changes no longer reach this screen. sicboGame_
    // has to be replaced before the ping and updateView, as both the answer check and the drawing
    // use it.
    if (sicboGame_->getDelegate() == this) sicboGame_->setDelegate(nullptr);
    sicboGame_ = next;
    setGame(next);
    next->setDelegate(this);
    next->ping(this, [this, next](ZQJsonResponse* response) { pingCallback(next, response); });
    updateView();
}

void ZQSicboPlayLayer::pingCallback(ZQSicboGame* game, ZQJsonResponse* response) {
    // Runs for failed answers too, so the progress display raised by a currency switch does not
    // stay up after an error.
    ZQProgressHUDView::hide();
    if (takeSessionAnswer(game, response)) updateView();
}
