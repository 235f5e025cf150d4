/*
 * Reads the two weekly prize tables from JSON into lists of ZQReward, running both through one
 * helper.
 */
#include "model/ZQTotalRewards.h"

#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

namespace {

void appendBands(const nlohmann::json& bands, engine::Vector<ZQReward*>& list) {
    for (const nlohmann::json& band : bands) {
        // Entries that are not objects are skipped without ending the loop, so [{…}, 5, {…}] adds
        // two rewards in their original order.
        if (!band.is_object()) continue;
        ZQReward* reward = ZQReward::create();
        reward->updateData(band);
        list.pushBack(reward);
    }
}

}  // namespace

ZQTotalRewards* ZQTotalRewards::create() {
    auto* rewards = new ZQTotalRewards();
    rewards->autorelease();
    return rewards;
}

void ZQTotalRewards::updateData(const nlohmann::json& tables) {
    appendBands(ZQJson::getArray(tables, "total_gain"), totalGainRewards);
    appendBands(ZQJson::getArray(tables, "biggest_win"), biggestWinRewards);
}
