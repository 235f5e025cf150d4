#include "games/taixiu/ZQTaixiuPlayer.h"

#include "engine/scene/Creation.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

ZQTaixiuPlayer* ZQTaixiuPlayer::create() {
    auto* player = new ZQTaixiuPlayer();
    return engine::autoreleasedIf(player, player->init());
}

bool ZQTaixiuPlayer::init() {
    resetGameData();
    playerName_.clear();
    return true;
}

void ZQTaixiuPlayer::updateResult(const nlohmann::json& result) {
    if (ZQJson::has(result, "change")) change_ = ZQJson::getInt64(result, "change", change_);
    if (ZQJson::has(result, "result")) result_ = engine::Value(ZQJson::getString(result, "result", result_.asString()));
    if (ZQJson::has(result, "total_gain")) totalGain_ = ZQJson::getInt64(result, "total_gain", totalGain_);
}

void ZQTaixiuPlayer::resetGameData() {
    change_ = 0;
    totalGain_ = 0;
    result_ = engine::Value(std::string());
    playerType_.clear();
}
