#include "model/ZQGame.h"

#include "engine/base/Log.h"
#include "model/ZQBetEntry.h"
#include "model/ZQModelRead.h"
#include "model/ZQRoom.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace ZQModelRead;

ZQGame::~ZQGame() = default;

bool ZQGame::init() {
    return true;
}

void ZQGame::updateData(const nlohmann::json& game) {
    if (auto v = optInt(game, "turn_time")) setSecondsForEachTurn(*v);
    if (auto v = optInt(game, "min_players")) setMinNumberOfPlayers(*v);
    if (auto v = optInt(game, "max_players")) setMaxNumberOfPlayers(*v);
    if (auto v = optInt(game, "default_players")) setDefaultNumberOfPlayers(*v);
    if (auto v = optFloat(game, "requirement_multiplier")) setRequirementMultiplier(*v);
    if (auto v = optString(game, "room_type")) setRoomType(engine::Value(*v));
    if (auto v = optStringList(game, "properties")) setProperties(*v);
    if (auto v = optString(game, "currency_type")) setCurrencyType(*v);
    rebuildBetEntries(game);
    updateDataSpecificForGame(game);
}

void ZQGame::rebuildBetEntries(const nlohmann::json& game) {
    if (ZQJson::has(game, "bet_data") && !ZQJson::isArrayMember(game, "bet_data")) {
        engine::log("game: \"bet_data\" is not a list; the bet levels stay as they were");
        return;
    }
    betEntries.clear();
    for (const nlohmann::json& level : ZQJson::getArray(game, "bet_data")) {
        if (!level.is_object()) {
            engine::log("game: a bet level that is not an object is skipped");
            continue;
        }
        ZQBetEntry* entry = ZQBetEntry::create();
        entry->updateData(level);
        betEntries.pushBack(entry);
    }
}

void ZQGame::updateDataSpecificForGame(const nlohmann::json&) {}

void ZQGame::updateSession(const nlohmann::json&) {}

void ZQGame::resetGameData() {}

void ZQGame::cleanupWhenLeaveRoom() {}

bool ZQGame::hasProperties(const std::string& property) const {
    return std::find(properties_.begin(), properties_.end(), property) != properties_.end();
}

std::vector<int32_t> ZQGame::getPossibleMinBets() const {
    std::vector<int32_t> minBets;
    for (const ZQBetEntry* entry : betEntries) minBets.push_back(entry->getMinBet());
    return minBets;
}

std::vector<int32_t> ZQGame::getPossibleBets(int32_t minBet) const {
    std::vector<int32_t> bets;
    auto it = std::find_if(betEntries.begin(), betEntries.end(),
                           [minBet](const ZQBetEntry* entry) { return entry->getMinBet() == minBet; });
    if (it == betEntries.end()) return bets;
    const ZQBetEntry* level = *it;
    const int64_t maxBet = level->getMaxBet();
    const int64_t step = level->getStep();
    // 64-bit, so that a maximum near the top of the 32-bit range cannot wrap the running amount.
    for (int64_t amount = level->getMinBet(); amount <= maxBet; amount += step) {
        if (bets.size() == kMaxPossibleBets) {
            engine::log("game: bet level %d offers more than %zu bets; the rest are dropped", minBet,
                        kMaxPossibleBets);
            break;
        }
        bets.push_back(static_cast<int32_t>(amount));
        if (step <= 0) break;
    }
    return bets;
}

ZQBetEntry* ZQGame::getBetEntry(int32_t minBet) const {
    for (ZQBetEntry* entry : betEntries) {
        if (entry->getMinBet() == minBet) return entry;
    }
    return betEntries.front();
}
