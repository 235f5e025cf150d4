/*
 * Keeps the player records in step with the session data from the server and sends the signed-in
 * player's arrangement requests. A push comes in through socketClientDidReceiveRequest and is
 * handed to applySessionPush; updateSession writes the session's fields into the records in
 * players, and the notify methods pass events on to the delegate. Replies to the two requests are
 * recognised by their stored ids and serve only to show errors.
 */
#include "games/maubinh/ZQMauBinhGame.h"

#include "engine/base/Log.h"
#include "engine/scene/Creation.h"
#include "games/common/ZQCardGameSession.h"
#include "games/maubinh/ZQMauBinhGameDelegate.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQSocketClient.h"
#include "table/ZQGameIdentity.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include <nlohmann/json.hpp>



ZQMauBinhGame* ZQMauBinhGame::create() {
    auto* game = new ZQMauBinhGame();
    return engine::autoreleasedIf(game, game->init());
}

bool ZQMauBinhGame::init() {
    if (!ZQGame::init()) return false;
    setHasResult(false);
    applyGameIdentity(this, {"MẬU BINH", "MẬU BINH", "MẬU BINH", "MẬU BINH", "maubinh", "icon/game/maubinh_icon.png", "", 30});
    // Registration comes last, so a game whose base init failed is not added as an observer. The
    // destructor takes the registration back, so that the client does not call a destroyed game.
    ZQSocketClient::getInstance()->addObserver(this);
    return true;
}

ZQMauBinhGame::~ZQMauBinhGame() { ZQSocketClient::forgetObserver(this); }

ZQMauBinhPlayer* ZQMauBinhGame::getPlayer(int32_t playerId) const {
    for (ZQMauBinhPlayer* record : players) {
        if (record->getPlayerId() == playerId) return record;
    }
    return nullptr;
}

ZQMauBinhPlayer* ZQMauBinhGame::getCurrentPlayerRecord() const {
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    return me ? getPlayer(me->getIdObject()) : nullptr;
}

// --- Session ---

void ZQMauBinhGame::updateSession(const nlohmann::json& session) {
    // Players come first: the two steps below look records up, so a player new in this session
    // needs one by then. A missing key leaves the earlier data in place.
    if (ZQJson::isArrayMember(session, "players_data")) applyPlayersData(ZQJson::getArray(session, "players_data"));
    applyCurrentPlayerData(session);
    if (ZQJson::has(session, "results")) applyResults(ZQJson::getArray(session, "results"));
}

void ZQMauBinhGame::applyPlayersData(const nlohmann::json& items) {
    ZQCardGameSession::applyPlayersData(players, items, this);
}

void ZQMauBinhGame::applyCurrentPlayerData(const nlohmann::json& session) {
    ZQMauBinhPlayer* me = getCurrentPlayerRecord();
    // Without a record for the signed-in player there is nowhere to keep the hand, so these fields
    // are skipped.
    if (!me) return;
    if (ZQJson::isArrayMember(session, "cards")) me->setCardsWithJson(ZQJson::getArray(session, "cards"));
    if (ZQJson::has(session, "white_win_type")) {
        me->setWhiteWinType(engine::Value(ZQJson::getString(session, "white_win_type")));
    }
    if (ZQJson::isObjectMember(session, "cards_data")) {
        me->setCardsDataWithJson(ZQJson::getObject(session, "cards_data"));
        engine::log("set cards data for player %ld %d", static_cast<long>(me->getPlayerId()),
                    static_cast<int>(me->getCardsData()->size()));
    }
}

void ZQMauBinhGame::applyResults(const nlohmann::json& results) {
    for (const nlohmann::json& item : results) {
        ZQMauBinhPlayer* record = ZQCardGameSession::recordOf<ZQMauBinhPlayer>(this, item);
        // An item that matches no record is passed over and the rest are still applied.
        if (record) record->updateWithResult(item);
    }
}

void ZQMauBinhGame::resetGameData() {
    setHasResult(false);
    // The records stay in the list and each resets itself, so the players keep their order for the
    // next round.
    for (ZQMauBinhPlayer* record : players) record->resetGameData();
    ZQCardGameSession::writeRoomLog("=== kết thúc ván ===");
}

// --- Arrangement requests ---

void ZQMauBinhGame::finishOrganizeCards(ZQRoom* room, ZQCardRows arrangement, engine::Ref* target,
                                        const ZQRequestCallback& callback) {
    if (!room) return;
    // Each call overwrites the id, so only the reply to the latest request is recognised. Without
    // a room nothing is sent and the previous id stays.
    finishOrganizeCardsRequestId_ =
        ZQSocketClient::getInstance()->maubinhFinishOrganizeCards(this, room, arrangement, target, callback);
}

void ZQMauBinhGame::startOrganizeCards(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!room) return;
    startOrganizeCardsRequestId_ =
        ZQSocketClient::getInstance()->maubinhStartOrganizeCardsAgain(this, room, target, callback);
}

// --- Server ---

void ZQMauBinhGame::socketClientDidReceiveRequest(const nlohmann::json& message) {
    applySessionPush(ZQCardGameSession::sessionPushOf(this, message), ZQJson::getObject(message, "data"));
}

void ZQMauBinhGame::notifyDidStart() {
    if (delegate_) delegate_->mauBinhGameDidStart(this);
}

void ZQMauBinhGame::notifyDidChange() {
    if (delegate_) delegate_->mauBinhGameDidChange(this);
}

void ZQMauBinhGame::notifyDidFinish() {
    if (delegate_) delegate_->mauBinhGameDidFinish(this);
}

void ZQMauBinhGame::socketClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json&, const nlohmann::json& error) {
    // An id is null until its first request, so the null checks keep a reply with a null id from
    // matching a request that was not sent.
    const bool ours = (!finishOrganizeCardsRequestId_.isNull() && requestId == finishOrganizeCardsRequestId_) ||
                      (!startOrganizeCardsRequestId_.isNull() && requestId == startOrganizeCardsRequestId_);
    // In nlohmann::json empty() is true for null as well as for an empty object, so both count as
    // success, and a success changes nothing here.
    if (ours && !error.empty()) ZQUtils::displayError(error);
}
