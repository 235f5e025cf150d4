/*
 * Holds one player's state for a round: progress, result, cards and comparisons with opponents,
 * plus the label that marks a finished player. JSON comes in through updateWithData during play
 * and updateWithResult at the end. Many fields keep their value when a message omits them, so
 * resetGameData has to run between rounds to stop old values carrying over. updateView shows the
 * label from the finished and result flags, and the player holds its own reference to that label
 * from init to destruction.
 */
#include "games/maubinh/ZQMauBinhPlayer.h"

#include "engine/base/Log.h"
#include "games/common/ZQCardGameSession.h"
#include "games/maubinh/ZQMauBinhGame.h"
#include "games/maubinh/ZQMauBinhLogic.h"
#include "kit/YWLabel.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerView.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "util/ZQJson.h"
#include "util/ZQViewUtils.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {

const char* const kParts[] = {ZQMauBinhLogic::TopPart, ZQMauBinhLogic::MiddlePart, ZQMauBinhLogic::BottomPart};

// An opponent id written as decimal text; false for any other text.
bool parsePlayerId(const std::string& text, int32_t& playerId) {
    // strtoll reads an empty text as 0 with nothing left over, so without this test it would pass
    // as player 0.
    if (text.empty()) return false;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise reject a good id.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // Anything left after the digits, as in "12a", rejects the text. The range is checked before
    // the cast, which would otherwise cut a large id down to a different one.
    if (errno != 0 || *end != '\0' || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    playerId = static_cast<int32_t>(value);
    return true;
}

}  // namespace

ZQMauBinhPlayer* ZQMauBinhPlayer::create(ZQMauBinhGame* game) {
    auto* player = new ZQMauBinhPlayer();
    if (!player->init(game)) {
        // A player that failed init is not in the autorelease pool yet, so it is deleted directly.
        // A successful one is autoreleased, and the caller must retain it to keep it.
        delete player;
        return nullptr;
    }
    player->autorelease();
    return player;
}

bool ZQMauBinhPlayer::init(ZQMauBinhGame* game) {
    game_ = game;
    finishedLbl_ = YWLabel::createWithTTF("Xong", "fonts/MyriadPro-Cond.otf", ZQViewUtils::sizeForMaxScale(20));
    if (!finishedLbl_) return false;
    // The label is attached to and detached from seats repeatedly; this reference keeps it alive
    // while it has no parent. The destructor releases it.
    finishedLbl_->retain();
    finishedLbl_->setTextColor(engine::Color4B(0, 0, 0, 255));
    finishedLbl_->setBackgroundImage("icon/green_text_bg.png");
    finishedLbl_->setContentSize(engine::Size(ZQViewUtils::sizeForMaxScale(58), ZQViewUtils::sizeForMaxScale(22)));
    finishedLbl_->setCenterAlignment();
    return true;
}

ZQMauBinhPlayer::~ZQMauBinhPlayer() {
    if (finishedLbl_) {
        finishedLbl_->removeFromParent();
        finishedLbl_->release();
    }
}

void ZQMauBinhPlayer::updateWithData(const nlohmann::json& item) {
    // The current value is passed as the default, so an update without an id leaves it unchanged.
    playerId_ = ZQJson::getInt(item, "id", playerId_);
    if (ZQJson::has(item, "finish_organizing_cards")) {
        hasFinishTurn_ = ZQJson::getFlag(item, "finish_organizing_cards", hasFinishTurn_);
    }
    if (ZQJson::has(item, "turn_time")) turnTime_ = ZQJson::getNumber(item, "turn_time", turnTime_);
    hasGameData_ = true;
}

