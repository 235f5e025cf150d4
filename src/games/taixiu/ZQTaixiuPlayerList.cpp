/*
 * Keeps the same records twice, in a vector for their order and in a map for lookup by id, so
 * additions and removals must change both.
 */
#include "games/taixiu/ZQTaixiuPlayerList.h"

ZQTaixiuPlayer* ZQTaixiuPlayerList::find(int32_t playerId) const {
    auto found = byId_.find(playerId);
    return found == byId_.end() ? nullptr : found->second;
}

ZQTaixiuPlayer* ZQTaixiuPlayerList::findOrAppend(int32_t playerId) {
    if (ZQTaixiuPlayer* known = find(playerId)) return known;
    ZQTaixiuPlayer* player = ZQTaixiuPlayer::create();
    if (!player) return nullptr;
    // The id is set before indexing and must not change afterwards, since keepOnly erases the map
    // entry by the record's own id.
    player->setPlayerId(playerId);
    records_.pushBack(player);
    byId_.emplace(playerId, player);
    return player;
}

void ZQTaixiuPlayerList::keepOnly(const std::unordered_set<int32_t>& named) {
    engine::Vector<ZQTaixiuPlayer*> kept(records_.size());
    for (ZQTaixiuPlayer* player : records_) {
        if (named.count(player->getPlayerId()) != 0) {
            kept.pushBack(player);
        } else {
            // records_ still holds the player here, so its id can be read.
            byId_.erase(player->getPlayerId());
        }
    }
    records_ = std::move(kept);
}
