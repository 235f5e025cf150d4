/*
 * Fills a leaderboard row from JSON. The player record comes from the player manager and is
 * shared, so updating it here also changes what its other holders see.
 */
#include "model/ZQRankedPlayer.h"

#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

ZQRankedPlayer* ZQRankedPlayer::create() {
    auto* row = new ZQRankedPlayer();
    row->autorelease();
    return row;
}

void ZQRankedPlayer::updateData(const nlohmann::json& row) {
    auto playerId = ZQJson::optInt(row, "id");
    if (!playerId) return;
    ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer(*playerId);
    setPlayer(player);
    player->updateData(row);
    ZQJson::readInt(row, "rank", rank_);
    ZQJson::readInt64(row, "value", value_);
}
