#pragma once

#include "engine/base/Vector.h"
#include "model/ZQCard.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

class ZQGame;

// Reading helpers that every card game's session handling shares.
namespace ZQCardGameSession {

// The integer "id" of an item; false when it is missing, of another type or out of range.
bool readPlayerId(const nlohmann::json& item, int32_t& playerId);

// Empties the list and appends the shared card of each card string in order; entries that are not
// strings or name no card are left out, as is everything when the value is not an array.
void fillCards(engine::Vector<ZQCard*>& list, const nlohmann::json& cardStrings);

// The "money" (balance) and "money_on_table" of one "players_data" item, applied to the player of
// that id seated in the current room and to that room.
void applySeatMoney(const ZQGame* game, int32_t playerId, const nlohmann::json& item);

// Appends a line to the current room's log (nothing without a current room).
void writeRoomLog(const std::string& text);

}  // namespace ZQCardGameSession
