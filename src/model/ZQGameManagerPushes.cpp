// The room events that the server pushes: applied to the current room and the Tài Xỉu room, with
// banners, the owner-offer dialog and the observer callbacks.
#include "model/ZQGameManager.h"

#include "engine/base/Log.h"
#include "model/ZQGame.h"
#include "model/ZQJackpot.h"
#include "model/ZQMessage.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQSocketClient.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <unordered_map>

using nlohmann::json;

namespace {

// CurrentOnly keeps an event from the Tài Xỉu room even when that room has the id in the push.
// Both offers it to the two rooms, and each still has to match by id.
enum class Rooms { CurrentOnly, Both };

// One row of the push table: which held rooms may take the event, and the member function that
// applies it to a matching room.
struct RoomEventKind {
    Rooms rooms;
    void (ZQGameManager::*apply)(ZQRoom* room, const json& data);
};

// Reads "player"."id". The money push carries its id in "player_id" instead and does not go
// through here.
int32_t playerIdOf(const json& data) {
    return ZQJson::getInt(ZQJson::getObject(data, "player"), "id");
}

// The texts are server data: filled by replacement, never used as a format.
std::string formatOwnerOffer(int64_t requirement, int32_t players) {
    // A requirement of 5000 with 3 players reads "... mức cược 5000 với 3 người chơi ...": plain
    // digits, with no grouping of thousands.
    return "Hiện phòng mức cược " + std::to_string(requirement) + " với " + std::to_string(players) +
           " người chơi đang chưa có nhà cái. Bạn có muốn sang phòng đó làm cái?";
}

}  // namespace

// Entry point of the pushes, which are ignored while the maintenance flag is set. A standard
// exception from a handler ends here with a log line, so one malformed push does not reach the
// socket client; whatever the handler had changed before the throw stays changed.
void ZQGameManager::socketClientDidReceiveRequest(const json& message) {
    if (ZQPlayerManager::getInstance()->getIsMantenance()) return;
    // Read outside the try block so that the catch block can still name the push.
    const std::string& method = ZQJson::getStringRef(message, "method");
    try {
        dispatchPush(method, ZQJson::getObject(message, "data"));
    } catch (const std::exception& e) {
        engine::log("room push %s dropped: %s", method.c_str(), e.what());
    }
}

// Events of a room already held go through the table and forMatchingRooms; the methods in the
// chain below find or build what they need from the data themselves. A method found in neither
// place is ignored without a log line.
void ZQGameManager::dispatchPush(const std::string& method, const json& data) {
    // Built once, on the first push. A new row needs a handler taking (room, data) and a push that
    // names its room in "room"."id"; any other shape must also be taught to forMatchingRooms.
    static const std::unordered_map<std::string, RoomEventKind> roomEvents = {
        {"new_owner_in_room", {Rooms::CurrentOnly, &ZQGameManager::onNewOwner}},
        {"new_player_join_room", {Rooms::Both, &ZQGameManager::onNewPlayerJoin}},
        {"player_leave_room", {Rooms::CurrentOnly, &ZQGameManager::onPlayerLeave}},
        {"player_update_bet", {Rooms::Both, &ZQGameManager::onPlayerUpdateBet}},
        {"room_requirement_change", {Rooms::CurrentOnly, &ZQGameManager::onRoomChangeNamedGame}},
        {"player_status_change", {Rooms::Both, &ZQGameManager::onPlayerStatusChange}},
        {"owner_ping_room", {Rooms::CurrentOnly, &ZQGameManager::onOwnerPing}},
        {"room_is_playing", {Rooms::Both, &ZQGameManager::onRoomChangeNamedGame}},
        {"room_receive_message", {Rooms::Both, &ZQGameManager::onRoomMessage}},
        {"player_money_change_in_room", {Rooms::Both, &ZQGameManager::onMoneyChange}},
        {"player_leave_status_change", {Rooms::CurrentOnly, &ZQGameManager::onRoomChangeOwnGame}},
        {"player_owner_status_change", {Rooms::CurrentOnly, &ZQGameManager::onRoomChangeOwnGame}},
    };
    auto event = roomEvents.find(method);
    if (event != roomEvents.end()) {
        forMatchingRooms(data, event->second.rooms == Rooms::CurrentOnly, event->second.apply);
    } else if (method == "player_receive_invitation_to_room") {
        onInvitation(data);
    } else if (method == "ask_join_as_owner") {
        onOwnerOffer(data);
    } else if (method == "join_room_as_owner") {
        onJoinAsOwner(data);
    } else if (method == "jackpot_change") {
        onJackpotChange(data);
    }
}

