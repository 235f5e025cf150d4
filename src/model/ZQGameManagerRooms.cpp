// The game manager's rooms: the room requests, the answers to the kept requests, and bringing the
// current room's table on screen.
#include "model/ZQGameManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "model/ZQGame.h"
#include "model/ZQGameRegistry.h"
#include "model/ZQLog.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQSocketClient.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include <nlohmann/json.hpp>

#include <optional>

using nlohmann::json;

namespace {

// A code that is not a string, null included, is not converted, so a comparison such as the one
// with "quick" fails.
std::string codeText(const engine::Value& code) {
    return code.getType() == engine::Value::Type::STRING ? code.asString() : std::string();
}

// Games with an overlay code are held in taixiuRoom_ and shown as a layer on the top scene; the
// others take currentRoom_ and a scene of their own.
bool isOverlayCode(const std::string& code) { return ZQGameRegistry::shared().isOverlay(code); }

// A kept id that was never set matches no answer.
bool isKept(const engine::Value& kept, const engine::Value& requestId) {
    // Without the null test, an answer with a null id could pass for a request that was never
    // sent.
    return !kept.isNull() && kept == requestId;
}

// Each slot owns one reference to its room. The new room is retained before the old one is
// released, since that release may free the old room and whatever it alone kept alive. Passing
// null empties the slot.
void replaceRoom(ZQRoom*& slot, ZQRoom* room) {
    if (slot == room) return;
    if (room) room->retain();
    if (slot) slot->release();
    slot = room;
}

// Replaces the first "%s" and nothing else: "sau %s nữa" with "5 phút" gives "sau 5 phút nữa".
// Percent signs inside the inserted text stay as they are, and a format without the mark comes
// back unchanged.
std::string withText(const std::string& format, const std::string& text) {
    std::string result = format;
    const size_t at = result.find("%s");
    if (at != std::string::npos) result.replace(at, 2, text);
    return result;
}

}  // namespace

// Both null and {} mean success. Anything else counts as an error, even an empty string or an
// empty array.
bool ZQGameManager::isErrorPresent(const json& error) {
    return !(error.is_null() || (error.is_object() && error.empty()));
}

void ZQGameManager::setCurrentRoom(ZQRoom* room) {
    replaceRoom(currentRoom_, room);
}

void ZQGameManager::setTaixiuRoom(ZQRoom* room) {
    replaceRoom(taixiuRoom_, room);
}

// --- Requests ---

void ZQGameManager::fetchRooms(ZQGame* game, const engine::Value& ordering) {
    // Each call overwrites the kept id, so the answer to an earlier list request no longer matches
    // and is ignored.
    roomListRequestId_ = ZQSocketClient::getInstance()->getRooms(game, ordering, 10, 0);
}

// The answer is used twice: the callback belongs to the caller, while the kept id leads to
// handleJoinAnswer, which enters the room. A caller therefore need not enter it himself.
void ZQGameManager::joinRoom(ZQGame* game, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    joinRequestId_ = ZQSocketClient::getInstance()->joinRoom(game, room, target, callback);
}

void ZQGameManager::joinRoomByRequirement(ZQGame* game, int64_t requirement, engine::Ref* target,
                                          const ZQRequestCallback& callback) {
    // Shares its slot with joinRoom, so the later of the two requests is the one whose answer is
    // recognised.
    joinRequestId_ = ZQSocketClient::getInstance()->joinRoomByRequirement(game, requirement, target, callback);
}

void ZQGameManager::quickJoinRoom(ZQGame* game, engine::Ref* target, const ZQRequestCallback& callback) {
    // A slot of its own: a quick join does not displace a pending join, and both end in
    // handleJoinAnswer.
    quickJoinRequestId_ = ZQSocketClient::getInstance()->quickJoinRoom(game, target, callback);
}

void ZQGameManager::createRoom(ZQGame* game, ZQRoom* draft, engine::Ref* target, const ZQRequestCallback& callback) {
    // The room entered afterwards is built from the answer in enterRoom, not from the draft.
    createRoomRequestId_ = ZQSocketClient::getInstance()->createRoom(game, draft, target, callback);
}

void ZQGameManager::kickPlayerOutOfRoom(ZQGame* game, ZQRoom* room, ZQPlayer* player) {
    // Takes no callback; the kept id is there so that a refusal can be shown.
    kickRequestId_ = ZQSocketClient::getInstance()->kickPlayerOutOfRoom(game, room, player);
}

void ZQGameManager::invitePlayerToRoom(ZQGame* game, ZQRoom* room, ZQPlayer* player, engine::Ref* target,
                                       const ZQRequestCallback& callback) {
    // The request's id is not kept, so the manager does nothing with the answer and leaves it to
    // the caller's callback.
    ZQSocketClient::getInstance()->invitePlayerToRoom(game, room, player, target, callback);
}

