/*
 * Keeps the client's copy of a Ba Cây or Bài Cào table and sends the player's actions to the
 * server. Socket pushes enter through socketClientDidReceiveRequest, updateSession copies their
 * data into the public fields and lists, and the notify methods tell the delegate. Actions go the
 * other way through the socket client and do not touch the table data here; that changes when the
 * server's session data is applied. Both variants share all of this code and differ in the
 * identity given at creation.
 */
#include "games/bacay/ZQBaCayGame.h"

#include "games/bacay/ZQBaCayGameDelegate.h"
#include "games/bacay/ZQBaCayHitEdgePair.h"
#include "games/bacay/ZQBaCayPlayer.h"
#include "games/common/ZQCardGameSession.h"
#include "model/ZQGameManager.h"
#include "model/ZQLog.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQSocketClient.h"
#include "table/ZQGameIdentity.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include "engine/base/Log.h"
#include "engine/scene/Creation.h"

#include <nlohmann/json.hpp>

#include <cinttypes>

ZQBaCayGame* ZQBaCayGame::create() {
    auto* game = new ZQBaCayGame();
    return engine::autoreleasedIf(game, game->init());
}

// Same class as create(), set up by a different initialiser; a new game made either way is already
// observing the socket.
ZQBaCayGame* ZQBaCayGame::createBaiCao() {
    auto* game = new ZQBaCayGame();
    return engine::autoreleasedIf(game, game->initBaiCao());
}

bool ZQBaCayGame::init() {
    if (!ZQGame::init()) return false;
    applyGameIdentity(this, {"CÀO BA CÂY", "Cào Ba Cây", "BA CÂY", "BA CÂY (10x2)", "bacay",
                             "icon/game/bacay_icon.png", "icon/bg_3cay.png", 5});
    return setUp();
}

bool ZQBaCayGame::initBaiCao() {
    // Calls the base initialiser rather than ZQBaCayGame::init(), so the identity is applied once
    // and setUp() adds the observer once.
    if (!ZQGame::init()) return false;
    // The code "baicao" is what getIsBaiCao() compares with, so changing it here alone would turn
    // the variant off.
    applyGameIdentity(this, {"BÀI CÀO", "Bài cào", "BÀI CÀO", "BÀI CÀO (9,3tây x2)", "baicao",
                             "icon/game/baicao_icon.png", "icon/bg_3cay.png", 5});
    return setUp();
}

bool ZQBaCayGame::setUp() {
    secondsUntilGameEnd_ = 5.0;
    delegate_ = nullptr;
    ZQSocketClient::getInstance()->addObserver(this);
    return true;
}

ZQBaCayGame::~ZQBaCayGame() {
    // Undoes the registration made in setUp(), so that the socket client does not call a destroyed
    // game.
    ZQSocketClient::forgetObserver(this);
}

// Null when the id has no record. The record belongs to the players list, so retain it to keep it
// beyond a change of that list.
ZQBaCayPlayer* ZQBaCayGame::getPlayer(int32_t playerId) const {
    for (ZQBaCayPlayer* record : players) {
        if (record->getPlayerId() == playerId) return record;
    }
    return nullptr;
}

// A side bet belongs to the signed-in player only when he is one of its two ends: a pair between
// two other players is theirs.
ZQBaCayHitEdgePair* ZQBaCayGame::findPair(int32_t fromPlayerId, int32_t toPlayerId) const {
    for (ZQBaCayHitEdgePair* pair : hitEdgePairs) {
        // Direction counts: a bet from player 7 to player 9 is not found when searching from 9 to
        // 7.
        if (pair->getFromPlayerId() == fromPlayerId && pair->getToPlayerId() == toPlayerId) return pair;
    }
    return nullptr;
}

ZQBaCayHitEdgePair* ZQBaCayGame::getHitEdgeFromCurrentPlayer(int32_t playerId) const {
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    // With nobody signed in there is no own side bet, so the answer is null.
    return me ? findPair(me->getIdObject(), playerId) : nullptr;
}

