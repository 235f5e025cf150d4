#include "model/ZQRankedPlayer.h"

#include "model/ZQModelRead.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"

#include <nlohmann/json.hpp>

using namespace ZQModelRead;

ZQRankedPlayer* ZQRankedPlayer::create() {
    auto* row = new ZQRankedPlayer();
    row->autorelease();
    return row;
}

void ZQRankedPlayer::updateData(const nlohmann::json& row) {
    auto playerId = optInt(row, "id");
    if (!playerId) return;
    ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer(*playerId);
    setPlayer(player);
    player->updateData(row);
    readInt(row, "rank", rank_);
    readInt64(row, "value", value_);
}
