#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

class ZQCard;
class ZQGame;
class ZQMinigame;
class ZQRoom;

namespace engine {
template <typename T>
class Vector;
}  // namespace engine

// The member groups that recur across the requests of the game server. Each builder adds its
// members to `extra`, the request's own members, and returns the whole parameter object.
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
// "limit" and "offset" of a page request.
json page(int32_t limit, int32_t offset, json extra = json::object());

// The card strings of the cards, in order.
json cardStrings(const engine::Vector<ZQCard*>& cards);

}  // namespace ZQRequestParams
