#pragma once

#include "cards/ZQCard.h"
#include "engine/base/Vector.h"
#include "model/ZQGame.h"
#include "model/ZQRoom.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>

class ZQPlayer;

// The one reader of a card round that every card game follows: which session push a message is,
// the player ids, the records made from "players_data", card lists, seat money and room log lines.
namespace ZQCardGameSession {

using SessionPush = ZQGame::SessionPush;

// Which of the game's session pushes ("<code>_<currency>_start_game_session", change, finish) the
// message is; None while the game manager has no current room, and for every other method.
SessionPush sessionPushOf(const ZQGame* game, const nlohmann::json& message);

// The integer "id" (or the named member) of an item; false when it is missing, of another type or
// out of range.
bool readPlayerId(const nlohmann::json& item, int32_t& playerId, const char* key = "id");

// No hand of these games holds more cards than a Tiến Lên or Mậu Binh deal.
constexpr size_t kMaxHandCards = 13;

// Empties the list and appends the shared card of each card string in order; entries that are not
// strings or name no card are left out, as is everything when the value is not an array, and the
// card strings past a hand's kMaxHandCards.
void fillCards(engine::Vector<ZQCard*>& list, const nlohmann::json& cardStrings);

// The "money" (balance) of an item given to the seated player in the game's currency; a money that
// does not read as a 64-bit integer leaves the balance as it was. Nothing without a player or game.
void applyBalance(const ZQGame* game, ZQPlayer* seated, const nlohmann::json& item);

enum class SeatMoney { BalanceOnly, WithMoneyOnTable };

// The "money" (balance) of one "players_data" item applied to the player of that id seated in the
// current room and, WithMoneyOnTable, its "money_on_table" to that room.
void applySeatMoney(const ZQGame* game, int32_t playerId, const nlohmann::json& item,
                    SeatMoney seatMoney = SeatMoney::WithMoneyOnTable);

// Appends a line to the current room's log (nothing without a current room).
void writeRoomLog(const std::string& text);

// The one log line of a "players_data" list that named more players than a room has seats.
void logPlayersPastTheSeats(size_t listed);

// Names a type in a template's parameters without deducing it from there (a lambda is no
// std::function).
template <typename T>
struct NotDeduced {
    using Type = T;
};

// Applies the items of "players_data" in order. An item without an integer "id" is skipped; each id
// finds its record (game->getPlayer) or gets a new one (Record::create(game)) at the end of the list,
// the record reads the item (updateWithData), and the seat money follows it. Records whose id is no
// longer listed are handed to willRemove and leave the list. New ids past ZQRoom::kMaxSeats records
// are ignored.
template <typename Record, typename Game>
void applyPlayersData(engine::Vector<Record*>& players, const nlohmann::json& items, Game* game,
                      const typename NotDeduced<std::function<void(Record*)>>::Type& willRemove = nullptr,
                      SeatMoney seatMoney = SeatMoney::WithMoneyOnTable) {
    engine::Vector<Record*> stale = players;
    bool full = false;
    for (const nlohmann::json& item : items) {
        int32_t playerId = 0;
        if (!readPlayerId(item, playerId)) continue;
        Record* record = game->getPlayer(playerId);
        if (!record) {
            // A round seats no more players than a room has seats (those listed so far: the records
            // still stale leave after the walk).
            if (players.size() - stale.size() >= static_cast<size_t>(ZQRoom::kMaxSeats)) {
                full = true;
                continue;
            }
            record = Record::create(game);
            if (!record) continue;
            players.pushBack(record);
        }
        stale.eraseObject(record);
        record->updateWithData(item);
        applySeatMoney(game, playerId, item, seatMoney);
    }
    for (Record* record : stale) {
        if (willRemove) willRemove(record);
        players.eraseObject(record);
    }
    if (full) logPlayersPastTheSeats(items.size());
}

// The record of an item's integer "id" (a "results" item); null for none.
template <typename Record, typename Game>
Record* recordOf(Game* game, const nlohmann::json& item) {
    int32_t playerId = 0;
    return readPlayerId(item, playerId) ? game->getPlayer(playerId) : nullptr;
}

}  // namespace ZQCardGameSession
