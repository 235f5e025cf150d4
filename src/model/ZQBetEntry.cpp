/*
 * Fills a bet level from JSON and answers which position a chip value has. setChipValues keeps the
 * chip list and its lookup table in step, so every change of the list must go through it.
 */
#include "model/ZQBetEntry.h"

#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

#include <utility>

ZQBetEntry* ZQBetEntry::create() {
    auto* entry = new ZQBetEntry();
    entry->autorelease();
    return entry;
}

void ZQBetEntry::updateData(const nlohmann::json& level) {
    if (auto v = ZQJson::optInt64(level, "min_bet")) setMinBet(*v);
    if (auto v = ZQJson::optInt64(level, "max_bet")) setMaxBet(*v);
    if (auto v = ZQJson::optInt64(level, "step")) setStep(*v);
    if (auto v = ZQJson::optInt64List(level, "chip_values")) setChipValues(std::move(*v));
    if (auto v = ZQJson::optString(level, "image_name")) setImageName(engine::Value(*v));
    if (auto v = ZQJson::optString(level, "image_url")) setImageUrl(engine::Value(*v));
    if (auto v = ZQJson::optInt64(level, "create_room_requirement_z")) setOwnerRequirement(*v);
    if (auto v = ZQJson::optInt64(level, "owner_sell_price")) setOwnerSellPrice(*v);
}

void ZQBetEntry::setChipValues(std::vector<int64_t> values) {
    chipValues_ = std::move(values);
    firstPositions_.clear();
    firstPositions_.reserve(chipValues_.size());
    // emplace does not overwrite an existing key, so the first position wins: for 10, 50, 10 the
    // table holds 10 at 0 and 50 at 1.
    for (size_t i = 0; i < chipValues_.size(); ++i) firstPositions_.emplace(chipValues_[i], static_cast<int>(i));
}

int ZQBetEntry::indexOfChipValue(int64_t value) const {
    const auto found = firstPositions_.find(value);
    return found == firstPositions_.end() ? -1 : found->second;
}
