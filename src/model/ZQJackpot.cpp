#include "model/ZQJackpot.h"

#include "model/ZQModelRead.h"

#include <nlohmann/json.hpp>

using namespace ZQModelRead;

ZQJackpot* ZQJackpot::create() {
    auto* jackpot = new ZQJackpot();
    jackpot->autorelease();
    return jackpot;
}

void ZQJackpot::updateData(const nlohmann::json& jackpot) {
    if (auto v = optString(jackpot, "code")) setCode(*v);
    if (auto v = optString(jackpot, "currency_type")) setCurrencyType(*v);
    if (auto v = optInt64(jackpot, "value")) setValue(*v);
    if (auto v = optBool(jackpot, "available")) setAvailable(*v);
    if (auto v = optString(jackpot, "available_until")) setAvailableUntil(*v);
    if (auto v = optString(jackpot, "available_at")) setAvailableAt(*v);
}
