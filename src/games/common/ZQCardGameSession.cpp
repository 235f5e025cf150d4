/*
 * Turns session messages into card-round data: it sorts a message by the game's method names,
 * reads player ids and cards within limits, and passes balances, table money and log lines to the
 * model. The functions keep no state between calls; they act on the room that is current in
 * ZQGameManager at that moment.
 */
#include "games/common/ZQCardGameSession.h"

#include "engine/base/Log.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQLog.h"
#include "model/ZQPlayer.h"
#include "model/ZQRoom.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>

namespace ZQCardGameSession {

SessionPush sessionPushOf(const ZQGame* game, const nlohmann::json& message) {
    if (!game || !ZQGameManager::getInstance()->getCurrentRoom()) return SessionPush::None;
    return game->sessionPushOf(ZQJson::getStringRef(message, "method"));
}

bool readPlayerId(const nlohmann::json& item, int32_t& playerId, const char* key) {
    // The default for a missing id lies below the 32-bit range, so one test rejects both a missing
    // id and one too large, such as 3000000000. On false playerId is left untouched.
    constexpr int64_t kNone = std::numeric_limits<int64_t>::min();
    const int64_t id = ZQJson::getInt64(item, key, kNone);
    if (id < std::numeric_limits<int32_t>::min() || id > std::numeric_limits<int32_t>::max()) return false;
    playerId = static_cast<int32_t>(id);
    return true;
}

void fillCards(engine::Vector<ZQCard*>& list, const nlohmann::json& cardStrings) {
    // Cleared first, so that data which is not a list leaves an empty hand, not the previous
    // cards.
    list.clear();
    if (!cardStrings.is_array()) return;
    if (cardStrings.size() > kMaxHandCards) {
        engine::log("cards: %zu card strings, a hand holds %zu; the rest are ignored", cardStrings.size(),
                    kMaxHandCards);
    }
    for (const nlohmann::json& cardString : cardStrings) {
        // The limit counts cards taken, not strings read: a skipped item leaves its place to a
        // later one.
        if (list.size() == kMaxHandCards) break;
        if (!cardString.is_string()) continue;
        if (ZQCard* card = ZQCard::create(cardString.get<std::string>())) list.pushBack(card);
    }
}

void logPlayersPastTheSeats(size_t listed) {
    engine::log("players_data: %zu items, a room seats at most %d; the players past them are ignored", listed,
                ZQRoom::kMaxSeats);
}

void applyBalance(const ZQGame* game, ZQPlayer* seated, const nlohmann::json& item) {
    if (!seated || !game) return;
    // A missing "money" keeps the old balance, while a sent 0 is written.
    if (std::optional<int64_t> money = ZQJson::optInt64(item, "money")) {
        seated->setMoney(*money, game->getCurrencyType());
    }
}

void applySeatMoney(const ZQGame* game, int32_t playerId, const nlohmann::json& item, SeatMoney seatMoney) {
    ZQGameManager* manager = ZQGameManager::getInstance();
    applyBalance(game, manager->getPlayerInCurrentRoom(playerId), item);
    ZQRoom* room = manager->getCurrentRoom();
    // Table money is stored by player id, even if no seated player was found for the balance.
    if (seatMoney == SeatMoney::WithMoneyOnTable && room && ZQJson::has(item, "money_on_table")) {
        room->setMoneyOnTableForPlayer(playerId, ZQJson::getInt64(item, "money_on_table"));
    }
}

void writeRoomLog(const std::string& text) {
    ZQLog* line = ZQLog::create();
    line->setLog(engine::Value(text));
    ZQGameManager::getInstance()->addLog(line);
}

}  // namespace ZQCardGameSession
