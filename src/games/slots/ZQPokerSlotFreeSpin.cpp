/*
 * Creates autoreleased free-spin records, which a caller must retain to keep, and fills them from
 * JSON with each field's current value as the fallback.
 */
#include "games/slots/ZQPokerSlotFreeSpin.h"

#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

ZQPokerSlotFreeSpin* ZQPokerSlotFreeSpin::create() {
    auto* record = new ZQPokerSlotFreeSpin();
    record->autorelease();
    return record;
}

ZQPokerSlotFreeSpin::~ZQPokerSlotFreeSpin() = default;

void ZQPokerSlotFreeSpin::updateData(const nlohmann::json& data) {
    bet_ = ZQJson::getInt64(data, "bet", bet_);
    amount_ = ZQJson::getInt64(data, "amount", amount_);
    multiple_ = ZQJson::getInt(data, "multiple", multiple_);
}
