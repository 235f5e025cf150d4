#include "games/common/ZQBetRoundRecord.h"

#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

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
