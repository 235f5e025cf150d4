/*
 * Keeps the last known values of one side bet: an update passes the current value as the default,
 * so an item may carry just what changed.
 */
#include "games/bacay/ZQBaCayHitEdgePair.h"

#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

ZQBaCayHitEdgePair* ZQBaCayHitEdgePair::create() {
    auto* pair = new ZQBaCayHitEdgePair();
    // A caller that keeps the pair must retain it.
    pair->autorelease();
    return pair;
}

void ZQBaCayHitEdgePair::updateData(const nlohmann::json& item) {
    accepted_ = ZQJson::getFlag(item, "accepted", accepted_);
    bet_ = ZQJson::getInt64(item, "bet", bet_);
    fromPlayerId_ = ZQJson::getInt(item, "from", fromPlayerId_);
    toPlayerId_ = ZQJson::getInt(item, "to", toPlayerId_);
    winnerId_ = ZQJson::getInt(item, "winner_id", winnerId_);
}