void ZQMauBinhPlayer::updateWithResult(const nlohmann::json& record) {
    resultData_ = record;
    if (ZQJson::has(record, "result")) result_ = engine::Value(ZQJson::getString(record, "result"));
    change_ = ZQJson::getInt64(record, "change", change_);
    // A result without a balance leaves the seated player's as it is.
    const bool carriesMoney = ZQJson::readInt64(record, "money", money_);
    moneyOnTable_ = ZQJson::getInt64(record, "money_on_table", 0);
    if (ZQJson::has(record, "result_type")) resultType_ = engine::Value(ZQJson::getString(record, "result_type"));
    hasResult_ = true;
    // Bounded as a double before it is stored as a float, so an oversized number cannot go out of
    // range.
    totalMultiplier_ = ZQMauBinhLogic::boundedMultiplier(ZQJson::getNumber(record, "multiplier", totalMultiplier_));
    isCollapse_ = ZQJson::getFlag(record, "is_collapsing", isCollapse_);
    winCollapseAll_ = ZQJson::getFlag(record, "win_collapse_all", winCollapseAll_);
    isValid_ = ZQJson::getFlag(record, "is_valid", isValid_);
    whiteWinType_ = engine::Value(ZQJson::getString(record, "white_win_type"));
    applyCompareData(ZQJson::getObject(record, "compare_data"));
    if (ZQJson::has(record, "cards")) setCardsWithJson(ZQJson::getArray(record, "cards"));
    if (ZQJson::has(record, "organized_cards_data")) {
        setCardsDataWithJson(ZQJson::getObject(record, "organized_cards_data"));
    }
    // After resetGameData money_ is 0, so pushing it without a balance in the record would show
    // the player as having nothing.
    if (carriesMoney) updateSeatedPlayerMoney();
}

// Files each comparison under its part and opponent id, skipping keys that are not valid ids.
// Entries are added or overwritten but not removed; resetGameData empties them.
void ZQMauBinhPlayer::applyCompareData(const nlohmann::json& compare) {
    for (const char* part : kParts) {
        const nlohmann::json& opponents = ZQJson::getObject(compare, part);
        for (auto it = opponents.begin(); it != opponents.end(); ++it) {
            int32_t opponentId = 0;
            if (parsePlayerId(it.key(), opponentId)) compareData[part][opponentId] = it.value();
        }
    }
}

void ZQMauBinhPlayer::updateSeatedPlayerMoney() {
    // The player may no longer be in the room, in which case there is no balance to update.
    ZQPlayer* seated = ZQGameManager::getInstance()->getPlayerInCurrentRoom(playerId_);
    if (seated && game_) seated->setMoney(money_, game_->getCurrencyType());
}

void ZQMauBinhPlayer::setCardsWithJson(const nlohmann::json& cardStrings) { ZQCardGameSession::fillCards(cards_, cardStrings); }

void ZQMauBinhPlayer::setCardsDataWithJson(const nlohmann::json& cardsData) {
    for (const char* part : kParts) {
        engine::Vector<ZQCard*> cards;
        ZQCardGameSession::fillCards(cards, ZQJson::getArray(cardsData, part));
        // Replaces the part's previous cards instead of adding to them.
        cardsData_[part] = cards;
    }
}

void ZQMauBinhPlayer::resetGameData() {
    hasAlreadyPlayedSoundForResult_ = false;
    hasResult_ = false;
    winCollapseAll_ = false;
    isCollapse_ = false;
    hasGameData_ = false;
    hasFinishTurn_ = false;
    // An arrangement counts as valid until a result says otherwise.
    isValid_ = true;
    change_ = 0;
    money_ = 0;
    totalMultiplier_ = 0;
    turnTime_ = 0;
    result_ = engine::Value("");
    whiteWinType_ = engine::Value("");
    cardsData_.clear();
    cards_.clear();
    compareData.clear();
    removeFinishedLabel();
}

void ZQMauBinhPlayer::removeFinishedLabel() {
    if (finishedLbl_) finishedLbl_->removeFromParent();
}

void ZQMauBinhPlayer::updateView(ZQPlayerCardsView* seat) {
    // Detaching first covers both outcomes: the early return leaves no stale label behind, and
    // adding it again never gives it a second parent.
    removeFinishedLabel();
    if (!hasFinishTurn_ || hasResult_ || !seat || !seat->seatView) return;
    engine::log("still add done");
    seat->seatView->addAvatarTag(finishedLbl_);
}

void ZQMauBinhPlayer::displayResult(ZQPlayerCardsView*) { removeFinishedLabel(); }

void ZQMauBinhPlayer::cleanupViewAfterGame(ZQPlayerCardsView*) { removeFinishedLabel(); }
