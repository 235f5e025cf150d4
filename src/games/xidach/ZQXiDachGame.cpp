/*
 * Turns the server's session messages into the state of one Xì Dách round and sends the player's
 * actions back. A message enters at socketClientDidReceiveRequest and goes to applySessionPush;
 * updateSession then spreads the session over the records in players, and the notify methods pass
 * the news to the delegate. Records have to exist before turns, results and cards can be applied,
 * since each of those looks its player up by id. The turn is a plain pointer into players and has
 * to be cleared before its record goes.
 */
#include "games/xidach/ZQXiDachGame.h"

#include "games/common/ZQCardGameSession.h"
#include "games/xidach/ZQXiDachGameDelegate.h"
#include "model/ZQGameManager.h"
#include "model/ZQLog.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQSocketClient.h"
#include "table/ZQGameIdentity.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include "engine/scene/Creation.h"

#include <nlohmann/json.hpp>

namespace {

// The first position is included and count is not: positionsFrom(2, 5) gives 2, 3, 4. When first
// is not below count the list is empty.
std::vector<int> positionsFrom(int first, int count) {
    std::vector<int> positions;
    for (int position = first; position < count; ++position) positions.push_back(position);
    return positions;
}

}  // namespace

ZQXiDachGame* ZQXiDachGame::create() {
    auto* game = new ZQXiDachGame();
    return engine::autoreleasedIf(game, game->init());
}

bool ZQXiDachGame::init() {
    if (!ZQGame::init()) return false;
    applyGameIdentity(this, {"XÌ DÁCH", "Xì Dách", "XÌ DÁCH", "XÌ DÁCH", "xidach", "icon/game/xidach_icon.png", "", 30});
    secondsUntilGameEnd_ = 0;
    delegate_ = nullptr;
    // Comes last, so the socket client reports to a game that is already set up. The destructor
    // undoes it.
    ZQSocketClient::getInstance()->addObserver(this);
    return true;
}

ZQXiDachGame::~ZQXiDachGame() {
    // The socket client must not keep a pointer to a destroyed game.
    ZQSocketClient::forgetObserver(this);
}

// Null means the player has no record in this round; callers use that to recognise someone who is
// sitting out.
ZQXiDachPlayer* ZQXiDachGame::getPlayer(int32_t playerId) const {
    for (ZQXiDachPlayer* record : players) {
        if (record->getPlayerId() == playerId) return record;
    }
    return nullptr;
}

// Null both when nobody is signed in and when the signed-in player has no record in the round.
ZQXiDachPlayer* ZQXiDachGame::getSignedInRecord() const {
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    return me ? getPlayer(me->getIdObject()) : nullptr;
}

// --- Sessions ---

void ZQXiDachGame::updateSession(const nlohmann::json& session) {
    secondsUntilGameEnd_ = ZQJson::getNumber(session, "duration_utils_end_game");
    // Players go first because the steps below find their records by id. Each list is applied only
    // if the session holds it as an array, so a session without "cards" leaves the hands alone
    // instead of emptying them.
    if (ZQJson::isArrayMember(session, "players_data")) applyPlayersData(ZQJson::getArray(session, "players_data"));
    // Runs for every session, with or without a turn in it: a session that names nobody ends the
    // current turn.
    applyTurn(session);
    if (ZQJson::isArrayMember(session, "results")) applyResults(ZQJson::getArray(session, "results"));
    if (ZQJson::isArrayMember(session, "cards")) applyOwnCards(ZQJson::getArray(session, "cards"));
    if (ZQJson::isArrayMember(session, "owner_cards")) applyOwnerCards(session);
}

void ZQXiDachGame::applyPlayersData(const nlohmann::json& items) {
    ZQCardGameSession::applyPlayersData(players, items, this, [this](ZQXiDachPlayer* record) {
        // The turn pointer does not retain its record, so it is dropped when this callback is
        // given the record it points to.
        if (record == currentTurnPlayer_) currentTurnPlayer_ = nullptr;
    });
}

void ZQXiDachGame::applyTurn(const nlohmann::json& session) {
    currentTurnPlayer_ = nullptr;
    if (!ZQJson::has(session, "current_player_id_turn")) return;
    // An id without a record leaves nobody on turn, and the turn times stay untouched.
    currentTurnPlayer_ = getPlayer(ZQJson::getInt(session, "current_player_id_turn"));
    if (!currentTurnPlayer_) return;
    // A session without "turn_time" keeps the time the player already has.
    currentTurnPlayer_->setTurnTime(ZQJson::getNumber(session, "turn_time", currentTurnPlayer_->getTurnTime()));
    for (ZQXiDachPlayer* record : players) {
        // The table takes a turn time other than 0 as "on turn", so the others must be zeroed. If
        // A had 12 left and B is now named with 20, A ends at 0 and B at 20.
        if (record != currentTurnPlayer_) record->setTurnTime(0);
    }
}

