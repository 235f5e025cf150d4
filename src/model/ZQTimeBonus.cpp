#include "model/ZQTimeBonus.h"

#include "model/ZQModelRead.h"
#include "util/ZQUtils.h"

#include <nlohmann/json.hpp>

using namespace ZQModelRead;

ZQTimeBonus* ZQTimeBonus::create() {
    auto* bonus = new ZQTimeBonus();
    bonus->autorelease();
    return bonus;
}

void ZQTimeBonus::updateData(const nlohmann::json& data) {
    ZQUtils::printJson(data);
    if (auto v = optServerDate(data, "will_receive_bonus_at")) willReceiveBonusAt = *v;
    if (auto v = optServerDate(data, "last_received_bonus")) lastReceivedBonus = *v;
    readFloat(data, "time_left", timeLeft);
    readInt64(data, "bonus", bonus);
    readInt64(data, "next_bonus", nextBonus);
    readInt(data, "last_bonus_index", lastBonusIndex);
}
