#pragma once

#include <nlohmann/json.hpp>

class ZQGame;
class ZQMinigame;
class ZQRoom;

// The request member groups read from the model's records (the plain groups: net/ZQRequestParams.h).
namespace ZQRequestParams {

using json = nlohmann::json;

// "game_code" and "currency_type" of a room game.
json game(const ZQGame* game, json extra = json::object());
// The game's members and the room's "room_id".
json room(const ZQGame* game, const ZQRoom* room, json extra = json::object());
// "currency_type" and "game_code" of a minigame.
json minigame(const ZQMinigame* minigame, json extra = json::object());
// "currency_type" of a minigame alone: the Sic Bo requests name their game by the request name.
json minigameCurrency(const ZQMinigame* minigame, json extra = json::object());

}  // namespace ZQRequestParams
