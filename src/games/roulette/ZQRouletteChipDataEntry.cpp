/*
 * Creates a chip's autoreleased record and writes it out as JSON.
 */
#include "games/roulette/ZQRouletteChipDataEntry.h"

#include "engine/scene/Creation.h"

#include <nlohmann/json.hpp>

ZQRouletteChipDataEntry* ZQRouletteChipDataEntry::create() {
    auto* entry = new ZQRouletteChipDataEntry();
    return engine::autoreleasedIf(entry, entry->init());
}

nlohmann::json ZQRouletteChipDataEntry::getJsonData() const {
    nlohmann::json numbers = nlohmann::json::array();
    // The set sorts as text, so the numbers "2" and "10" are written as ["10", "2"].
    for (const std::string& number : numbers_) numbers.push_back(number);
    return {{"bet", betAmount_}, {"numbers", numbers}};
}