// Runs the event on the held rooms whose id is the one in the push. With current room 12 and Tài
// Xỉu room 40, a push for 40 reaches the second one if the event allows both, and nothing if it is
// for the current room only.
void ZQGameManager::forMatchingRooms(const json& data, bool currentOnly, RoomEvent event) {
    // The money push names its room by a top-level "room_id", while the other events hold it in
    // "room"."id". The handler's address tells the two shapes apart, so replacing onMoneyChange in
    // the table means changing this line too.
    const bool byRoomId = event == &ZQGameManager::onMoneyChange;
    const json& idHolder = byRoomId ? data : ZQJson::getObject(data, "room");
    const char* idKey = byRoomId ? "room_id" : "id";
    if (!ZQJson::has(idHolder, idKey)) return;
    const int32_t roomId = ZQJson::getInt(idHolder, idKey);
    // Held while the events run: an event may drop the manager's reference.
    engine::RefPtr<ZQRoom> current = currentRoom_;
    // Taken before the first event runs, so a slot that the event changes does not alter which
    // room is compared second.
    engine::RefPtr<ZQRoom> taixiu = currentOnly ? nullptr : taixiuRoom_;
    if (current && current->getId() == roomId) (this->*event)(current.get(), data);
    if (taixiu && taixiu->getId() == roomId) (this->*event)(taixiu.get(), data);
}

// The game that "data"."room" names; the room's own game when that names none, so that observers
// never get a null game for a room they show.
ZQGame* ZQGameManager::namedGame(const json& data, ZQRoom* room) {
    const json& roomData = ZQJson::getObject(data, "room");
    ZQGame* game = getGame(ZQJson::getString(roomData, "game_code"), ZQJson::getString(roomData, "currency_type"));
    // Called without a room, as onInvitation does, this can still return null, and the caller has
    // to check.
    return game || !room ? game : room->getGame();
}

// Applies the new owner and announces him with a banner; it makes no notifyRoomStateChange call of
// its own.
void ZQGameManager::onNewOwner(ZQRoom* room, const json& data) {
    const json& roomData = ZQJson::getObject(data, "room");
    room->setTimeUntilStartWithData(roomData);
    // A push that names no player still updates the room, but there is nobody to announce.
    if (!ZQJson::has(data, "player")) {
        room->updateWithData(roomData);
        return;
    }
    const json& player = ZQJson::getObject(data, "player");
    const int32_t playerId = playerIdOf(data);
    // Someone without a seat is skipped here, yet the banner below is still shown, with the name
    // taken from the push.
    if (ZQPlayer* seated = room->getPlayer(playerId)) seated->updateData(player);
    room->updateWithData(roomData);
    if (ZQPlayerManager::getInstance()->isCurrentPlayer(playerId)) {
        presenter_->showMessage("Bạn đã được chọn làm chủ bàn mới", "");
    } else {
        presenter_->showMessage(ZQJson::getString(player, "username") + " đã được chọn làm chủ bàn mới", "");
    }
}

void ZQGameManager::onNewPlayerJoin(ZQRoom* room, const json& data) {
    const json& roomData = ZQJson::getObject(data, "room");
    // Done ahead of the checks below, so the start time follows the push even when the join itself
    // is ignored.
    room->setTimeUntilStartWithData(roomData);
    const int32_t playerId = playerIdOf(data);
    // A repeated push for a seated player stops here: no second seat, no new bet and no observer
    // call.
    if (room->getPlayer(playerId)) return;
    const std::optional<int32_t> index = ZQJson::optStrictInt(data, "index");
    if (!index) {
        engine::log("new_player_join_room: the seat index is not a 32-bit integer; the join is ignored");
        return;
    }
    const int32_t seat = *index;
    // The index comes from the server and is handed to addPlayer as it is, so it must be one of
    // this room's seats first.
    if (!room->isSeat(seat)) {
        engine::log("new_player_join_room: seat %d is not one of the room's %d; the join is ignored", seat,
                    room->getMaxNumberOfPlayers());
        return;
    }
    ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer(playerId);
    player->updateData(ZQJson::getObject(data, "player"));
    // The player is seated before his bet and table money are stored under his id. The room data
    // comes after them, and the observers last, so they see the finished state.
    room->addPlayer(player, seat);
    room->setBetForPlayer(playerId, ZQJson::getInt64(data, "bet"));
    room->setMoneyOnTableForPlayer(playerId, ZQJson::getInt64(data, "money_on_table"));
    room->updateWithData(roomData);
    notifyRoomStateChange(namedGame(data, room), room);
}