ZQBaCayHitEdgePair* ZQBaCayGame::getHitEdgeToCurrentPlayer(int32_t playerId) const {
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    return me ? findPair(playerId, me->getIdObject()) : nullptr;
}

// --- Game data and sessions ---

void ZQBaCayGame::updateDataSpecificForGame(const nlohmann::json& game) {
    // Each field passes its present value as the fallback, so a message that carries only some of
    // the times leaves the others as they were.
    startPhaseTime = ZQJson::getNumber(game, "start_phase_time", startPhaseTime);
    betPhaseTime = ZQJson::getNumber(game, "bet_phase_time", betPhaseTime);
    miscPhaseTime = ZQJson::getNumber(game, "misc_phase_time", miscPhaseTime);
    drawPhaseTime = ZQJson::getNumber(game, "draw_phase_time", drawPhaseTime);
    resultPhaseTime = ZQJson::getNumber(game, "result_phase_time", resultPhaseTime);
    ownerSellPhaseTime = ZQJson::getNumber(game, "owner_sell_phase_time", ownerSellPhaseTime);
    ownerBuyPhaseTime = ZQJson::getNumber(game, "owner_buy_phase_time", ownerBuyPhaseTime);
}

void ZQBaCayGame::updateSession(const nlohmann::json& session) {
    phase = ZQJson::getString(session, "phase", phase);
    secondsUntilNextPhase = ZQJson::getNumber(session, "seconds_until_next_phase", secondsUntilNextPhase);
    // Player records are brought up to date before the results, which are written into them. A
    // missing array leaves the old list alone, whereas an empty "pairs" array removes every side
    // bet.
    if (ZQJson::isArrayMember(session, "players_data")) applyPlayersData(ZQJson::getArray(session, "players_data"));
    if (ZQJson::isArrayMember(session, "pairs")) applyPairs(ZQJson::getArray(session, "pairs"));
    logPairs();
    chickenPot = ZQJson::getInt64(session, "gc", chickenPot);
    if (ZQJson::isArrayMember(session, "results")) applyResults(ZQJson::getArray(session, "results"));
}

void ZQBaCayGame::applyPlayersData(const nlohmann::json& items) {
    ZQCardGameSession::applyPlayersData(players, items, this);
}

void ZQBaCayGame::applyPairs(const nlohmann::json& items) {
    // The message holds the full set of side bets, so the list is rebuilt rather than merged. Pair
    // pointers taken earlier are no longer kept alive by this list.
    hitEdgePairs.clear();
    for (const nlohmann::json& item : items) {
        ZQBaCayHitEdgePair* pair = ZQBaCayHitEdgePair::create();
        pair->updateData(item);
        hitEdgePairs.pushBack(pair);
    }
}

void ZQBaCayGame::logPairs() const {
    for (ZQBaCayHitEdgePair* pair : hitEdgePairs) {
        const engine::Value& name = ZQPlayerManager::getInstance()->getPlayer(pair->getFromPlayerId())->getUsername();
        // The username is read as text only if it is a string; otherwise an empty name is logged.
        // PRId64 gives the right format for the 64-bit bet on every platform.
        engine::log("pair %s %d %" PRId64 " %d", name.getType() == engine::Value::Type::STRING ? name.asString().c_str() : "",
                    pair->getToPlayerId(), pair->getBet(), pair->getAccepted() ? 1 : 0);
    }
}

void ZQBaCayGame::applyResults(const nlohmann::json& items) {
    for (const nlohmann::json& item : items) {
        ZQBaCayPlayer* record = ZQCardGameSession::recordOf<ZQBaCayPlayer>(this, item);
        // A result for which no record is obtained is skipped, and the rest are still applied.
        if (record) record->updateWithResult(item);
    }
}

// Clears the round but keeps the player records, which only lose their round data;
// cleanupWhenLeaveRoom also drops the records.
void ZQBaCayGame::resetGameData() {
    hitEdgePairs.clear();
    chickenPot = 0;
    secondsUntilGameEnd_ = 0;
    for (ZQBaCayPlayer* record : players) record->resetGameData();
    ZQCardGameSession::writeRoomLog("=== kết thúc ván ===");
}

