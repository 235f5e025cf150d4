#pragma once

#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQLog.h"
#include "model/ZQPlayer.h"
#include "model/ZQRoom.h"
#include "util/ZQJson.h"

#include "engine/base/Value.h"
#include "engine/base/Vector.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>

// What the comparing card games (Ba Cây, Xì Tố, Xì Dách) share in following a round: the session
// pushes of their code and currency, and the round records made from "players_data".
namespace ZQCardGameRound {

enum class SessionPush { None, Start, Change, Finish };

// Which session push of this game the message is; None while the game manager has no current
// room, and for every other method.
inline SessionPush sessionPushOf(const ZQGame* game, const nlohmann::json& message) {
    if (!ZQGameManager::getInstance()->getCurrentRoom()) return SessionPush::None;
    const std::string method = ZQJson::getString(message, "method");
    const std::string prefix = game->getGameCode().asString() + "_" + game->getCurrencyType();
    if (method == prefix + "_start_game_session") return SessionPush::Start;
    if (method == prefix + "_change_game_session") return SessionPush::Change;
    if (method == prefix + "_finish_game_session") return SessionPush::Finish;
    return SessionPush::None;
}

inline void writeRoomLog(const std::string& text) {
    ZQLog* line = ZQLog::create();
    line->setLog(engine::Value(text));
    ZQGameManager::getInstance()->addLog(line);
}

// Applies the items of "players_data" in order: each id finds its record or gets a new one
// (Record::create(game)) at the end of the list, the record reads the item, and the seated
// player's balance and, with withMoneyOnTable, the room's money on the table follow the item.
// Records whose id is no longer listed are handed to willRemove and dropped.
template <typename Record, typename Game>
void applyPlayersData(engine::Vector<Record*>& players, const nlohmann::json& items, Game* game,
                      bool withMoneyOnTable, const std::function<void(Record*)>& willRemove) {
    engine::Vector<Record*> notSeen = players;
    ZQGameManager* manager = ZQGameManager::getInstance();
    for (const nlohmann::json& item : items) {
        if (!ZQJson::has(item, "id")) continue;
        const int32_t playerId = ZQJson::getInt(item, "id");
        Record* record = game->getPlayer(playerId);
        if (!record) {
            record = Record::create(game);
            if (!record) continue;
            players.pushBack(record);
        }
        notSeen.eraseObject(record);
        record->updateWithData(item);
        ZQPlayer* seated = manager->getPlayerInCurrentRoom(playerId);
        if (seated && ZQJson::has(item, "money")) seated->setMoney(ZQJson::getInt64(item, "money"), game->getCurrencyType());
        ZQRoom* room = manager->getCurrentRoom();
        if (withMoneyOnTable && room && ZQJson::has(item, "money_on_table")) {
            room->setMoneyOnTableForPlayer(playerId, ZQJson::getInt(item, "money_on_table"));
        }
    }
    for (Record* record : notSeen) {
        if (willRemove) willRemove(record);
        players.eraseObject(record);
    }
}

}  // namespace ZQCardGameRound
