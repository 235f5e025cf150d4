/*
 * Keeps the client's picture of a Xì Tố table in step with the server and sends the player's
 * actions. From init until destruction the game observes the socket client. Session data is merged
 * by updateSession, which brings the player records up to date before the flags, the turn and the
 * results that are matched to them by id. Each action stores the id of its request, so that an
 * error in a response is shown only when it answers one of this game's own requests. The delegate
 * is told when a round starts, changes or finishes.
 */
#include "games/xito/ZQBaiXiToGame.h"

#include "games/common/ZQCardGameSession.h"
#include "games/xito/ZQBaiXiToGameDelegate.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQRoom.h"
#include "net/ZQSocketClient.h"
#include "table/ZQGameIdentity.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include "engine/base/Log.h"
#include "engine/scene/Creation.h"

#include <nlohmann/json.hpp>

namespace {

bool listsId(const nlohmann::json& ids, int32_t playerId) {
    for (const nlohmann::json& id : ids) {
        // Entries that are not integers are passed over, so an id sent as text does not match.
        if (id.is_number_integer() && ZQJson::asInt(id) == playerId) return true;
    }
    return false;
}

}  // namespace

ZQBaiXiToGame* ZQBaiXiToGame::create() {
    auto* game = new ZQBaiXiToGame();
    return engine::autoreleasedIf(game, game->init());
}

bool ZQBaiXiToGame::init() {
    if (!ZQGame::init()) return false;
    applyGameIdentity(this, {"XÌ TỐ", "Xì Tố", "XÌ TỐ", "XÌ TỐ 7 CÂY", "baixito", "baixito/xi_to_icon.png", "", 10});
    secondsUntilGameEnd_ = 0;
    // The same value updateSession stores when a session names no turn counter.
    turnCounter = -1;
    isCanSkipTurn = true;
    // Paired with forgetObserver in the destructor.
    ZQSocketClient::getInstance()->addObserver(this);
    return true;
}

ZQBaiXiToGame::~ZQBaiXiToGame() {
    ZQSocketClient::forgetObserver(this);
}

// Gives null when no record has this id; applyTurn relies on that for a turn that belongs to an
// unknown player.
ZQBaiXiToPlayer* ZQBaiXiToGame::getPlayer(int32_t playerId) const {
    for (ZQBaiXiToPlayer* record : players) {
        if (record->getPlayerId() == playerId) return record;
    }
    return nullptr;
}

// --- Game data and sessions ---

void ZQBaiXiToGame::updateDataSpecificForGame(const nlohmann::json& game) {
    // Each time falls back to its current value, so game data that names only some of them leaves
    // the others unchanged.
    startPhaseTime = ZQJson::getNumber(game, "start_phase_time", startPhaseTime);
    selectCardUpTime = ZQJson::getNumber(game, "select_card_up_time", selectCardUpTime);
    resultPhaseTime = ZQJson::getNumber(game, "result_phase_time", resultPhaseTime);
}

void ZQBaiXiToGame::updateSession(const nlohmann::json& session) {
    engine::log("XITO SESSION...");
    ZQUtils::printJson(session);
    phase = ZQJson::getString(session, "phase", phase);
    secondsUntilNextPhase = ZQJson::getNumber(session, "seconds_until_next_phase", secondsUntilNextPhase);
    // Must come before the flags, the turn and the results, which look for their players among
    // these records. A session without the list keeps the present records.
    if (ZQJson::isArrayMember(session, "players_data")) applyPlayersData(ZQJson::getArray(session, "players_data"));
    applyTurnFlags(session);
    // Unlike the phase, the total does not carry over: a session without "total_bets" leaves 0 and
    // no text.
    totalBetsText.clear();
    totalBets = 0;
    if (ZQJson::has(session, "total_bets")) {
        totalBets = ZQJson::getInt64(session, "total_bets");
        totalBetsText = "TỔNG CƯỢC: " + ZQUtils::formatWithComma(totalBets);
    }
    bigBets = ZQJson::getInt64(session, "big_bets");
    applyTurn(session);
    // The counter and the skip flag also return to their defaults, -1 and true, when the session
    // leaves them out.
    turnCounter = ZQJson::getInt(session, "turn_counter", -1);
    isCanSkipTurn = ZQJson::getFlag(session, "is_can_skip_turn", true);
    if (ZQJson::isArrayMember(session, "results")) applyResults(ZQJson::getArray(session, "results"));
}

void ZQBaiXiToGame::applyPlayersData(const nlohmann::json& items) {
    // The turn pointers must not outlast a record that leaves the list: applyTurn reads
    // currentTurnPlayer_ soon afterwards to make it the previous player.
    const auto willRemove = [this](ZQBaiXiToPlayer* record) {
        const int32_t playerId = record->getPlayerId();
        if (currentTurnPlayer_ && currentTurnPlayer_->getPlayerId() == playerId) currentTurnPlayer_ = nullptr;
        if (previousTurnPlayer_ && previousTurnPlayer_->getPlayerId() == playerId) previousTurnPlayer_ = nullptr;
    };
    ZQCardGameSession::applyPlayersData(players, items, this, willRemove, ZQCardGameSession::SeatMoney::BalanceOnly);
}

