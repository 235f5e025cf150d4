/*
 * Copies each session message into plain fields and per-player records, which the table scene
 * reads back when it redraws. Server requests enter through socketClientDidReceiveRequest, which
 * handles the owner push here and hands the others to applySessionPush. updateSession then fills
 * the model in a fixed order, because the list of records must be current before chips and results
 * can be written into it. Subclasses supply the record type, the totals and the roll history
 * through virtual calls. The record with id 0 stays outside the list and lives from init to the
 * destructor.
 */
#include "games/common/ZQChipTableGame.h"

#include "engine/scene/Director.h"
#include "model/ZQGameManager.h"
#include "model/ZQLog.h"
#include "model/ZQRoom.h"
#include "net/ZQSocketClient.h"
#include "screen/ZQMessageManager.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

// A decimal player id key: leading digits, none read 0.
int32_t idFromKey(const std::string& key) { return static_cast<int32_t>(std::strtol(key.c_str(), nullptr, 10)); }

std::string keyForId(int32_t id) {
    // The longest value, -2147483648, takes 11 characters and a terminator, so it fits without
    // being cut.
    char text[16];
    std::snprintf(text, sizeof text, "%" PRId32, id);
    return text;
}

}  // namespace

// createRoundRecord is pure virtual, so the record is made here and not in the constructor, where
// a subclass's override could not be reached yet. The observer is added last, so an init that
// fails earlier registers nothing.
bool ZQChipTableGame::init() {
    if (!ZQGame::init()) return false;
    aggregatePlayer = createRoundRecord();
    if (!aggregatePlayer) return false;
    // The field is a raw pointer, so this retain keeps the record alive; the destructor releases
    // it.
    aggregatePlayer->retain();
    aggregatePlayer->setPlayerId(0);
    setSecondsUntilGameEnd(0);
    roll.clear();
    ZQSocketClient::getInstance()->addObserver(this);
    return true;
}

ZQChipTableGame::~ZQChipTableGame() {
    // The record is still null when init failed before creating it.
    if (aggregatePlayer) aggregatePlayer->release();
    players.clear();
    ZQSocketClient::forgetObserver(this);
}

ZQXocdiaPlayer* ZQChipTableGame::getPlayer(int32_t id) const { return players.find(id); }

// An amount that matches no bet level gives an empty list, from which the scene builds no chips.
std::vector<int64_t> ZQChipTableGame::getChipValuesForMinBet(int64_t minBet) const {
    ZQBetEntry* level = getBetEntry(minBet);
    return level ? level->getChipValues() : std::vector<int64_t>();
}

// Only adds to bet levels that already exist, matched by min_bet, so betEntries must be filled
// before this runs. An element for an unknown level is skipped.
void ZQChipTableGame::updateDataSpecificForGame(const nlohmann::json& game) {
    for (const nlohmann::json& element : ZQJson::getArray(game, "bet_data")) {
        const int64_t minBet = ZQJson::getInt64(element, "min_bet");
        ZQBetEntry* level = nullptr;
        for (ZQBetEntry* entry : betEntries) {
            if (entry->getMinBet() == minBet) {
                level = entry;
                break;
            }
        }
        if (!level) continue;
        const int64_t defaultPlayers = ZQJson::getInt64(element, "default_max_number_of_players");
        level->setDefaultNumberOfPlayers(
            ZQJson::boundedCount(defaultPlayers, ZQRoom::kMaxSeats, "default_max_number_of_players"));
        // Cleared first, so that receiving the data again replaces the list and does not lengthen
        // it.
        level->maxNumberOfPlayersList.clear();
        for (const nlohmann::json& count : ZQJson::getArray(element, "max_number_of_players_list")) {
            if (!count.is_number()) continue;
            level->maxNumberOfPlayersList.push_back(
                ZQJson::boundedCount(ZQJson::asInt64(count), ZQRoom::kMaxSeats, "max_number_of_players_list"));
        }
    }
}

// --- Session ---

void ZQChipTableGame::updateSession(const nlohmann::json& session) {
    roll = ZQJson::getString(session, "roll");
    binaryRoll = ZQJson::getString(session, "binary_roll");
    applyRollHistory(session);
    phase = ZQJson::getString(session, "phase");
    secondsToDisplay = ZQJson::getNumber(session, "seconds_until_next_phase");
    const nlohmann::json& betData = ZQJson::getObject(session, "bet_data");
    applyBetData(betData);
    // A session without players_id keeps the records it already has.
    if (ZQJson::has(session, "players_id")) {
        players.assignIds(ZQBetRoundRecord::readPlayerIds(ZQJson::getArray(session, "players_id")),
                          [this](int32_t id) { return newRoundRecord(id); });
    }
    // The reset comes before the chips are applied, so bets sent in the same start_phase session
    // are kept.
    if (phase == "start_phase") {
        for (ZQXocdiaPlayer* record : players) record->resetGameData();
    }
    // Runs even when player_data holds nothing, which then clears the chips of every record.
    applyPlayerChips(ZQJson::getObject(betData, "player_data"));
    if (ZQJson::has(session, "result_data")) applyResults(ZQJson::getObject(session, "result_data"));
}

