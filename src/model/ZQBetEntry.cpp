#include "model/ZQBetEntry.h"

#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>

ZQBetEntry* ZQBetEntry::create() {
    auto* entry = new ZQBetEntry();
    entry->autorelease();
    return entry;
}

void ZQBetEntry::updateData(const nlohmann::json& level) {
    if (auto v = ZQJson::optInt64(level, "min_bet")) setMinBet(*v);
    if (auto v = ZQJson::optInt64(level, "max_bet")) setMaxBet(*v);
    if (auto v = ZQJson::optInt64(level, "step")) setStep(*v);
    if (auto v = ZQJson::optInt64List(level, "chip_values")) chipValues = std::move(*v);
    if (auto v = ZQJson::optString(level, "image_name")) setImageName(engine::Value(*v));
    if (auto v = ZQJson::optString(level, "image_url")) setImageUrl(engine::Value(*v));
    if (auto v = ZQJson::optInt64(level, "create_room_requirement_z")) setOwnerRequirement(*v);
    if (auto v = ZQJson::optInt64(level, "owner_sell_price")) setOwnerSellPrice(*v);
}

int ZQBetEntry::indexOfChipValue(int64_t value) const {
    auto it = std::find(chipValues.begin(), chipValues.end(), value);
    return it == chipValues.end() ? -1 : static_cast<int>(it - chipValues.begin());
}
