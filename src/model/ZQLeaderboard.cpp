/*
 * Appends leaderboard pages to one growing list and numbers the rows while doing so. Rank and
 * value carry over from the last row already held, so pages must arrive in order.
 */
#include "model/ZQLeaderboard.h"

#include "engine/base/Log.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include <nlohmann/json.hpp>

#include <optional>

ZQLeaderboard* ZQLeaderboard::create() {
    auto* leaderboard = new ZQLeaderboard();
    leaderboard->autorelease();
    return leaderboard;
}

void ZQLeaderboard::updateData(const nlohmann::json& page) {
    ZQUtils::printJson(page);
    const ZQRankedPlayer* last = rankedPlayers.back();
    // A page without a currency takes over that of the previous row.
    const std::string currencyType =
        ZQJson::optString(page, "currency_type").value_or(last ? last->getCurrencyType() : std::string());
    int32_t runningRank = 0;
    std::optional<int64_t> previousValue;
    if (last) {
        runningRank = last->getRank();
        previousValue = last->getValue();
    }
    for (const nlohmann::json& element : ZQJson::getArray(page, "results")) {
        auto value = ZQJson::optInt64(element, "value");
        if (!value || !ZQJson::optInt(element, "id")) {
            engine::log("leaderboard: a row without id or value is skipped");
            continue;
        }
        // Only a change of value raises the rank: 50, 50, 40 get 1, 1, 2, and a next page of 40,
        // 30 gets 2, 3.
        if (!previousValue || *value != *previousValue) ++runningRank;
        previousValue = value;
        // The page is const, so the rank goes into a copy, replacing any rank the server sent.
        nlohmann::json row = element;
        row["rank"] = runningRank;
        ZQRankedPlayer* rankedPlayer = ZQRankedPlayer::create();
        rankedPlayer->setCurrencyType(currencyType);
        rankedPlayer->updateData(row);
        rankedPlayers.pushBack(rankedPlayer);
    }
    ZQJson::readInt(page, "total", total_);
}
