/*
 * Gives a VIP level its values in two stages: built-in defaults first, then whatever the server
 * sends on top.
 */
#include "model/ZQVipData.h"

#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

void ZQVipData::initBuiltInLevel(const char* code, const char* name, int red, int green, int blue,
                                 const std::string& pictureStem) {
    setCode(engine::Value(code));
    setName(engine::Value(name));
    // Each component must lie in 0 to 255, or it spills into its neighbour: 255, 185, 81 gives
    // 16759121.
    setTextColor(red * 65536 + green * 256 + blue);
    setRequirementScore(500);
    setTimeBonusMultiplier(3.0f);
    setMegaTimeBonusMultiplier(9.0f);
    setLeaderboardRewardMultiplier(2.0f);
    setPurchaseMultiplier(2.0f);
    // The stem alone selects all three pictures: "gold" gives "icon/icon_vip_gold.png" here.
    setIconFileName(engine::Value("icon/icon_vip_" + pictureStem + ".png"));
    setTextIconFileName(engine::Value("icon/text_icon_vip_" + pictureStem + ".png"));
    setBgFileName(engine::Value("icon/bg_vip_" + pictureStem + ".png"));
}

void ZQVipData::updateData(const nlohmann::json& level) {
    if (auto v = ZQJson::optString(level, "name")) setName(engine::Value(*v));
    // Tests the optional, not the number, so a score of 0 from the server does replace the
    // built-in 500.
    if (auto v = ZQJson::optInt(level, "requirement_score")) setRequirementScore(*v);
    if (auto v = ZQJson::optFloat(level, "time_bonus_multiplier")) setTimeBonusMultiplier(*v);
    if (auto v = ZQJson::optFloat(level, "mega_time_bonus_multiplier")) setMegaTimeBonusMultiplier(*v);
    if (auto v = ZQJson::optFloat(level, "leaderboard_reward_multiplier")) setLeaderboardRewardMultiplier(*v);
    if (auto v = ZQJson::optFloat(level, "purchase_multiplier")) setPurchaseMultiplier(*v);
}