void ZQGameManager::invitePlayerToRoomPopUp(ZQGame* game, engine::Ref* target, const ZQRequestCallback& callback) {
    ZQSocketClient::getInstance()->invitePlayerToRoomPopUp(game, target, callback);
}

void ZQGameManager::sendMessageInRoom(ZQGame* game, ZQRoom* room, const engine::Value& text, engine::Ref* target,
                                      const ZQRequestCallback& callback) {
    // The text as typed: the server bounds a message's length.
    ZQSocketClient::getInstance()->sendMessageToRoom(game, room, text, target, callback);
}

void ZQGameManager::updateBet(int64_t bet, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!currentRoom_) return;
    // The lookup by room comes first and the room's own game is the fallback. With neither, no
    // request is sent and the callback is not passed on.
    ZQGame* game = getGameFromRoom(currentRoom_);
    if (!game) game = currentRoom_->getGame();
    if (!game) return;
    updateBetRequestId_ = ZQSocketClient::getInstance()->updateBet(game, currentRoom_, bet, target, callback);
}

void ZQGameManager::registerOwner(ZQGame* game, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    ZQSocketClient::getInstance()->registerToBeOwner(game, room, target, callback);
}

void ZQGameManager::unregisterOwner(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                    const ZQRequestCallback& callback) {
    ZQSocketClient::getInstance()->unregisterToBeOwner(game, room, target, callback);
}

void ZQGameManager::registerLeave(ZQGame* game, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    // The id is kept because one refusal, that the player is not in the room, makes the manager
    // leave it locally; see handleRegisterLeaveAnswer.
    registerLeaveRequestId_ = ZQSocketClient::getInstance()->registerLeave(game, room, target, callback);
}

void ZQGameManager::unregisterLeave(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                    const ZQRequestCallback& callback) {
    unregisterLeaveRequestId_ = ZQSocketClient::getInstance()->unregisterLeave(game, room, target, callback);
}

void ZQGameManager::getOwnerList(ZQGame* game, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    ZQSocketClient::getInstance()->getOwnerList(game, room, target, callback);
}

// --- Room accessors ---

ZQPlayer* ZQGameManager::getPlayerInCurrentRoom(int32_t playerId) const {
    return currentRoom_ ? currentRoom_->getPlayer(playerId) : nullptr;
}

bool ZQGameManager::isOwnerOfCurrentRoom(const ZQPlayer* player) const {
    // The owner is matched by id, not by player object. Without a room or a player the answer is
    // false.
    return currentRoom_ && player && currentRoom_->getOwnerId() == player->getIdObject();
}

void ZQGameManager::addLog(ZQLog* log) {
    // Logs belong to the current room; without one the entry is dropped and nobody is told.
    if (!currentRoom_ || !log) return;
    currentRoom_->addLog(log);
    notifyDidUpdateLogs(currentRoom_->getGame(), currentRoom_);
}

// --- Answers ---

void ZQGameManager::socketClientDidReceiveResponse(const engine::Value& requestId, const json& response, const json& error) {
    // Routes an answer by comparing its id with the kept ones; the first match wins and an unknown
    // id is ignored. The ids are not cleared here, so each stays valid until its next request
    // replaces it.
    if (isKept(roomListRequestId_, requestId)) {
        handleRoomListAnswer(response, error);
    } else if (isKept(joinRequestId_, requestId) || isKept(quickJoinRequestId_, requestId) ||
               isKept(createRoomRequestId_, requestId)) {
        // Joining, quick joining and creating a room are answered in the same form, so they share
        // one handler.
        handleJoinAnswer(response, error);
    } else if (isKept(updateBetRequestId_, requestId)) {
        handleBetAnswer(error);
    } else if (isKept(kickRequestId_, requestId) || isKept(unregisterLeaveRequestId_, requestId)) {
        // Success needs no action here, and a refusal is shown as it came.
        if (isErrorPresent(error)) ZQUtils::displayError(error);
    } else if (isKept(registerLeaveRequestId_, requestId)) {
        handleRegisterLeaveAnswer(error);
    } else if (isKept(jackpotDataRequestId_, requestId)) {
        handleJackpotAnswer(response, error);
    }
}

