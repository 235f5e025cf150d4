/*
 * Turns the server's Roulette session data into the state the table reads, and the player's bets
 * into socket requests. The object observes the socket client from init to its destructor. Pushes
 * are passed on to the inherited session handling, updateSession unpacks their contents into the
 * roll, the seconds and the round records, and the notify methods tell the delegate. The bet
 * requests all need a current room and give a null value without one.
 */
#include "games/roulette/ZQRouletteGame.h"

#include "engine/scene/Creation.h"
#include "games/roulette/ZQRouletteGameDelegate.h"
#include "games/roulette/ZQRouletteLogic.h"
#include "model/ZQGameManager.h"
#include "model/ZQLog.h"
#include "model/ZQRoom.h"
#include "net/ZQSocketClient.h"
#include "table/ZQGameIdentity.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

#include <cinttypes>
#include <cstdio>
#include <limits>

namespace {

std::string keyForId(int32_t id) {
    // The longest 32-bit value, -2147483648, takes 11 characters and the terminator, so 16 bytes
    // are enough.
    char text[16];
    std::snprintf(text, sizeof text, "%" PRId32, id);
    return text;
}

}  // namespace

ZQRouletteGame* ZQRouletteGame::create() {
    auto* game = new ZQRouletteGame();
    return engine::autoreleasedIf(game, game->init());
}

bool ZQRouletteGame::init() {
    if (!ZQGame::init()) return false;
    applyGameIdentity(this, {"ROULETTE", "Roulette", "Roulette", "Roulette", "roulette", "icon/roulette_icon.png",
                             "icon/roulette_bg.png", 20});
    setSecondsUntilGameEnd(0);
    ZQSocketClient::getInstance()->addObserver(this);
    return true;
}

ZQRouletteGame::~ZQRouletteGame() {
    players.clear();
    ZQSocketClient::forgetObserver(this);
}

ZQRoulettePlayer* ZQRouletteGame::getPlayer(int32_t id) const { return players.find(id); }

std::vector<int64_t> ZQRouletteGame::getChipValuesForMinBet(int64_t minBet) const {
    ZQBetEntry* level = getBetEntry(minBet);
    return level ? level->getChipValues() : std::vector<int64_t>();
}

void ZQRouletteGame::updateDataSpecificForGame(const nlohmann::json&) {}

// --- Game state ---

void ZQRouletteGame::updateSession(const nlohmann::json& session) {
    // The order matters. The roll decides whether seconds and chips are read at all, the seconds
    // must be set before applyPlayerIds hands them to the players, and the player list must be
    // current before chips, ready marks and results are spread over it. A key that is absent
    // leaves its part of the state unchanged.
    roll = ZQJson::getString(session, "roll");
    if (!roll.empty()) {
        setSecondsUntilGameEnd(0);
        writeLog("Quay số: " + roll);
    } else {
        setSecondsUntilGameEnd(ZQJson::getNumber(session, "duration_utils_end_game"));
    }
    if (ZQJson::has(session, "last_rolls")) {
        lastRolls.clear();
        for (const nlohmann::json& item : ZQJson::getArray(session, "last_rolls")) {
            lastRolls.push_back(ZQJson::asString(item));
        }
    }
    if (ZQJson::has(session, "players_id")) applyPlayerIds(ZQJson::getArray(session, "players_id"));
    // Once a roll is known the chips are no longer replaced, so the records keep those of the
    // betting phase while the result is shown.
    if (roll.empty() && ZQJson::has(session, "chip_data")) applyChips(ZQJson::getObject(session, "chip_data"));
    if (ZQJson::has(session, "ready_data")) applyReadyMarks(ZQJson::getObject(session, "ready_data"));
    if (ZQJson::has(session, "result_data")) applyResults(ZQJson::getObject(session, "result_data"));
}

void ZQRouletteGame::applyPlayerIds(const nlohmann::json& ids) {
    const double seconds = getSecondsUntilGameEnd();
    // The seconds are read once and captured by value, so the callback gives the same turn time to
    // whichever players it is called for.
    players.assignIds(ZQBetRoundRecord::readPlayerIds(ids), ZQRoundRecordList<ZQRoulettePlayer>::newRecord,
                      [seconds](ZQRoulettePlayer* player) { player->setTurnTime(seconds); });
}

