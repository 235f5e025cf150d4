/*
 * Creates prize bands and fills them from JSON. New bands are autoreleased, so a caller that keeps
 * one must retain it or store it in a retaining container.
 */
#include "model/ZQReward.h"

#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

ZQReward* ZQReward::create() {
    auto* reward = new ZQReward();
    reward->autorelease();
    return reward;
}

void ZQReward::updateData(const nlohmann::json& band) {
    ZQJson::readString(band, "image_url", avatarUrl_);
    ZQJson::readInt64(band, "prize", prize_);
    ZQJson::readInt(band, "from_rank", fromRank_);
    ZQJson::readInt(band, "to_rank", toRank_);
}