// Two outcomes: when the signed-in player is the one who left, the manager gives up the room; for
// anybody else the room just loses a player and is redrawn.
void ZQGameManager::onPlayerLeave(ZQRoom* room, const json& data) {
    room->setTimeUntilStartWithData(ZQJson::getObject(data, "room"));
    ZQPlayer* seated = room->getPlayer(playerIdOf(data));
    // The player's data is applied while he is still seated, because the seat lookup is what found
    // him.
    if (seated) seated->updateData(ZQJson::getObject(data, "player"));
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    if (seated && players->isCurrentPlayer(seated)) {
        ZQGame* game = room->getGame();
        room->removePlayer(seated);
        if (game) game->resetGameData();
        players->notifyPlayerChange();
        // The observers run while currentRoom_ still points to this room, and the slot is emptied
        // last. The room outlives that step because forMatchingRooms holds its own reference.
        notifyLeaveRoom(game, room);
        notifyRoomStateChange(game, room);
        setCurrentRoom(nullptr);
        return;
    }
    // An id with no seat removes nobody, but the observers are still called.
    if (seated) room->removePlayer(seated);
    notifyRoomStateChange(room->getGame(), room);
}

void ZQGameManager::onPlayerUpdateBet(ZQRoom* room, const json& data) {
    room->setTimeUntilStartWithData(ZQJson::getObject(data, "room"));
    const int32_t playerId = playerIdOf(data);
    // The pushed amounts are passed on as they stand; nothing is added to earlier ones here.
    room->setBetForPlayer(playerId, ZQJson::getInt64(data, "bet"));
    room->setMoneyOnTableForPlayer(playerId, ZQJson::getInt64(data, "money_on_table"));
    notifyRoomStateChange(namedGame(data, room), room);
}

// Serves both a changed requirement and the start of play. The observers get the game that the
// push names, or the room's own when it names none.
void ZQGameManager::onRoomChangeNamedGame(ZQRoom* room, const json& data) {
    room->updateWithData(ZQJson::getObject(data, "room"));
    notifyRoomStateChange(namedGame(data, room), room);
}

// Serves the leave and owner status pushes: the same update as onRoomChangeNamedGame, but the
// observers get the room's own game without a lookup of the codes in the push.
void ZQGameManager::onRoomChangeOwnGame(ZQRoom* room, const json& data) {
    room->updateWithData(ZQJson::getObject(data, "room"));
    notifyRoomStateChange(room->getGame(), room);
}

// Updates the player alone. "room" serves here just to find the room and the game, and its other
// fields are not applied.
void ZQGameManager::onPlayerStatusChange(ZQRoom* room, const json& data) {
    ZQPlayer* seated = room->getPlayer(playerIdOf(data));
    if (!seated) return;
    seated->updateData(ZQJson::getObject(data, "player"));
    notifyRoomStateChange(namedGame(data, room), room);
}

void ZQGameManager::onOwnerPing(ZQRoom* room, const json& data) {
    // Each entry carries its id, bet and table money side by side, not under "player". An empty
    // list leaves the players as they are, and the room data below is still applied.
    for (const json& entry : ZQJson::getArray(data, "players_data")) {
        const int32_t playerId = ZQJson::getInt(entry, "id");
        room->setBetForPlayer(playerId, ZQJson::getInt64(entry, "bet"));
        room->setMoneyOnTableForPlayer(playerId, ZQJson::getInt64(entry, "money_on_table"));
    }
    room->updateWithData(ZQJson::getObject(data, "room"));
    notifyRoomStateChange(namedGame(data, room), room);
}

void ZQGameManager::onRoomMessage(ZQRoom* room, const json& data) {
    const json& from = ZQJson::getObject(data, "from_player");
    // Looked up in the player manager and not among the seats, so the sender need not be seated in
    // the room.
    ZQPlayer* sender = ZQPlayerManager::getInstance()->getPlayer(ZQJson::getInt(from, "id"));
    sender->updateData(from);
    ZQMessage* message = ZQMessage::create();
    message->setPlayer(sender);
    message->setRoom(room);
    message->setMessage(engine::Value(ZQJson::getString(data, "message")));
    // Added before the observers are told, so the message is already in the room when they look.
    room->addMessage(message);
    notifyDidReceiveMessage(room->getGame(), room);
}

// "money_on_table" is the new total and "change" the difference. For a total of 1500 and a change
// of 500 the room is given 1500, and 500 goes just to the observers.
void ZQGameManager::onMoneyChange(ZQRoom* room, const json& data) {
    const int32_t playerId = ZQJson::getInt(data, "player_id");
    room->setMoneyOnTableForPlayer(playerId, ZQJson::getInt64(data, "money_on_table"));
    // A push without "data" gives a JSON null, so an observer has to test it before reading
    // fields.
    const json extra = data.contains("data") ? data.at("data") : json();
    notifyMoneyDidChange(room->getGame(), room, playerId, ZQJson::getInt64(data, "change"),
                         ZQJson::getString(data, "reason"), extra);
}

