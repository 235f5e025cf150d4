/*
 * Keeps a client copy of a Tiến Lên round in step with the server's session messages.
 * updateSession applies a message in a fixed order: player records, skip marks, turn, owner of the
 * table cards, moves, cut types, own hand, log line and results. Later steps use what earlier ones
 * stored, such as the records looked up by id or the turn holder saved before the turn moves on.
 * Plays and skips go out through the socket client, and their request ids are kept so that an
 * error in the answer can be shown.
 */
#include "games/tienlen/ZQTienLenGame.h"

#include "cards/ZQCard.h"
#include "engine/base/Log.h"
#include "engine/scene/Creation.h"
#include "games/common/ZQCardGameSession.h"
#include "games/tienlen/ZQTienLenGameDelegate.h"
#include "games/tienlen/ZQTienLenLogic.h"
#include "games/tienlen/ZQTienLenPlayer.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQSocketClient.h"
#include "table/ZQGameIdentity.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

ZQCardList asCardList(const engine::Vector<ZQCard*>& cards) { return ZQCardList(cards.begin(), cards.end()); }

bool containsId(const nlohmann::json& ids, int32_t playerId) {
    return std::any_of(ids.begin(), ids.end(), [playerId](const nlohmann::json& id) {
        // An id of another JSON type is passed over, so the string "12" does not match player 12.
        // The comparison is made in 64 bits, so a larger id is not cut down to a matching one.
        return (id.is_number_integer() || id.is_number_unsigned()) && ZQJson::asInt64(id) == playerId;
    });
}

}  // namespace

ZQTienLenGame* ZQTienLenGame::create() {
    auto* game = new ZQTienLenGame();
    return engine::autoreleasedIf(game, game->init());
}

ZQTienLenGame* ZQTienLenGame::createSolo() {
    auto* game = new ZQTienLenGame();
    return engine::autoreleasedIf(game, game->initSolo());
}

bool ZQTienLenGame::init() {
    if (!ZQGame::init()) return false;
    applyGameIdentity(this, {"TIẾN LÊN MIỀN NAM", "Tiến Lên", "TLMN", "TLMN", "tienlen",
                             "icon/game/tienlen_icon.png", "", -1});
    slashType_ = engine::Value("");
    slashTargetType_ = engine::Value("");
    ZQSocketClient::getInstance()->addObserver(this);
    return true;
}

bool ZQTienLenGame::initSolo() {
    // The common set-up runs first, because it applies the standard identity, which would
    // otherwise replace the solo code and icon set below.
    if (!init()) return false;
    isSolo = true;
    setGameCode(engine::Value("tienlen_solo"));
    setIconImageFileName(engine::Value("icon/game/tlsolo_icon.png"));
    return true;
}

ZQTienLenGame::~ZQTienLenGame() {
    // Observation ends before the members go, so no socket message is delivered to a
    // half-destroyed game. The three links cleared next point at records held in players and are
    // not released here.
    ZQSocketClient::forgetObserver(this);
    currentPlayerTurn_ = nullptr;
    previousPlayerTurn_ = nullptr;
    ownerOfCardsOnTable = nullptr;
}

ZQTienLenPlayer* ZQTienLenGame::getPlayer(int32_t playerId) const {
    for (ZQTienLenPlayer* record : players) {
        if (record->getPlayerId() == playerId) return record;
    }
    // Callers count on null for an unknown id: it leaves the turn or the table cards without a
    // holder.
    return nullptr;
}

ZQTienLenPlayer* ZQTienLenGame::getCurrentPlayerRecord() const {
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    // Null has two causes: nobody is signed in, or the signed-in player has no record in this
    // round.
    return me ? getPlayer(me->getIdObject()) : nullptr;
}

// --- Session ---