void ZQXiDachGame::applyResults(const nlohmann::json& items) {
    for (const nlohmann::json& item : items) {
        ZQXiDachPlayer* record = ZQCardGameSession::recordOf<ZQXiDachPlayer>(this, item);
        // A result for someone without a record is passed over; the remaining items are still
        // applied.
        if (!record) continue;
        if (ZQJson::getString(item, "result") == "win" && !record->getHasAlreadyPlayedSoundForResult()) {
            record->setHasAlreadyPlayedSoundForResult(true);
        }
        record->updateWithResult(item);
    }
}

void ZQXiDachGame::applyOwnCards(const nlohmann::json& cardStrings) {
    ZQXiDachPlayer* me = getSignedInRecord();
    if (!me) return;
    // The new hand goes in before its size is read below. With 4 cards positions 2 and 3 are
    // turned up; with 2 cards the list is empty.
    me->setCards(ZQXiDachPlayer::cardsFromStrings(cardStrings));
    // The first two cards stay as the player left them: the player turns them up.
    me->setUpCards(positionsFrom(2, static_cast<int>(me->getCards()->size())));
}

void ZQXiDachGame::applyOwnerCards(const nlohmann::json& session) {
    ZQXiDachPlayer* owner = getPlayer(ZQJson::getInt(session, "owner_id"));
    if (!owner) return;
    engine::Vector<ZQCard*> cards = ZQXiDachPlayer::cardsFromStrings(ZQJson::getArray(session, "owner_cards"));
    owner->setCards(cards);
    // The banker's hand is shown whole: each card is set face up, and each position from 0 on is
    // listed as up, so 3 cards give 0, 1, 2.
    for (ZQCard* card : cards) card->setIsUp(true);
    owner->setUpCards(positionsFrom(0, static_cast<int>(cards.size())));
}

void ZQXiDachGame::resetGameData() {
    currentTurnPlayer_ = nullptr;
    secondsUntilGameEnd_ = 0;
    // The records are emptied but stay in players; cleanupWhenLeaveRoom is what removes them.
    for (ZQXiDachPlayer* record : players) record->resetGameData();
    ZQCardGameSession::writeRoomLog("=== kết thúc ván ===");
}

void ZQXiDachGame::cleanupWhenLeaveRoom() {
    // Resetting first clears the turn pointer before the records it could point to are released.
    resetGameData();
    players.clear();
}

// --- Requests ---
// Without a room there is no table to act at: nothing is sent.

void ZQXiDachGame::drawCard(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!room) return;
    // The request id is kept so that socketClientDidReceiveResponse can tell this game's failures
    // from those of other requests.
    drawCardRequestId_ = ZQSocketClient::getInstance()->xidachDrawCard(this, room, target, callback);
}

void ZQXiDachGame::endTurn(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!room) return;
    // The hand is turned up at once, before the request goes out and without waiting for its
    // answer. A player without a record still sends the request.
    if (ZQXiDachPlayer* me = getSignedInRecord()) {
        me->setUpCards(positionsFrom(0, static_cast<int>(me->getCards()->size())));
    }
    endTurnRequestId_ = ZQSocketClient::getInstance()->xidachEndTurn(this, room, target, callback);
}

void ZQXiDachGame::checkCards(ZQRoom* room, int32_t playerId, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!room) return;
    checkCardsRequestId_ = ZQSocketClient::getInstance()->xidachCheckCards(this, room, playerId, target, callback);
}

void ZQXiDachGame::upCards(const std::vector<int>& positions, ZQRoom*) {
    // Changes the local record only; with no record for the signed-in player nothing happens.
    if (ZQXiDachPlayer* me = getSignedInRecord()) me->setUpCards(positions);
}

// --- Server ---

void ZQXiDachGame::socketClientDidReceiveRequest(const nlohmann::json& message) {
    applySessionPush(ZQCardGameSession::sessionPushOf(this, message), ZQJson::getObject(message, "data"));
}

void ZQXiDachGame::notifyDidStart() {
    if (delegate_) delegate_->xiDachGameDidStart(this);
}

void ZQXiDachGame::notifyDidChange() {
    if (delegate_) delegate_->xiDachGameDidChange(this);
}

void ZQXiDachGame::notifyDidFinish() {
    if (delegate_) delegate_->xiDachGameDidFinish(this);
}

void ZQXiDachGame::prepareForSession(SessionPush push, const nlohmann::json&) {
    if (push == SessionPush::Finish) secondsUntilGameEnd_ = 0;
}

void ZQXiDachGame::socketClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json&, const nlohmann::json& error) {
    for (const engine::Value* kept : {&drawCardRequestId_, &endTurnRequestId_, &checkCardsRequestId_}) {
        // An id is null until its request has been sent, and a null one never matches. Only errors
        // are handled here; the callbacks given with the requests take care of the buttons.
        if (!kept->isNull() && requestId == *kept && !error.empty()) {
            ZQUtils::displayError(error);
            return;
        }
    }
}
