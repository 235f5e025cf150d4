#include "model/ZQAchievement.h"

#include "model/ZQModelRead.h"

#include <nlohmann/json.hpp>

using namespace ZQModelRead;

ZQAchievement* ZQAchievement::create() {
    auto* achievement = new ZQAchievement();
    achievement->autorelease();
    return achievement;
}

void ZQAchievement::setData(const nlohmann::json& achievement) {
    if (auto v = optInt(achievement, "id")) setIdObject(*v);
    if (auto v = optString(achievement, "game_code")) setGameCode(engine::Value(*v));
    if (auto v = optInt(achievement, "player_id")) setPlayerId(*v);
    if (auto v = optInt(achievement, "win_count")) setWinCount(*v);
    if (auto v = optInt(achievement, "lose_count")) setLoseCount(*v);
    if (auto v = optInt(achievement, "draw_count")) setDrawCount(*v);
    if (auto v = optInt(achievement, "quit_count")) setQuitCount(*v);
    if (auto v = optInt64(achievement, "biggest_win")) setBiggestWin(*v);
}
