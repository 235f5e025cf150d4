/*
 * Holds one participant's identity beside the round values of the base record, which updateResult
 * changes piece by piece and resetGameData clears.
 */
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
    // resetGameData leaves the name alone, so init clears it separately.
    playerName_.clear();
    return true;
}

void ZQTaixiuPlayer::updateResult(const nlohmann::json& result) {
    if (ZQJson::has(result, "change")) setChange(ZQJson::getInt64(result, "change", getChange()));
    if (ZQJson::has(result, "result")) {
        setResult(engine::Value(ZQJson::getString(result, "result", getResult().asString())));
    }
    if (ZQJson::has(result, "total_gain")) setTotalGain(ZQJson::getInt64(result, "total_gain", getTotalGain()));
}

void ZQTaixiuPlayer::resetGameData() {
    resetRoundFields();
    // The type is declared in this class, outside the base's round fields, so it is cleared here.
    playerType_.clear();
}
