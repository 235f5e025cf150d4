/*
 * Creates records and fills them from the server's JSON. Each member found goes through its
 * virtual setter, so a partial object such as one with only "win_count" changes that count alone.
 */
#include "model/ZQAchievement.h"

#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

// The caller must retain the record to keep it beyond the autorelease pool.
ZQAchievement* ZQAchievement::create() {
    auto* achievement = new ZQAchievement();
    achievement->autorelease();
    return achievement;
}

void ZQAchievement::setData(const nlohmann::json& achievement) {
    if (auto v = ZQJson::optInt(achievement, "id")) setIdObject(*v);
    if (auto v = ZQJson::optString(achievement, "game_code")) setGameCode(engine::Value(*v));
    if (auto v = ZQJson::optInt(achievement, "player_id")) setPlayerId(*v);
    if (auto v = ZQJson::optInt(achievement, "win_count")) setWinCount(*v);
    if (auto v = ZQJson::optInt(achievement, "lose_count")) setLoseCount(*v);
    if (auto v = ZQJson::optInt(achievement, "draw_count")) setDrawCount(*v);
    if (auto v = ZQJson::optInt(achievement, "quit_count")) setQuitCount(*v);
    if (auto v = ZQJson::optInt64(achievement, "biggest_win")) setBiggestWin(*v);
}
