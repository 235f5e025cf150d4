/*
 * Holds the behaviour shared by the room games: reading the server's description, deriving the
 * bets on offer and running one round push through a fixed sequence. updateData fills the plain
 * settings, rebuilds the bet levels and then hands the same JSON to the concrete game. A push is
 * first classified by name with sessionPushOf, and applySessionPush then drives the virtual hooks.
 * The hooks defined here are empty, so a game overrides just those it needs.
 */
#include "model/ZQGame.h"

#include "engine/base/Log.h"
#include "model/ZQBetEntry.h"
#include "model/ZQRoom.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cinttypes>

ZQGame::~ZQGame() = default;

ZQGame::SessionPush ZQGame::sessionPushOf(const std::string& method) const {
    if (sessionMethods_.empty()) {
        // Built on first use because code and currency are set after construction; both setters
        // empty the cache so the next call rebuilds it. Code "abc" in "money" gives
        // "abc_money_start_game_session" at index 0.
        const std::string prefix = getGameCode().asString() + "_" + getCurrencyType();
        sessionMethods_ = {prefix + "_start_game_session", prefix + "_change_game_session",
                           prefix + "_finish_game_session"};
    }
    if (method == sessionMethods_[0]) return SessionPush::Start;
    if (method == sessionMethods_[1]) return SessionPush::Change;
    if (method == sessionMethods_[2]) return SessionPush::Finish;
    return SessionPush::None;
}

bool ZQGame::init() {
    return true;
}

void ZQGame::applySessionPush(SessionPush push, const nlohmann::json& data) {
    if (push == SessionPush::None) return;
    // Preparation comes first so that clearing old state cannot wipe what updateSession is about
    // to read in.
    prepareForSession(push, data);
    updateSession(data);
    if (push == SessionPush::Start) {
        notifyDidStart();
    } else if (push == SessionPush::Change) {
        notifyDidChange();
    } else {
        notifyDidFinish();
        // Cleared only after the finish notice, so whoever handles that notice can still read the
        // final state of the round.
        if (!keepsFinishedRound()) resetGameData();
    }
}

void ZQGame::updateData(const nlohmann::json& game) {
    if (auto v = ZQJson::optInt(game, "turn_time")) setSecondsForEachTurn(*v);
    int32_t players = 0;
    if (ZQJson::readCount(game, "min_players", players, ZQRoom::kMaxSeats)) setMinNumberOfPlayers(players);
    if (ZQJson::readCount(game, "max_players", players, ZQRoom::kMaxSeats)) setMaxNumberOfPlayers(players);
    if (ZQJson::readCount(game, "default_players", players, ZQRoom::kMaxSeats)) setDefaultNumberOfPlayers(players);
    if (auto v = ZQJson::optFloat(game, "requirement_multiplier")) setRequirementMultiplier(*v);
    if (auto v = ZQJson::optString(game, "room_type")) setRoomType(engine::Value(*v));
    if (auto v = ZQJson::optStringList(game, "properties")) setProperties(*v);
    if (auto v = ZQJson::optString(game, "currency_type")) setCurrencyType(*v);
    // The levels are rebuilt before the game-specific step, which can therefore rely on betEntries
    // matching this description.
    rebuildBetEntries(game);
    updateDataSpecificForGame(game);
}

void ZQGame::rebuildBetEntries(const nlohmann::json& game) {
    // Only a member that is present with another type stops here and keeps the old levels. When
    // has() finds no member, the code goes on and clears them.
    if (ZQJson::has(game, "bet_data") && !ZQJson::isArrayMember(game, "bet_data")) {
        engine::log("game: \"bet_data\" is not a list; the bet levels stay as they were");
        return;
    }
    betEntries.clear();
    const nlohmann::json& levels = ZQJson::getArray(game, "bet_data");
    if (levels.size() > kMaxBetLevels) {
        engine::log("game: %zu bet levels, the screens show %zu; the rest are ignored", levels.size(), kMaxBetLevels);
    }
    for (const nlohmann::json& level : levels) {
        // The cap counts levels kept, not entries read: skipped entries that are not objects use
        // up none of the 100 places.
        if (betEntries.size() == kMaxBetLevels) break;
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

std::vector<int64_t> ZQGame::getPossibleMinBets() const {
    std::vector<int64_t> minBets;
    for (const ZQBetEntry* entry : betEntries) minBets.push_back(entry->getMinBet());
    return minBets;
}

std::vector<int64_t> ZQGame::getPossibleBets(int64_t minBet) const {
    std::vector<int64_t> bets;
    // When two levels share a minimum, the first in server order supplies the bets, although
    // getPossibleMinBets lists that minimum twice.
    auto it = std::find_if(betEntries.begin(), betEntries.end(),
                           [minBet](const ZQBetEntry* entry) { return entry->getMinBet() == minBet; });
    if (it == betEntries.end()) return bets;
    const ZQBetEntry* level = *it;
    const int64_t maxBet = level->getMaxBet();
    const int64_t step = level->getStep();
    // Minimum 100, maximum 350 and step 100 give 100, 200 and 300; 400 exceeds the maximum and
    // ends the loop. A minimum above the maximum never enters it.
    for (int64_t amount = level->getMinBet(); amount <= maxBet;) {
        // Checked before adding, so a level with exactly 1000 bets passes without a log line and
        // the 1001st triggers it.
        if (bets.size() == kMaxPossibleBets) {
            engine::log("game: bet level %" PRId64 " offers more than %zu bets; the rest are dropped", minBet,
                        kMaxPossibleBets);
            break;
        }
        bets.push_back(amount);
        // A maximum near the top of the range must not wrap the running amount.
        if (step <= 0 || __builtin_add_overflow(amount, step, &amount)) break;
    }
    return bets;
}

ZQBetEntry* ZQGame::getBetEntry(int64_t minBet) const {
    for (ZQBetEntry* entry : betEntries) {
        if (entry->getMinBet() == minBet) return entry;
    }
    // An unknown minimum falls back to the first level, so a caller that needs an exact match must
    // compare getMinBet() on the result.
    return betEntries.front();
}
