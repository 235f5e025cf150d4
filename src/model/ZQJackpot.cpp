/*
 * Creates autoreleased jackpot records and merges server JSON into them member by member, so an
 * update may carry just the members that changed.
 */
#include "model/ZQJackpot.h"

#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

ZQJackpot* ZQJackpot::create() {
    auto* jackpot = new ZQJackpot();
    jackpot->autorelease();
    return jackpot;
}

void ZQJackpot::updateData(const nlohmann::json& jackpot) {
    // Values pass through the virtual setters, so an override sees each assigned one.
    if (auto v = ZQJson::optString(jackpot, "code")) setCode(*v);
    if (auto v = ZQJson::optString(jackpot, "currency_type")) setCurrencyType(*v);
    if (auto v = ZQJson::optInt64(jackpot, "value")) setValue(*v);
    if (auto v = ZQJson::optBool(jackpot, "available")) setAvailable(*v);
    if (auto v = ZQJson::optString(jackpot, "available_until")) setAvailableUntil(*v);
    if (auto v = ZQJson::optString(jackpot, "available_at")) setAvailableAt(*v);
}