void ZQTienLenGame::updateSession(const nlohmann::json& session) {
    if (ZQJson::isArrayMember(session, "players_data")) applyPlayersData(ZQJson::getArray(session, "players_data"));
    // A list of another type would mark every player as skipped: the marks held stay instead.
    if (ZQJson::isArrayMember(session, "player_ids_in_round")) {
        applyPlayerIdsInRound(ZQJson::getArray(session, "player_ids_in_round"));
    }
    applyCurrentPlayerTurn(session);
    // An owner id of another type names nobody: the owner held stays, and no move is written.
    int32_t ownerId = 0;
    const bool ownerGiven = ZQJson::has(session, "owner_id_of_cards_on_table");
    const bool ownerRead =
        ownerGiven && ZQCardGameSession::readPlayerId(session, ownerId, "owner_id_of_cards_on_table");
    if (!ownerGiven) {
        ownerOfCardsOnTable = nullptr;
    } else if (ownerRead) {
        // The look-up comes after applyPlayersData, so a player who first appears in this message
        // already has a record. An id without a record clears the owner.
        ownerOfCardsOnTable = getPlayer(ownerId);
    }
    applyMoves(session);
    // Both types are worked out from the piles applyMoves has just filled: the latest move tells
    // what cuts, the move before it tells what is being cut.
    slashType_ = engine::Value(ZQTienLenLogic::getSlashCardsType(asCardList(cardsOnTable)));
    slashTargetType_ = engine::Value(ZQTienLenLogic::getSlashCardsTargetType(asCardList(previousCardsOnTable)));
    if (ZQJson::isArrayMember(session, "cards")) applyHand(ZQJson::getArray(session, "cards"));
    // The log line needs the previous turn holder, the table cards and the cut type, so it is
    // written after all three are up to date.
    if (ownerRead) logMove(ownerId);
    if (ZQJson::has(session, "results")) applyResults(ZQJson::getArray(session, "results"));
}

void ZQTienLenGame::applyPlayersData(const nlohmann::json& items) {
    ZQCardGameSession::applyPlayersData(players, items, this, [this](ZQTienLenPlayer* record) { unlinkRecord(record); });
}

void ZQTienLenGame::unlinkRecord(const ZQTienLenPlayer* record) {
    const int32_t playerId = record->getPlayerId();
    // The turn links are matched by player id, so they are cleared even if they point at another
    // object for the same player. The owner link is matched by pointer.
    if (currentPlayerTurn_ && currentPlayerTurn_->getPlayerId() == playerId) currentPlayerTurn_ = nullptr;
    if (previousPlayerTurn_ && previousPlayerTurn_->getPlayerId() == playerId) previousPlayerTurn_ = nullptr;
    // The owner link is set again by every update, but must not point at a freed record meanwhile.
    if (ownerOfCardsOnTable == record) ownerOfCardsOnTable = nullptr;
}

void ZQTienLenGame::applyPlayerIdsInRound(const nlohmann::json& ids) {
    // Skipping is read from absence: with players 3, 5 and 7 and the ids 3 and 7, only player 5 is
    // marked. An empty list marks all of them.
    for (ZQTienLenPlayer* record : players) record->setHasSkipThisTurn(!containsId(ids, record->getPlayerId()));
}

void ZQTienLenGame::applyCurrentPlayerTurn(const nlohmann::json& session) {
    if (!ZQJson::has(session, "current_player_id_turn")) {
        if (currentPlayerTurn_) engine::log("set previous p[layer turn");
        // With no turn id nobody is to move, but the last holder is still kept as the previous
        // one, since logMove compares that player with the owner of the table cards.
        previousPlayerTurn_ = currentPlayerTurn_;
        currentPlayerTurn_ = nullptr;
        return;
    }
    // The shift happens on each message, changed turn or not. If player 5 holds the turn in two
    // messages running, both links name player 5 after the second.
    previousPlayerTurn_ = currentPlayerTurn_;
    currentPlayerTurn_ = getPlayer(ZQJson::getInt(session, "current_player_id_turn"));
    if (!currentPlayerTurn_) return;
    for (ZQTienLenPlayer* record : players) {
        // Giving the others 0 leaves at most one record with a running time, which the table reads
        // as having the turn.
        record->setTurnTime(record == currentPlayerTurn_ ? ZQJson::getNumber(session, "turn_time") : 0);
    }
}

