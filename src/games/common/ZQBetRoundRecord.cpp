/*
 * Reads player ids and round results from session JSON into a bet table's record, and clears that
 * record between rounds.
 */
#include "games/common/ZQBetRoundRecord.h"

#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

std::vector<int32_t> ZQBetRoundRecord::readPlayerIds(const nlohmann::json& list) {
    std::vector<int32_t> ids;
    if (!list.is_array()) return ids;
    ids.reserve(list.size());
    for (const nlohmann::json& item : list) {
        // Other items are skipped without a gap: [7, "8", 9] gives 7 and 9, so positions may
        // differ from the JSON list.
        if (item.is_number_integer()) ids.push_back(ZQJson::asInt(item));
    }
    return ids;
}

void ZQBetRoundRecord::readRoundResult(const nlohmann::json& entry) {
    setChange(ZQJson::getInt64(entry, "change"));
    setResult(engine::Value(ZQJson::getString(entry, "result")));
    setTotalGain(ZQJson::getInt64(entry, "total_gain"));
    setHasResult(true);
}

void ZQBetRoundRecord::resetRoundFields() {
    setTurnTime(0);
    setIsReady(false);
    setResult(engine::Value(""));
    setChange(0);
    setTotalGain(0);
    setGainResult(engine::Value(""));
    setHasResult(false);
}
