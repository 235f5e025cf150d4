/*
 * Sends the requests for finding, entering and running rooms. Each method picks a request name and
 * a parameter builder: game when no existing room is named, room when the request concerns a given
 * one, and a literal or nullptr when neither applies. Further members are handed to the builder,
 * and sendRequest's result is returned as it is. The methods share no state, and they change
 * neither the game nor the room objects they are given.
 */
#include "net/ZQSocketClient.h"

#include "model/ZQGame.h"
#include "model/ZQPlayer.h"
#include "model/ZQRecordParams.h"
#include "model/ZQRoom.h"
#include "net/ZQRequestParams.h"

using engine::Ref;
using engine::Value;

// Takes the game as a code string, since this request serves to fetch the game and needs no ZQGame
// object.
Value ZQSocketClient::getGame(const std::string& gameCode, const std::string& currencyType, Ref* target,
                              const ZQRequestCallback& callback) {
    return sendRequest("get_game", {{"game_code", gameCode}, {"currency_type", currencyType}}, target, callback);
}

// Room lists always come ordered by bet level: the caller's ordering is not sent.
Value ZQSocketClient::getRooms(ZQGame* game, const Value& /*ordering*/, int32_t limit, int32_t offset) {
    // The fixed order is an extra member of page, whose result in turn becomes the extra members
    // of game.
    return sendRequest("get_room_list", ZQRequestParams::game(
                                            game, ZQRequestParams::page(limit, offset, {{"order_by", "requirement"}})));
}

// Needs no parameters, so nullptr stands in their place; target and callback keep their usual
// positions.
Value ZQSocketClient::getJackpotData(Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("get_jackpot_data", nullptr, target, callback);
}

Value ZQSocketClient::getCurrentOnlinePlayersNumber() {
    return sendRequest("get_num_online_players", nullptr);
}

// The room is dereferenced for its password, so it must not be null. The password is read at the
// call, so one typed by the player has to be set on the room beforehand.
Value ZQSocketClient::joinRoom(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("join_room", ZQRequestParams::room(game, room, {{"password", room->getPassword().asString()}}),
                       target, callback);
}

// Names a bet level instead of a room, so it uses the game builder and no "room_id" is given. The
// level is 64-bit, as large stakes may pass the int32_t range.
Value ZQSocketClient::joinRoomByRequirement(ZQGame* game, int64_t requirement, Ref* target,
                                            const ZQRequestCallback& callback) {
    return sendRequest("join_room_by_requirement", ZQRequestParams::game(game, {{"requirement", requirement}}), target,
                       callback);
}

Value ZQSocketClient::quickJoinRoom(ZQGame* game, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("quick_join_room", ZQRequestParams::game(game), target, callback);
}

// The draft has no id yet, so no "room_id" goes out.
Value ZQSocketClient::createRoom(ZQGame* game, ZQRoom* draft, Ref* target, const ZQRequestCallback& callback) {
    // The draft only carries the three chosen settings. They are copied into the JSON here, so
    // later changes to the draft do not reach this request.
    return sendRequest("create_room",
                       ZQRequestParams::game(game, {{"requirement", draft->getRequirement()},
                                                    {"max_number_of_players", draft->getMaxNumberOfPlayers()},
                                                    {"password", draft->getPassword().asString()}}),
                       target, callback);
}

// Player and room must both exist: the player's id is read here, and the room goes to the builder.
// There is no target or callback, unlike invitePlayerToRoom.
Value ZQSocketClient::kickPlayerOutOfRoom(ZQGame* game, ZQRoom* room, ZQPlayer* player) {
    return sendRequest("kick_player", ZQRequestParams::room(game, room, {{"player_id", player->getIdObject()}}));
}

Value ZQSocketClient::invitePlayerToRoom(ZQGame* game, ZQRoom* room, ZQPlayer* player, Ref* target,
                                         const ZQRequestCallback& callback) {
    return sendRequest("invite_player_to_room",
                       ZQRequestParams::room(game, room, {{"player_id", player->getIdObject()}}), target, callback);
}

// Has neither room nor player, in contrast to invitePlayerToRoom, which names both.
Value ZQSocketClient::invitePlayerToRoomPopUp(ZQGame* game, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("invite_room_popup", ZQRequestParams::game(game), target, callback);
}

Value ZQSocketClient::sendMessageToRoom(ZQGame* game, ZQRoom* room, const Value& message, Ref* target,
                                        const ZQRequestCallback& callback) {
    return sendRequest("chat_in_room", ZQRequestParams::room(game, room, {{"message", message.asString()}}), target,
                       callback);
}

// Sends the bet as a 64-bit integer; the room object's own data is not touched here.
Value ZQSocketClient::updateBet(ZQGame* game, ZQRoom* room, int64_t bet, Ref* target,
                                const ZQRequestCallback& callback) {
    return sendRequest("update_bet", ZQRequestParams::room(game, room, {{"bet", bet}}), target, callback);
}

Value ZQSocketClient::registerToBeOwner(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("register_owner", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::unregisterToBeOwner(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("unregister_owner", ZQRequestParams::room(game, room), target, callback);
}

// Leaving is registered by this request and withdrawn by unregisterLeave with the same parameters,
// so both calls must be given the same game and room.
Value ZQSocketClient::registerLeave(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("register_leave", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::unregisterLeave(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("unregister_leave", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::getOwnerList(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("get_owner_list", ZQRequestParams::room(game, room), target, callback);
}

// Two rooms are involved: room goes through the room builder, while the other one travels only as
// its id in "to_room_id". Mixing them up would reverse the move.
Value ZQSocketClient::acceptToBeOwnerOtherRoom(ZQGame* game, ZQRoom* room, int32_t otherRoomId, Ref* target,
                                               const ZQRequestCallback& callback) {
    return sendRequest("accept_owner_other_room", ZQRequestParams::room(game, room, {{"to_room_id", otherRoomId}}),
                       target, callback);
}