// Offers a room without entering it: the current room stays as it is until the player accepts and
// the join is answered.
void ZQGameManager::onInvitation(const json& data) {
    const json& roomData = ZQJson::getObject(data, "room");
    ZQGame* game = namedGame(data);
    if (!game) {
        engine::log("invitation to a room of an unknown game dropped");
        return;
    }
    // A room made for the banner and the join request. After the join, enterRoom creates the room
    // that is played in.
    engine::RefPtr<ZQRoom> room = ZQRoom::createListed(game);
    room->updateWithData(roomData);
    const json& from = ZQJson::getObject(data, "from_player");
    ZQPlayer* inviter = ZQPlayerManager::getInstance()->getPlayer(ZQJson::getInt(from, "id"));
    inviter->updateData(from);
    // The callback holds the room (and the manager) until it has run or the banner drops it.
    engine::RefPtr<ZQGameManager> self = this;
    presenter_->showInviteToRoomMessage(room.get(), inviter, [self, room](ZQMessageBannerAction action) {
        self->inviteToRoomCallback(action, room.get());
    });
}

// Any action but the button press declines, and nothing is sent.
void ZQGameManager::inviteToRoomCallback(ZQMessageBannerAction action, ZQRoom* room) {
    if (action != ZQMessageBannerActionPressBtn || !room || !room->getGame()) return;
    // Shown before the request goes out; joinRoomCallback takes it down again.
    presenter_->showProgressHUD();
    joinRoom(room->getGame(), room, this, [this](ZQJsonResponse* response) { joinRoomCallback(response); });
}

// Hides the overlay for success and failure alike. The answer's content is dealt with in
// handleJoinAnswer, which recognises it by joinRequestId_.
void ZQGameManager::joinRoomCallback(ZQJsonResponse* /*response*/) {
    presenter_->hideProgressHUD();
}

void ZQGameManager::onOwnerOffer(const json& data) {
    // Read strictly because an accepted offer sends this id back to the server.
    const std::optional<int32_t> roomId = ZQJson::optStrictInt(data, "room_id");
    if (!roomId) {
        engine::log("ask_join_as_owner: the room id is not a 32-bit integer; the offer is dropped");
        return;
    }
    // The dialog's OK carries no room id, so it is kept here for didPressOk. There is one slot,
    // and a later offer overwrites it.
    offeredOwnerRoomId_ = *roomId;
    const int32_t players = ZQJson::getInt(data, "number_of_players");
    const int64_t requirement = ZQJson::getInt64(data, "requirement");
    presenter_->showConfirmation(
        {"Sang phòng khác làm cái", formatOwnerOffer(requirement, players), "Không", "Đồng ý"}, this);
}

// The request names the room the player sits in as well as the offered one, so without a current
// room and its game the press does nothing.
void ZQGameManager::didPressOk(ZQDialogView* /*dialog*/) {
    if (!currentRoom_ || !currentRoom_->getGame()) return;
    ZQSocketClient::getInstance()->acceptToBeOwnerOtherRoom(
        currentRoom_->getGame(), currentRoom_, offeredOwnerRoomId_, this,
        [this](ZQJsonResponse* response) { acceptOwnerOtherRoomCallback(response); });
}

void ZQGameManager::didPressCancel(ZQDialogView* /*dialog*/) {}

// Reports a refusal. A success changes no room here.
void ZQGameManager::acceptOwnerOtherRoomCallback(ZQJsonResponse* response) {
    if (response && !response->isSuccess()) ZQUtils::displayError(response->getError());
}

void ZQGameManager::onJoinAsOwner(const json& data) {
    // In this push the room's fields lie at the top level, not under "room", so namedGame does not
    // fit.
    ZQGame* game = getGame(ZQJson::getString(data, "game_code"), ZQJson::getString(data, "currency_type"));
    if (!game) {
        engine::log("join as owner for an unknown game dropped");
        return;
    }
    // The server may move the player to the table he already sees: that room takes the push as an
    // update, so no second copy of its table goes over the first. Its round is not reset here; the
    // room data still resets it when it holds no "session" and the room is not playing.
    engine::RefPtr<ZQRoom> room = roomOnScreenMatching(game, data);
    if (!room) {
        game->resetGameData();
        room = ZQRoom::create(game);
    }
    // showGameSceneForCurrentRoom reads the slot, so the room must be in it and filled with data
    // first. A room already on screen then gets no second table.
    setCurrentRoom(room.get());
    room->updateWithData(data);
    showGameSceneForCurrentRoom();
    notifyJoinRoom(game, room.get());
}

void ZQGameManager::onJackpotChange(const json& data) {
    // Built for this one notification and held here until it returns.
    engine::RefPtr<ZQJackpot> jackpot = ZQJackpot::create();
    jackpot->updateData(data);
    notifySingleJackpotChange(jackpot.get());
}