// Rebuilds the game's list from the answer, and keeps the room object of an id it already had so
// that pointers to it stay good. The end of the request is announced on every path, so a screen
// waiting for it is not left waiting after an error.
void ZQGameManager::handleRoomListAnswer(const json& response, const json& error) {
    if (isErrorPresent(error)) {
        ZQUtils::displayError(error);
        notifyRoomsListRequestEnd();
        return;
    }
    ZQGame* game = getGame(ZQJson::getString(response, "game_code"), ZQJson::getString(response, "currency_type"));
    if (!game) {
        notifyRoomsListRequestEnd();
        return;
    }
    // Copied before the list is cleared, because the search below still needs the old rooms.
    const engine::Vector<ZQRoom*> oldRooms = game->rooms;
    game->rooms.clear();
    for (const json& roomData : ZQJson::getArray(response, "rooms")) {
        const int32_t id = ZQJson::getInt(roomData, "id");
        ZQRoom* room = nullptr;
        // With old rooms 3, 5 and 8 and an answer listing 9 and 5, room 9 is created, 5 is reused
        // and updated, and 3 and 8 drop out. The new order is that of the answer.
        for (ZQRoom* old : oldRooms) {
            if (old->getId() == id) {
                room = old;
                break;
            }
        }
        if (!room) room = ZQRoom::createListed(game);
        room->updateWithData(roomData);
        game->rooms.pushBack(room);
    }
    notifyRoomsChange(game);
    notifyRoomsListRequestEnd();
}

void ZQGameManager::handleJoinAnswer(const json& response, const json& error) {
    if (isErrorPresent(error)) {
        handleJoinError(error);
    } else {
        enterRoom(response, true);
    }
}

// Takes the room's fields from a join answer or from an error's "details". resetRound is false
// when the server says the player is already in a room: he returns to it, and the game's data is
// not reset here.
void ZQGameManager::enterRoom(const json& roomData, bool resetRound) {
    const std::string code = ZQJson::getString(roomData, "game_code");
    ZQGame* game = getGame(code, ZQJson::getString(roomData, "currency_type"));
    if (!game) {
        engine::log("join answer for an unknown game dropped");
        return;
    }
    if (resetRound) game->resetGameData();
    engine::RefPtr<ZQRoom> room = ZQRoom::create(game);
    // A Tài Xỉu room goes into its own slot and leaves the current table where it is, so the
    // player can have both.
    if (isOverlayCode(code)) {
        setTaixiuRoom(room.get());
    } else {
        setCurrentRoom(room.get());
    }
    // The room is filled before its table is brought up and before the observers are told, so
    // neither meets an empty room.
    room->updateWithData(roomData);
    showGameSceneForCurrentRoom();
    notifyJoinRoom(game, room.get());
}

void ZQGameManager::handleJoinError(const json& error) {
    const std::string message = ZQJson::getString(error, "message");
    const json& details = ZQJson::getObject(error, "details");
    // Not a failure for the player: the details describe the room he is in, and he is taken there
    // instead of being shown an error.
    if (message == "err:already_in_room" || message == "err:already_in_another_room") {
        enterRoom(details, false);
    } else if (message == "err:requirement_not_meet") {
        // The server's own sentence is preferred; otherwise the text is built from the amount in
        // "need".
        if (ZQJson::has(details, "second_message")) {
            presenter_->showErrorMessage(ZQJson::getString(details, "second_message"));
        } else {
            presenter_->showErrorMessage(withText("BẠN CẦN NẠP %s GEM ĐỂ THAM GIA ĐẶT CƯỢC",
                                                  ZQUtils::formatMoney(ZQJson::getInt64(details, "need"))));
        }
    } else if (message == "err:maintenance_start_soon") {
        presenter_->showMessage(withText("Hệ thống sẽ bảo trì sau %s nữa", ZQJson::getString(details, "duration")),
                                "Bạn không thể thực hiện hành động này");
    } else {
        ZQUtils::displayError(error);
    }
}

// The answer is handled without its room, so each room held is reported as finished, although
// updateBet sends for the current room alone.
void ZQGameManager::handleBetAnswer(const json& error) {
    if (isErrorPresent(error)) {
        ZQUtils::displayError(error);
        return;
    }
    // Both are held first, because an observer called for one room may empty or replace either
    // slot.
    engine::RefPtr<ZQRoom> current = currentRoom_;
    engine::RefPtr<ZQRoom> taixiu = taixiuRoom_;
    if (current) notifyFinishUpdateBet(current->getGame(), current.get());
    if (taixiu) notifyFinishUpdateBet(taixiu->getGame(), taixiu.get());
}

// A success changes nothing here: the request merely registers the wish to leave.
void ZQGameManager::handleRegisterLeaveAnswer(const json& error) {
    if (!isErrorPresent(error)) return;
    // If the server says the player is not in the room, the local room is out of date. It is then
    // left locally, and no error is shown.
    if (ZQJson::getString(error, "message") != "err:player_not_in_room") {
        ZQUtils::displayError(error);
        return;
    }
    if (engine::Director::getInstance()->getSceneCount() > 0 && currentRoom_) {
        leaveCurrentRoomAsSignedInPlayer();
    }
}