void ZQRouletteGame::applyChips(const nlohmann::json& chipData) {
    // Walks the round records and not the JSON, so chips of an id without a record are ignored. A
    // record whose id is absent from the data ends up without entries, because updateWithData
    // replaces them.
    for (ZQRoulettePlayer* player : players) {
        const std::string key = keyForId(player->getPlayerId());
        const nlohmann::json& member = ZQJson::getObject(chipData, key.c_str());
        player->getChipData()->updateWithData(member);
    }
}

void ZQRouletteGame::applyReadyMarks(const nlohmann::json& readyData) {
    for (ZQRoulettePlayer* player : players) {
        player->setIsReady(ZQJson::getBool(readyData, keyForId(player->getPlayerId()).c_str()));
    }
}

void ZQRouletteGame::applyResults(const nlohmann::json& resultData) {
    for (ZQRoulettePlayer* player : players) {
        const nlohmann::json& result = ZQJson::getObject(resultData, keyForId(player->getPlayerId()).c_str());
        // Unlike the chips, a missing or empty result is skipped, and the player keeps what he
        // had.
        if (!result.empty()) player->updateResult(result);
    }
}

// Clears what belongs to one round but keeps the player records themselves; cleanupWhenLeaveRoom
// drops those too.
void ZQRouletteGame::resetGameData() {
    setSecondsUntilGameEnd(0);
    for (ZQRoulettePlayer* player : players) player->resetGameData();
    roll.clear();
    lastRolls.clear();
    writeLog("=== kết thúc ván ===");
}

void ZQRouletteGame::cleanupWhenLeaveRoom() {
    resetGameData();
    players.clear();
}

void ZQRouletteGame::writeLog(const std::string& text) {
    ZQLog* line = ZQLog::create();
    line->setLog(engine::Value(text));
    ZQGameManager::getInstance()->addLog(line);
}

// --- Requests ---

engine::Value ZQRouletteGame::addBet(const std::set<std::string>& numbers, int64_t amount,
                                     const std::string& addType, engine::Ref* target,
                                     const ZQRequestCallback& callback) {
    ZQRoom* room = ZQGameManager::getInstance()->getCurrentRoom();
    // An amount of 0 or less is refused here, before the numbers are turned into their code and
    // sent.
    if (!room || amount <= 0) return engine::Value();
    return ZQSocketClient::getInstance()->rouletteAddBet(this, room, ZQRouletteLogic::getHighlightNumbersCode(numbers),
                                                         amount, addType, target, callback);
}

engine::Value ZQRouletteGame::reuseOldBet(engine::Ref* target, const ZQRequestCallback& callback) {
    ZQRoom* room = ZQGameManager::getInstance()->getCurrentRoom();
    // The null value tells the caller that no answer will come, so a wait it has started must be
    // ended there.
    if (!room) return engine::Value();
    return ZQSocketClient::getInstance()->rouletteReuseOldBet(this, room, target, callback);
}

engine::Value ZQRouletteGame::doubleReuseOldBet(engine::Ref* target, const ZQRequestCallback& callback) {
    ZQRoom* room = ZQGameManager::getInstance()->getCurrentRoom();
    if (!room) return engine::Value();
    return ZQSocketClient::getInstance()->rouletteDoubleReuseOldBet(this, room, target, callback);
}

// --- Server ---

void ZQRouletteGame::socketClientDidReceiveResponse(const engine::Value&, const nlohmann::json&, const nlohmann::json&) {}

void ZQRouletteGame::socketClientDidReceiveRequest(const nlohmann::json& message) {
    // Pushes are dropped while no room is current, since there is no session to apply them to.
    if (!ZQGameManager::getInstance()->getCurrentRoom()) return;
    applySessionPush(sessionPushOf(ZQJson::getStringRef(message, "method")), ZQJson::getObject(message, "data"));
}

void ZQRouletteGame::notifyDidStart() {
    // The scene clears the delegate when it is destroyed, while this object may go on receiving
    // pushes, so each notify method checks for null.
    if (delegate_) delegate_->rouletteGameDidStart(this);
}

void ZQRouletteGame::notifyDidChange() {
    if (delegate_) delegate_->rouletteGameDidChange(this);
}

void ZQRouletteGame::notifyDidFinish() {
    if (delegate_) delegate_->rouletteGameDidFinish(this);
}

void ZQRouletteGame::prepareForSession(SessionPush push, const nlohmann::json&) {
    // A finish push ends the countdown at once; other pushes leave the seconds alone here.
    if (push == SessionPush::Finish) setSecondsUntilGameEnd(0);
}