ZQXocdiaPlayer* ZQChipTableGame::newRoundRecord(int32_t id) const {
    ZQXocdiaPlayer* record = createRoundRecord();
    if (record) record->setPlayerId(id);
    return record;
}

// Treats the data as a full snapshot: whoever is not in it has no chips. With players 12 and 15
// listed and only the key "12" sent, 12 is updated while 15 and the aggregate record are cleared.
void ZQChipTableGame::applyPlayerChips(const nlohmann::json& playerData) {
    std::set<int32_t> updatedIds;
    bool aggregateSeen = false;
    for (auto it = playerData.begin(); it != playerData.end(); ++it) {
        if (it.key() == "0") {
            aggregateSeen = true;
            aggregatePlayer->updateChipsData(it.value());
            continue;
        }
        const int32_t id = idFromKey(it.key());
        // Ids without a listed record are passed over; no record is created here.
        if (ZQXocdiaPlayer* record = getPlayer(id)) {
            updatedIds.insert(id);
            record->updateChipsData(it.value());
        }
    }
    if (!aggregateSeen) aggregatePlayer->clearChips();
    for (ZQXocdiaPlayer* record : players) {
        if (updatedIds.count(record->getPlayerId()) == 0) record->clearChips();
    }
}

// Walks the records and not the JSON, so results of unlisted players are ignored. A player without
// an entry keeps the result he had.
void ZQChipTableGame::applyResults(const nlohmann::json& resultData) {
    for (ZQXocdiaPlayer* record : players) {
        const nlohmann::json& entry = ZQJson::getObject(resultData, keyForId(record->getPlayerId()).c_str());
        if (!entry.empty()) record->updateResult(entry);
    }
}

// Empties the round but keeps the records listed; cleanupWhenLeaveRoom also drops them. Both ways
// write the closing line to the log.
void ZQChipTableGame::resetGameData() {
    setSecondsUntilGameEnd(0);
    for (ZQXocdiaPlayer* record : players) record->resetGameData();
    aggregatePlayer->clearChips();
    roll.clear();
    clearRollHistory();
    ZQLog* line = ZQLog::create();
    line->setLog(engine::Value("=== kết thúc ván ==="));
    ZQGameManager::getInstance()->addLog(line);
}

void ZQChipTableGame::cleanupWhenLeaveRoom() {
    resetGameData();
    players.clear();
}

// --- Server ---

void ZQChipTableGame::socketClientDidReceiveResponse(const engine::Value&, const nlohmann::json&, const nlohmann::json&) {}

void ZQChipTableGame::socketClientDidReceiveRequest(const nlohmann::json& message) {
    const std::string& method = ZQJson::getStringRef(message, "method");
    const nlohmann::json& data = ZQJson::getObject(message, "data");
    // Checked before the current room, since this push itself puts the player into a room and may
    // arrive when he has none. All other requests are dropped without a room.
    if (method == joinAsOwnerMethod()) {
        handleJoinAsOwner(data);
        return;
    }
    if (!ZQGameManager::getInstance()->getCurrentRoom()) return;
    applySessionPush(sessionPushOf(method), data);
}

void ZQChipTableGame::prepareForSession(SessionPush push, const nlohmann::json&) {
    if (push == SessionPush::Finish) setSecondsUntilGameEnd(0);
}

// Every game object of this code sees the push; the one that its room data names handles it, and
// an error goes to the banner once, from the object of the current room's currency.
bool ZQChipTableGame::handlesOwnerPush(const nlohmann::json& data) const {
    ZQGameManager* manager = ZQGameManager::getInstance();
    if (!ZQJson::getString(data, "error").empty()) {
        ZQRoom* current = manager->getCurrentRoom();
        // Without a current room, or with one that has no game, the error belongs to the "money"
        // object and objects of other currencies stay silent.
        const std::string currency =
            current && current->getGame() ? current->getGame()->getCurrencyType() : std::string("money");
        return currency == getCurrencyType();
    }
    const nlohmann::json& roomData = ZQJson::getObject(data, "room_data");
    return manager->getGame(ZQJson::getString(roomData, "game_code"), ZQJson::getString(roomData, "currency_type")) ==
           this;
}

void ZQChipTableGame::handleJoinAsOwner(const nlohmann::json& data) {
    if (!handlesOwnerPush(data)) return;
    const std::string error = ZQJson::getString(data, "error");
    if (!error.empty()) {
        ZQMessageManager::getInstance()->showMessage(engine::Value(error));
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    // A lone scene is left in place, since popping it would empty the stack.
    if (director->getSceneCount() > 1) director->popScene();
    ZQGameManager* manager = ZQGameManager::getInstance();
    const nlohmann::json& roomData = ZQJson::getObject(data, "room_data");
    engine::RefPtr<ZQRoom> room = ZQRoom::create(this);
    // The room must be current before the scene is shown, because showGameSceneForCurrentRoom
    // takes no room and relies on the manager's. The observers are told last, when the room has
    // its data.
    manager->setCurrentRoom(room.get());
    room->updateWithData(roomData);
    manager->showGameSceneForCurrentRoom();
    manager->notifyJoinRoom(this, room.get());
}
