// The round as the Roulette table shows it: the model's notices, and once the server has rolled, the
// wheel dropping in, the number lit on both tables, the seats' results and money, the chips leaving
// the tables, and the return to betting.

#include "games/roulette/ZQRouletteGameScene.h"

#include "games/roulette/ZQRouletteChipMoveIndicator.h"
#include "games/roulette/ZQRouletteGame.h"
#include "games/roulette/ZQRoulettePlayer.h"
#include "games/roulette/ZQRouletteSpinView.h"
#include "games/roulette/ZQRouletteTableView.h"
#include "games/roulette/ZQRouletteZoomTableView.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "table/ZQPlayerView.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQModalView.h"

#include "engine/scene/Actions.h"

#include <nlohmann/json.hpp>

using engine::Vec2;

namespace {

float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

constexpr float kWheelSlide = 0.3f;
constexpr float kResultShown = 5.0f;

bool won(const engine::Value& gainResult) { return gainResult.asString() == "win"; }

}  // namespace

void ZQRouletteGameScene::rouletteGameDidStart(ZQRouletteGame*) { updateView(); }

void ZQRouletteGameScene::rouletteGameDidChange(ZQRouletteGame*) { updateView(); }

void ZQRouletteGameScene::rouletteGameDidFinish(ZQRouletteGame*) {}

void ZQRouletteGameScene::displayResult() {
    if (isDisplayingResult_) return;
    ZQModalView::dismissAllModalViews();
    isDisplayingResult_ = true;
    if (moveIndicator_) dropDrag();
    hideZoomTable();
    hidePlayGameBtns();
    if (spinView_) {
        spinView_->removeFromParent();
        spinView_ = nullptr;
    }
    spinView_ = ZQRouletteSpinView::create(engine::Size(s(525), s(523)));
    if (!spinView_) return;
    spinView_->setDelegate(this);
    ZQUtils::setY(spinView_, ZQUtils::getHeight(this));
    ZQUtils::setHCenter(this, spinView_);
    addChild(spinView_);
    const Vec2 shown(ZQUtils::getX(spinView_),
                     ZQUtils::getHeight(this) - ZQUtils::getHeight(spinView_) - s(30));
    spinView_->runAction(engine::MoveTo::create(kWheelSlide, shown));
    spinView_->runAnimation(engine::Value(game_->roll));
}

void ZQRouletteGameScene::didFinishSpinning(ZQRouletteSpinView* wheel) {
    if (!spinView_ || wheel != spinView_) return;
    const std::string number = spinView_->getToNumber().asString();
    spinView_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kWheelSlide, Vec2(ZQUtils::getX(spinView_), ZQUtils::getHeight(this))),
        engine::CallFunc::create([this] { runDisplayResultInTable(); })));
    tableView_->highlightNumberForDisplayResult(number);
    zoomTableView_->highlightNumberForDisplayResult(number);
    showSeatResults();
    updateCurrentPlayerMoney();
    // The roll has been shown: later updates must not start it again.
    game_->resetGameData();
    runAction(engine::Sequence::create(engine::DelayTime::create(kResultShown),
                                       engine::CallFunc::create([this] { cleanupViewAfterGame(); })));
}

// Winners and the banker show their result and money on their seats; losers show nothing.
void ZQRouletteGameScene::showSeatResults() {
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    for (ZQRoulettePlayer* record : game_->players) {
        if (!record->getHasResult()) continue;
        const int32_t id = record->getPlayerId();
        if (getRoom()->isOwner(id)) {
            ownerPlayerView_->displayResult(record->getResult(), record->getChange(), 0);
            ownerPlayerView_->runChangeMoneyAnimation(record->getChange(), record->getResult().asString(), this);
            continue;
        }
        if (!won(record->getGainResult())) continue;
        ZQPlayerView* seat = players->isCurrentPlayer(id) ? currentPlayerView_ : playerViewShowing(id);
        if (!seat) continue;
        seat->displayResult(record->getGainResult(), record->getTotalGain(), 0);
        seat->runChangeMoneyAnimation(record->getTotalGain(), record->getGainResult().asString(), this);
    }
}

void ZQRouletteGameScene::runDisplayResultInTable() {
    if (!spinView_) return;
    const std::string number = spinView_->getToNumber().asString();
    tableView_->moveChipOutForDisplayResult(number);
    zoomTableView_->moveChipOutForDisplayResult(number);
    // The tables forget the round's chip data as soon as its chips are gone, not at the clean-up:
    // chips of a round that begins meanwhile are then laid out once, not again after the clean-up.
    tableView_->cleanupAfterGame();
    zoomTableView_->cleanupAfterGame();
}

void ZQRouletteGameScene::cleanupViewAfterGame() {
    isDisplayingResult_ = false;
    if (spinView_) {
        spinView_->removeFromParent();
        spinView_ = nullptr;
    }
    tableView_->resetAllHighlight();
    zoomTableView_->resetAllHighlight();
    for (ZQPlayerView* seat : playerViews_) seat->cleanupViewAfterGame();
    currentPlayerView_->cleanupViewAfterGame();
    ownerPlayerView_->cleanupViewAfterGame();
    showPlayGameBtns();
    ZQPlayer* self = ZQPlayerManager::getInstance()->getPlayer();
    if (!self || !getRoom()->getPlayer(self->getIdObject())) leaveRoom();
}

void ZQRouletteGameScene::gameManagerRoomMoneyDidChange(ZQGame* game, ZQRoom*, int32_t playerId, int64_t change,
                                                        std::string reason, nlohmann::json) {
    if (game != getGame()) return;
    if (ZQPlayerView* seat = playerViewShowing(playerId)) seat->runChangeMoneyAnimation(change, reason, this);
    ZQPlayer* shown = currentPlayerView_->getPlayer();
    if (shown && shown->getIdObject() == playerId) currentPlayerView_->runChangeMoneyAnimation(change, reason, this);
}
