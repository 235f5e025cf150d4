/*
 * Holds one player's bets as a list of entries, each an amount with its set of numbers. Two JSON
 * layouts can fill the list, and both replace the earlier bets and add the new ones through
 * appendEntry, which also serves clone and enforces the size limit.
 */
#include "games/roulette/ZQRouletteChipData.h"

#include "engine/scene/Creation.h"
#include "games/roulette/ZQRouletteLogic.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>

ZQRouletteChipData* ZQRouletteChipData::create() {
    auto* data = new ZQRouletteChipData();
    return engine::autoreleasedIf(data, data->init());
}

ZQRouletteChipData::~ZQRouletteChipData() { entries.clear(); }

void ZQRouletteChipData::appendEntry(int64_t amount, const ZQRouletteChipDataEntry::NumberSet& numbers) {
    // Bets beyond the limit are dropped silently, so the total counts only the entries kept.
    if (entries.size() >= kMaxEntries) return;
    ZQRouletteChipDataEntry* entry = ZQRouletteChipDataEntry::create();
    entry->setNumbers(numbers);
    entry->setBetAmount(amount);
    entries.pushBack(entry);
}

// Keys are amounts and values are lists of number codes: "50" with two codes makes two entries of
// 50 each. Input that is no object still empties the list.
void ZQRouletteChipData::updateWithData(const nlohmann::json& data) {
    cleanup();
    if (!data.is_object()) return;
    for (auto it = data.begin(); it != data.end(); ++it) {
        // A key that does not start with a number reads as 0.
        const int64_t amount = std::atoll(it.key().c_str());
        if (!it.value().is_array()) continue;
        for (const nlohmann::json& code : it.value()) {
            if (!code.is_string()) continue;
            appendEntry(amount, ZQRouletteLogic::getNumbersFromNumbersCode(code.get<std::string>()));
        }
    }
}

void ZQRouletteChipData::updateWithMapData(const nlohmann::json& data) {
    // Without "entries" the present bets stay, unlike in updateWithData.
    if (!ZQJson::has(data, "entries")) return;
    cleanup();
    for (const nlohmann::json& element : ZQJson::getArray(data, "entries")) {
        ZQRouletteChipDataEntry::NumberSet numbers;
        for (const nlohmann::json& number : ZQJson::getArray(element, "numbers")) {
            // Repeated numbers collapse in the set; an element with no usable number still makes
            // an entry.
            if (number.is_string()) numbers.insert(number.get<std::string>());
        }
        appendEntry(ZQJson::getInt64(element, "bet"), numbers);
    }
}

int64_t ZQRouletteChipData::getTotalBet() const {
    int64_t total = 0;
    // The sum stops at the limit of the type instead of wrapping round to a negative total.
    for (const ZQRouletteChipDataEntry* entry : entries) total = ZQJson::addSaturated(total, entry->getBetAmount());
    return total;
}

void ZQRouletteChipData::cleanup() { entries.clear(); }

// Returns the bare array, without the "entries" key that updateWithMapData looks for.
nlohmann::json ZQRouletteChipData::getJsonData() const {
    nlohmann::json list = nlohmann::json::array();
    for (const ZQRouletteChipDataEntry* entry : entries) list.push_back(entry->getJsonData());
    return list;
}

// Copies the entries directly: the tables clone every player's record on every session update.
ZQRouletteChipData* ZQRouletteChipData::clone() const {
    // The copy gets entries of its own and is autoreleased, so a caller that keeps it must hold a
    // reference.
    ZQRouletteChipData* copy = ZQRouletteChipData::create();
    if (!copy) return nullptr;
    for (const ZQRouletteChipDataEntry* entry : entries) copy->appendEntry(entry->getBetAmount(), entry->numbers());
    return copy;
}