void ZQTienLenGame::applyMoves(const nlohmann::json& session) {
    if (!ZQJson::has(session, "all_moves_of_current_turn")) {
        // A missing list counts as no moves, so the flag is raised only if some moves were held
        // before.
        movesChanged = numberOfMoves_ != 0;
        numberOfMoves_ = 0;
        cardsOnTable.clear();
        previousCardsOnTable.clear();
        return;
    }
    const nlohmann::json& moves = ZQJson::getArray(session, "all_moves_of_current_turn");
    const int count = static_cast<int>(moves.size());
    // Only the counts are compared: going from 2 moves to 3 raises the flag, and a repeated
    // message with 3 lowers it. The table uses the flag to start its cut effect.
    movesChanged = count != numberOfMoves_;
    numberOfMoves_ = count;
    // Leaving here keeps the index count - 1 below from going negative.
    if (count == 0) {
        cardsOnTable.clear();
        previousCardsOnTable.clear();
        return;
    }
    // Moves are listed oldest first. Of 3 moves, index 2 fills the current pile and index 1 the
    // previous one.
    ZQCardGameSession::fillCards(cardsOnTable, moves[static_cast<size_t>(count - 1)]);
    if (count == 1) {
        previousCardsOnTable.clear();
    } else {
        ZQCardGameSession::fillCards(previousCardsOnTable, moves[static_cast<size_t>(count - 2)]);
    }
}

void ZQTienLenGame::applyHand(const nlohmann::json& cards) {
    if (ZQTienLenPlayer* me = getCurrentPlayerRecord()) ZQCardGameSession::fillCards(*me->getCards(), cards);
}

void ZQTienLenGame::logMove(int32_t ownerId) {
    ZQGameManager* manager = ZQGameManager::getInstance();
    // The turn has left a player who does not own the table cards, so that player skipped. If
    // player 5 had the turn and the cards still belong to player 3, the line says 5 passed, and no
    // play is logged.
    if (previousPlayerTurn_ && previousPlayerTurn_->getPlayerId() != ownerId) {
        if (ZQPlayer* skipper = manager->getPlayerInCurrentRoom(previousPlayerTurn_->getPlayerId())) {
            ZQCardGameSession::writeRoomLog(skipper->getUsername().asString() + " bỏ lượt");
        }
        return;
    }
    ZQPlayer* owner = manager->getPlayerInCurrentRoom(ownerId);
    if (!owner) return;
    const std::string name = owner->getUsername().asString();
    const std::string played = ZQUtils::cardsStringTranslated(cardsOnTable);
    if (!slashType_.asString().empty()) {
        ZQCardGameSession::writeRoomLog(name + " chặt " + ZQUtils::cardsStringTranslated(previousCardsOnTable) +
                                        " bằng " + slashTypeTranslated(slashType_) + ": " + played);
    } else {
        ZQCardGameSession::writeRoomLog(name + " đánh: " + played);
    }
}

void ZQTienLenGame::applyResults(const nlohmann::json& results) {
    const int numberOfPlayers = static_cast<int>(players.size());
    for (const nlohmann::json& item : results) {
        ZQTienLenPlayer* record = ZQCardGameSession::recordOf<ZQTienLenPlayer>(this, item);
        if (!record) continue;
        // A missing rank reads as -1, which isWinFromRank does not count as a win.
        if (ZQJson::has(item, "result") && !record->getHasAlreadyPlayedSoundForResult() &&
            isWinFromRank(ZQJson::getInt(item, "rank", -1), numberOfPlayers)) {
            record->setHasAlreadyPlayedSoundForResult(true);
        }
        record->updateWithResult(item);
    }
}

