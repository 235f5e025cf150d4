/*
 * Creates the bonus record in the release pool and merges server data into it, field by field.
 */
#include "model/ZQTimeBonus.h"

#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include <nlohmann/json.hpp>

ZQTimeBonus* ZQTimeBonus::create() {
    auto* bonus = new ZQTimeBonus();
    bonus->autorelease();
    return bonus;
}

void ZQTimeBonus::updateData(const nlohmann::json& data) {
    ZQUtils::printJson(data);
    // The date is assigned only when the optional holds one; otherwise the earlier date stays.
    if (auto v = ZQJson::optServerDate(data, "will_receive_bonus_at")) willReceiveBonusAt = *v;
    if (auto v = ZQJson::optServerDate(data, "last_received_bonus")) lastReceivedBonus = *v;
    ZQJson::readFloat(data, "time_left", timeLeft);
    ZQJson::readInt64(data, "bonus", bonus);
    ZQJson::readInt64(data, "next_bonus", nextBonus);
    ZQJson::readInt(data, "last_bonus_index", lastBonusIndex);
}