void ZQBaCayGame::cleanupWhenLeaveRoom() {
    // Runs before the list is emptied, so that records still retained elsewhere are reset too.
    // Leaving a room therefore also writes the end-of-round line to the room log.
    resetGameData();
    players.clear();
}

// --- Requests ---
// Without a room there is no table to act at: nothing is sent.

void ZQBaCayGame::upCards(const std::vector<int32_t>& indexes, ZQRoom* room, engine::Ref* target,
                          const ZQRequestCallback& callback) {
    if (!room) return;
    // Remembered so that socketClientDidReceiveResponse can recognise the answer. A second call
    // overwrites the id, so just the latest request is matched. The other actions keep no id and
    // leave their answer to the callback.
    upCardsRequestId_ = ZQSocketClient::getInstance()->bacayUpCards(this, room, indexes, target, callback);
}

void ZQBaCayGame::bet(int64_t amount, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!room) return;
    ZQSocketClient::getInstance()->bacayBet(this, room, amount, target, callback);
}

void ZQBaCayGame::hitEdge(int32_t toPlayerId, int64_t amount, ZQRoom* room, engine::Ref* target,
                          const ZQRequestCallback& callback) {
    if (!room) return;
    ZQSocketClient::getInstance()->bacayHitEdge(this, room, toPlayerId, amount, target, callback);
}

void ZQBaCayGame::giveChicken(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!room) return;
    ZQSocketClient::getInstance()->bacayGiveChicken(this, room, target, callback);
}

void ZQBaCayGame::cohit(int32_t toPlayerId, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!room) return;
    ZQSocketClient::getInstance()->bacayCoHit(this, room, toPlayerId, target, callback);
}

void ZQBaCayGame::sellOwner(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!room) return;
    ZQSocketClient::getInstance()->bacaySellOwner(this, room, target, callback);
}

void ZQBaCayGame::declineSellOwner(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!room) return;
    ZQSocketClient::getInstance()->bacayDeclineSellOwner(this, room, target, callback);
}

void ZQBaCayGame::buyOwner(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!room) return;
    ZQSocketClient::getInstance()->bacayBuyOwner(this, room, target, callback);
}

// --- Server ---

void ZQBaCayGame::socketClientDidReceiveRequest(const nlohmann::json& message) {
    // Splits the message into the kind of push and its "data" object; prepareForSession uses both
    // to decide what to clear.
    applySessionPush(ZQCardGameSession::sessionPushOf(this, message), ZQJson::getObject(message, "data"));
}

void ZQBaCayGame::notifyDidStart() {
    // The delegate is null while no table shows the game; the data is still kept up to date then.
    if (delegate_) delegate_->baCayGameDidStart(this);
}

void ZQBaCayGame::notifyDidChange() {
    if (delegate_) delegate_->baCayGameDidChange(this);
}

void ZQBaCayGame::notifyDidFinish() {
    if (delegate_) delegate_->baCayGameDidFinish(this);
}

void ZQBaCayGame::prepareForSession(SessionPush push, const nlohmann::json& data) {
    // A change that names "start_phase" opens a new round, so the old side bets, chicken pot and
    // hands are cleared. The phase is read from the incoming data because the member may still
    // hold the previous one.
    if (push == SessionPush::Change && ZQJson::getString(data, "phase") == "start_phase") resetGameData();
    if (push == SessionPush::Finish) secondsUntilGameEnd_ = 0;
}

void ZQBaCayGame::socketClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json&, const nlohmann::json& error) {
    // The null check keeps a response without an id from matching before upCards was ever sent.
    // For JSON, empty() is true for null, {} and [], so these count as success and show nothing.
    if (!upCardsRequestId_.isNull() && requestId == upCardsRequestId_ && !error.empty()) ZQUtils::displayError(error);
}