void ZQTienLenGame::resetGameData() {
    // The records stay in players and only their round data is cleared, so pointers to them held
    // elsewhere remain valid.
    for (ZQTienLenPlayer* record : players) record->resetGameData();
    cardsOnTable.clear();
    previousCardsOnTable.clear();
    slashType_ = engine::Value("");
    slashTargetType_ = engine::Value("");
    currentPlayerTurn_ = nullptr;
    previousPlayerTurn_ = nullptr;
    ownerOfCardsOnTable = nullptr;
    ZQCardGameSession::writeRoomLog("=== kết thúc ván ===");
}

// --- Moves ---

void ZQTienLenGame::playCards(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    ZQTienLenPlayer* me = getCurrentPlayerRecord();
    if (!me || !room) return;
    // No rule check is made on the selection here; a refusal comes back as an error in
    // socketClientDidReceiveResponse.
    engine::Vector<ZQCard*> selected = *me->getSelectedCards();
    playCardsRequestId_ = ZQSocketClient::getInstance()->tienlenPlayCards(this, room, selected, target, callback);
}

void ZQTienLenGame::skipTurn(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!room) return;
    skipTurnRequestId_ = ZQSocketClient::getInstance()->tienlenSkipTurn(this, room, target, callback);
}

void ZQTienLenGame::setSelectCardsForCurrentPlayer(const engine::Vector<ZQCard*>& cards) {
    if (ZQTienLenPlayer* me = getCurrentPlayerRecord()) me->setSelectedCards(cards);
}

void ZQTienLenGame::setSecondsLeftInTurnForCurrentPlayerTurn(double seconds) {
    if (currentPlayerTurn_) currentPlayerTurn_->setTurnTime(seconds);
}

std::string ZQTienLenGame::slashTypeTranslated(const engine::Value& slashType) {
    // A value that is not a string is treated as empty and so translates to an empty text.
    const std::string type = slashType.getType() == engine::Value::Type::STRING ? slashType.asString() : "";
    if (type == "slash_type:quadruple") return "Tứ Quý";
    if (type == "slash_type:3_pairs_streak") return "Ba Đôi Thông";
    if (type == "slash_type:4_pairs_streak") return "Bốn Đôi Thông";
    return "";
}

bool ZQTienLenGame::isWinFromRank(int rank, int numberOfPlayers) {
    if (rank == -1) return false;
    // The last place loses, so of two players rank 1 loses. Rank 0 is exempt, which lets a lone
    // player win, being first and last at once.
    if (rank == numberOfPlayers - 1 && rank != 0) return false;
    // Of four players ranks 0 and 1 win; of three only rank 0 does.
    if (numberOfPlayers >= 4) return rank <= 1;
    return rank == 0;
}

// --- Server ---

void ZQTienLenGame::socketClientDidReceiveRequest(const nlohmann::json& message) {
    applySessionPush(ZQCardGameSession::sessionPushOf(this, message), ZQJson::getObject(message, "data"));
}

void ZQTienLenGame::notifyDidStart() {
    if (delegate_) delegate_->tienLenGameDidStart(this);
}

void ZQTienLenGame::notifyDidChange() {
    if (delegate_) delegate_->tienLenGameDidChange(this);
}

void ZQTienLenGame::notifyDidFinish() {
    if (delegate_) delegate_->tienLenGameDidFinish(this);
}

void ZQTienLenGame::prepareForSession(SessionPush push, const nlohmann::json&) {
    // A start is the only push that clears the round here; the others leave the cards and results
    // in place for the table to show.
    if (push == SessionPush::Start) resetGameData();
}

void ZQTienLenGame::socketClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json&, const nlohmann::json& error) {
    // An id is null until its first request is sent. The null checks keep an answer with a null id
    // from matching a request that was never made.
    const bool ours = (!playCardsRequestId_.isNull() && requestId == playCardsRequestId_) ||
                      (!skipTurnRequestId_.isNull() && requestId == skipTurnRequestId_);
    if (ours && !error.empty()) ZQUtils::displayError(error);
}
