#include "model/ZQReward.h"

#include "model/ZQModelRead.h"

#include <nlohmann/json.hpp>

using namespace ZQModelRead;

ZQReward* ZQReward::create() {
    auto* reward = new ZQReward();
    reward->autorelease();
    return reward;
}

void ZQReward::updateData(const nlohmann::json& band) {
    readString(band, "image_url", avatarUrl_);
    readInt64(band, "prize", prize_);
    readInt(band, "from_rank", fromRank_);
    readInt(band, "to_rank", toRank_);
}
