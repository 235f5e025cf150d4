/*
 * Keeps one won jackpot and fills it from JSON.
 */
#include "games/slots/ZQSlotJackpotWin.h"

#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

ZQSlotJackpotWin* ZQSlotJackpotWin::create() {
    // The autorelease pool takes over the creating reference, so a caller that keeps the record
    // must retain it.
    auto* record = new ZQSlotJackpotWin();
    record->autorelease();
    return record;
}

ZQSlotJackpotWin::~ZQSlotJackpotWin() = default;

void ZQSlotJackpotWin::updateData(const nlohmann::json& data) {
    jackpotCode_ = ZQJson::getString(data, "jackpot_code", jackpotCode_);
    value_ = ZQJson::getInt64(data, "value", value_);
}