void ZQBaiXiToGame::applyTurnFlags(const nlohmann::json& session) {
    const nlohmann::json& skipIds = ZQJson::getArray(session, "skip_ids");
    const nlohmann::json& giveUpIds = ZQJson::getArray(session, "give_up_ids");
    const nlohmann::json& followIds = ZQJson::getArray(session, "follow_ids");
    const nlohmann::json& betIds = ZQJson::getArray(session, "bet_ids");
    // All four flags are written anew for every record, so a player missing from a list loses that
    // flag; nothing adds up across sessions.
    for (ZQBaiXiToPlayer* record : players) {
        const int32_t playerId = record->getPlayerId();
        record->setHasSkipThisTurn(listsId(skipIds, playerId));
        record->setHasGiveUpThisTurn(listsId(giveUpIds, playerId));
        record->setHasFollowThisTurn(listsId(followIds, playerId));
        record->setHasBetThisTurn(listsId(betIds, playerId));
    }
}

void ZQBaiXiToGame::applyTurn(const nlohmann::json& session) {
    // The old turn has to be saved before it is cleared. If player 7 had the turn and the session
    // names 9, 7 becomes previous and 9 current. A second session naming 9 makes 9 both.
    previousTurnPlayer_ = currentTurnPlayer_;
    currentTurnPlayer_ = nullptr;
    if (!ZQJson::has(session, "current_player_id_turn")) return;
    currentTurnPlayer_ = getPlayer(ZQJson::getInt(session, "current_player_id_turn"));
    // With an id that no record has, nobody holds the turn and the turn times stay as they were.
    if (!currentTurnPlayer_) return;
    currentTurnPlayer_->setTurnTime(ZQJson::getNumber(session, "turn_time", currentTurnPlayer_->getTurnTime()));
    // Only the player on turn keeps a running time; a leftover time on another record would
    // suggest two turns at once.
    for (ZQBaiXiToPlayer* record : players) {
        if (record->getPlayerId() != currentTurnPlayer_->getPlayerId()) record->setTurnTime(0);
    }
}

void ZQBaiXiToGame::applyResults(const nlohmann::json& items) {
    for (const nlohmann::json& item : items) {
        ZQBaiXiToPlayer* record = ZQCardGameSession::recordOf<ZQBaiXiToPlayer>(this, item);
        // A result for which no record is found is skipped, and the remaining ones are still
        // applied.
        if (record) record->updateWithResult(item);
    }
}

// The records stay in the list with their round data cleared. The phase, the bets and the turn
// counter are not touched here; updateSession sets them.
void ZQBaiXiToGame::resetGameData() {
    secondsUntilGameEnd_ = 0;
    for (ZQBaiXiToPlayer* record : players) record->resetGameData();
    currentTurnPlayer_ = nullptr;
    previousTurnPlayer_ = nullptr;
}

void ZQBaiXiToGame::cleanupWhenLeaveRoom() {
    // Resetting comes first because it walks the records and drops the turn pointers before the
    // list is emptied.
    resetGameData();
    players.clear();
}

// --- Requests ---
// Without a room there is no table to act at: nothing is sent.

void ZQBaiXiToGame::opencard(int32_t cardIndex, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!room) return;
    // The stored id lets isOwnRequest recognise the response. One id is kept for each kind of
    // action, so a newer request of the same kind replaces the older id.
    openCardRequestId_ = ZQSocketClient::getInstance()->baixitoOpenCard(this, room, cardIndex, target, callback);
}

void ZQBaiXiToGame::skipTurn(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!room) return;
    skipTurnRequestId_ = ZQSocketClient::getInstance()->baixitoSkipTurn(this, room, target, callback);
}

void ZQBaiXiToGame::outTurn(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!room) return;
    outTurnRequestId_ = ZQSocketClient::getInstance()->baixitoOutTurn(this, room, target, callback);
}

void ZQBaiXiToGame::betTurn(const std::string& betType, ZQRoom* room, engine::Ref* target,
                            const ZQRequestCallback& callback) {
    if (!room) return;
    betTurnRequestId_ = ZQSocketClient::getInstance()->baixitoBetTurn(this, room, betType, target, callback);
}

// --- Server ---

void ZQBaiXiToGame::socketClientDidReceiveRequest(const nlohmann::json& message) {
    // The kind of push is worked out from the whole message, but only its "data" object is applied
    // as the session.
    applySessionPush(ZQCardGameSession::sessionPushOf(this, message), ZQJson::getObject(message, "data"));
}

void ZQBaiXiToGame::notifyDidStart() {
    // The delegate is optional; without one the game's data is still updated and only the notice
    // is dropped.
    if (delegate_) delegate_->baiXiToGameDidStart(this);
}

void ZQBaiXiToGame::notifyDidChange() {
    if (delegate_) delegate_->baiXiToGameDidChange(this);
}

void ZQBaiXiToGame::notifyDidFinish() {
    if (delegate_) delegate_->baiXiToGameDidFinish(this);
}

void ZQBaiXiToGame::prepareForSession(SessionPush push, const nlohmann::json& data) {
    // A change push in "start_phase" opens a new round, so the last round's hands and turn are
    // cleared. The phase is read from the incoming data because the phase member changes only in
    // updateSession.
    if (push == SessionPush::Change && ZQJson::getString(data, "phase") == "start_phase") resetGameData();
}

bool ZQBaiXiToGame::isOwnRequest(const engine::Value& requestId) const {
    for (const engine::Value* kept : {&openCardRequestId_, &skipTurnRequestId_, &outTurnRequestId_, &betTurnRequestId_}) {
        // An action not yet sent has a null id; skipping it keeps a response with a null id from
        // counting as this game's own.
        if (!kept->isNull() && requestId == *kept) return true;
    }
    return false;
}

void ZQBaiXiToGame::socketClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json&, const nlohmann::json& error) {
    // Only failures are handled here. A response without an error changes nothing in the game,
    // whose state comes from the session data.
    if (isOwnRequest(requestId) && !error.empty()) ZQUtils::displayError(error);
}