// Follows the same order as a pushed leave in onPlayerLeave: remove the player, reset the game,
// tell the observers, then empty the slot. It dereferences currentRoom_, so the caller must have
// checked it.
void ZQGameManager::leaveCurrentRoomAsSignedInPlayer() {
    // Keeps the room alive through the observer calls, even if one of them empties the slot.
    engine::RefPtr<ZQRoom> room = currentRoom_;
    ZQGame* game = room->getGame();
    if (ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer()) room->removePlayer(player);
    if (game) game->resetGameData();
    notifyLeaveRoom(game, room.get());
    notifyRoomStateChange(game, room.get());
    setCurrentRoom(nullptr);
}

// --- Scenes ---

void ZQGameManager::showRoomListScene(ZQGame* game) {
    if (!game) return;
    const bool quickList = codeText(game->getRoomType()) == "quick";
    // Without a scene nothing is pushed and the stack stays as it was.
    if (engine::Scene* scene = presenter_->createRoomListScene(game, quickList)) {
        engine::Director::getInstance()->pushScene(scene);
    }
}

// The director switches the running scene only at the next frame, so what the player will see is
// the top of the scene stack: two calls in one frame must agree on what is already pushed.
void ZQGameManager::showGameSceneForCurrentRoom() {
    engine::Director* director = engine::Director::getInstance();
    engine::RefPtr<ZQRoom> current = currentRoom_;
    if (current && current->getGame()) {
        ZQGame* game = current->getGame();
        // With a single scene on the stack the room list goes in first, so that popping the table
        // leads back to the list. A stack of one thus grows to three: the base scene, the list and
        // the table.
        if (director->getSceneCount() == 1 && !isOverlayCode(codeText(game->getGameCode()))) {
            showRoomListScene(game);
        }
        // Read after the list may have been pushed, so the check below sees the scene the table
        // would cover. It is null when the stack is empty.
        engine::Scene* top = director->getNextScene();
        if (top && !isCurrentRoomOnScreen(top)) {
            if (engine::Scene* scene = getGameScene(game, current.get())) {
                director->pushScene(scene);
            } else {
                engine::log("no table for the current room's game");
            }
            // This call ends here whether or not a table was made. The overlay step below serves
            // calls that find the table already up, or no current room to show.
            return;
        }
    }
    if (taixiuRoom_ && taixiuRoom_->getGame()) {
        if (engine::Scene* top = director->getNextScene()) addTaixiuOverlay(top);
    }
}

// Needs the registry's roomShownBy; without it the answer is no. Call it with a current room set:
// with none, a scene that shows no room would count as a match, null against null.
bool ZQGameManager::isCurrentRoomOnScreen(engine::Scene* top) const {
    const auto& roomShownBy = ZQGameRegistry::shared().roomShownBy;
    return roomShownBy && roomShownBy(top) == currentRoom_;
}

// The room that the top scene's table shows when it is the room of `data`: of that game, with the id
// a new room would take from `data` (a new room's 0 when the "id" does not read as one, which leaves
// it as it was); null otherwise.
ZQRoom* ZQGameManager::roomOnScreenMatching(ZQGame* game, const json& data) const {
    const auto& roomShownBy = ZQGameRegistry::shared().roomShownBy;
    engine::Scene* top = engine::Director::getInstance()->getNextScene();
    ZQRoom* shown = roomShownBy && top ? roomShownBy(top) : nullptr;
    const int32_t id = ZQJson::optInt(data, "id").value_or(0);
    // Id and game must both agree: room 7 of another game is not taken for room 7 of this one.
    return shown && shown->getId() == id && shown->getGame() == game ? shown : nullptr;
}

// Relies on its caller having checked taixiuRoom_ and its game, which are dereferenced below.
void ZQGameManager::addTaixiuOverlay(engine::Scene* top) {
    const ZQGameRegistry& registry = ZQGameRegistry::shared();
    // The layer under the tag is asked for its own Tài Xỉu room: it holds no room of a table.
    engine::Node* shown = top->getChildByTag(kTaixiuOverlayTag);
    ZQRoom* shownRoom = shown && registry.taixiuRoomShownBy ? registry.taixiuRoomShownBy(shown) : nullptr;
    // The layer is already up, so repeated calls do not stack a second one. A tagged node that
    // shows no such room does not stop a new layer.
    if (shownRoom && isOverlayCode(codeText(shownRoom->getGameCode()))) return;
    const ZQGameRegistry::TableGame* line = registry.findTableGame(codeText(taixiuRoom_->getGame()->getGameCode()));
    // A game without a registry entry, or whose entry has no overlay factory, gets no layer and
    // the scene is left alone.
    engine::Node* overlay =
        line && line->createOverlay ? line->createOverlay(taixiuRoom_->getGame(), taixiuRoom_) : nullptr;
    if (!overlay) return;
    // The tag is how the next call finds this layer; without it each call would add another.
    overlay->setTag(kTaixiuOverlayTag);
    top->addChild(overlay);
}
