/*
 * Stores a result item whole, then overlays its members on the round fields, whose current values
 * serve as defaults.
 */
#include "games/common/ZQCardRoundRecord.h"

#include "util/ZQJson.h"

void ZQCardRoundRecord::readRoundResult(const nlohmann::json& item) {
    resultData_ = item;
    result_ = engine::Value(ZQJson::getString(item, "result", result_.asString()));
    change_ = ZQJson::getInt64(item, "change", change_);
    money_ = ZQJson::getInt64(item, "money", money_);
    hasResult_ = true;
}
