/*
 * Holds the client's copy of the shared betting round and sends bets and history requests through
 * the socket client. create registers the game as an observer, so pushes arrive in
 * socketClientDidReceiveRequest and, while there is a room, go on to handleSessionPush.
 * updateSession merges a session into the stored round: rolls, totals, phase, players, and four
 * separate lists of bettors, split by side and by person or bot. The notify methods pass events to
 * the delegate when there is one.
 */
#include "games/taixiu/ZQTaixiuGame.h"

#include "engine/base/Log.h"
#include "engine/scene/Creation.h"
#include "games/taixiu/ZQTaixiuGameDelegate.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "net/ZQSocketClient.h"
#include "table/ZQGameIdentity.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <exception>
#include <limits>

using nlohmann::json;

namespace {

constexpr const char kStartPhase[] = "start_phase";
constexpr const char kBotsKey[] = "0";
constexpr const char kBotType[] = "bot";
constexpr size_t kEntryFields = 6;

int32_t clampToInt32(int64_t value) {
    // 3000000000 becomes 2147483647 here, where a plain cast would give a negative number.
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// The number that the text begins with, 0 when it begins with none; strtoll holds out-of-range
// values at the 64-bit limits.
int64_t leadingInt64(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

bool isPresentObject(const json& value) { return value.is_object() && !value.empty(); }

constexpr auto newRecord = ZQRoundRecordList<ZQTaixiuPlayer>::newRecord;

}  // namespace

ZQTaixiuGame* ZQTaixiuGame::create() {
    auto* game = new ZQTaixiuGame();
    if (!engine::autoreleasedIf(game, game->init())) return nullptr;
    // The game is registered only after init has succeeded; the destructor takes it off again.
    ZQSocketClient::getInstance()->addObserver(game);
    return game;
}

ZQTaixiuGame::~ZQTaixiuGame() { ZQSocketClient::forgetObserver(this); }

bool ZQTaixiuGame::init() {
    if (!ZQGame::init()) return false;
    applyGameIdentity(this, {"TÀI XỈU", "Tài Xỉu", "Tài Xỉu", "Tài Xỉu", "taixiu", "taixiu/taixiu_icon.png", "icon/roulette_bg.png", -1});
    return true;
}

// A member that is absent or of another type keeps the value it replaces.
void ZQTaixiuGame::updateSession(const json& session) {
    if (!session.is_object()) return;
    roll_ = ZQJson::getString(session, "roll", roll_);
    binaryRoll_ = ZQJson::getString(session, "binary_roll", binaryRoll_);
    applyLastRolls(session);
    const json& betData = ZQJson::getObject(session, "bet_data");
    applyTotals(betData);
    phase_ = ZQJson::getString(session, "phase", phase_);
    secondsToDisplay_ = ZQJson::getNumber(session, "seconds_until_next_phase", secondsToDisplay_);
    // Players are aligned before the reset below so that newly named records are reset too, and
    // before applyOwnResult, which looks for the signed-in player in this list.
    if (ZQJson::isArrayMember(session, "players_id")) alignPlayers(ZQJson::getArray(session, "players_id"));
    // Own bets are zeroed before player_data is read, so bets that come in the same session are
    // kept.
    if (phase_ == kStartPhase) {
        ownBetTai_ = 0;
        ownBetXiu_ = 0;
        for (ZQTaixiuPlayer* player : players_.records()) player->resetGameData();
    }
    const json& playerData = ZQJson::getObject(betData, "player_data");
    // The counts and sums are rebuilt from each player_data, since applyBetEntries adds to them; a
    // session without it leaves the old ones.
    if (!playerData.empty()) {
        clearBetCounts();
        applyPlayerData(playerData);
    }
    if (ZQJson::has(session, "result_data")) applyOwnResult(ZQJson::getObject(session, "result_data"));
}

void ZQTaixiuGame::applyLastRolls(const json& session) {
    if (!ZQJson::isArrayMember(session, "last_rolls")) return;
    lastRolls_.clear();
    for (const json& item : ZQJson::getArray(session, "last_rolls")) {
        if (item.is_string()) lastRolls_.push_back(item.get<std::string>());
    }
}

void ZQTaixiuGame::applyTotals(const json& betData) {
    const json& total = ZQJson::getObject(betData, "total");
    totalBetTai_ = ZQJson::getInt64(total, "tai", totalBetTai_);
    totalBetXiu_ = ZQJson::getInt64(total, "xiu", totalBetXiu_);
}

// Kept records keep their place, new ones come last in the array's order, records the array does
// not name go. Items that are not integers name nobody.
void ZQTaixiuGame::alignPlayers(const json& playerIds) {
    players_.assignIds(ZQBetRoundRecord::readPlayerIds(playerIds), newRecord);
}

void ZQTaixiuGame::clearBetCounts() {
    betCountTai_ = 0;
    betCountXiu_ = 0;
    for (auto* list : {&betTaiPlayers_, &betXiuPlayers_, &betTaiBots_, &betXiuBots_}) {
        // The records stay in their lists with a sum of 0, and a bettor whom the next data does
        // not name keeps such a record.
        for (ZQTaixiuPlayer* player : list->records()) player->setTotalGain(0);
    }
}

// Keys iterate in text order, so the bots' "0" comes first. People's lists count only while
// someone is signed in.
void ZQTaixiuGame::applyPlayerData(const json& playerData) {
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    for (auto member = playerData.begin(); member != playerData.end(); ++member) {
        if (member.key() == kBotsKey) {
            updatePlayerTotalBet(member.value(), false);
        } else if (me) {
            // The key is the player's id as text, such as "17"; the group whose number equals the
            // signed-in id also feeds the own bets.
            updatePlayerTotalBet(member.value(), leadingInt64(member.key()) == me->getIdObject());
        }
    }
}

void ZQTaixiuGame::applyOwnResult(const json& resultData) {
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    if (!me) return;
    ZQTaixiuPlayer* record = getPlayer(me->getIdObject());
    // Without a record in players_ there is nothing to hold the result, and it is dropped.
    if (!record) return;
    const json& result = ZQJson::getObject(resultData, std::to_string(me->getIdObject()).c_str());
    if (!result.empty()) record->updateResult(result);
}

void ZQTaixiuGame::updatePlayerTotalBet(const json& betLists, bool isOwn) {
    // An empty group returns before the reset below and leaves the own bets as they were.
    if (!isPresentObject(betLists)) return;
    // applyBetEntries adds to the own bets, so both sides are zeroed before either is read.
    if (isOwn) {
        ownBetTai_ = 0;
        ownBetXiu_ = 0;
    }
    applyBetEntries(Side::Tai, ZQJson::getString(betLists, "tai"), isOwn);
    applyBetEntries(Side::Xiu, ZQJson::getString(betLists, "xiu"), isOwn);
}

// Entries "amount:count:id:type:name:change" separated by ";"; an entry of another field count
// (a name holding ":") is skipped as a whole.
void ZQTaixiuGame::applyBetEntries(Side side, const std::string& entries, bool isOwn) {
    const bool tai = side == Side::Tai;
    for (const std::string& entry : ZQUtils::splitString(entries, ';')) {
        const std::vector<std::string> fields = ZQUtils::splitString(entry, ':');
        if (fields.size() != kEntryFields) continue;
        const int64_t amount = leadingInt64(fields[0]);
        const int64_t count = leadingInt64(fields[1]);
        const int32_t bettorId = clampToInt32(leadingInt64(fields[2]));
        const std::string& type = fields[3];
        // For the own entry "1000:2:17:user:An:500" the own bet grows by 2000, the side's counter
        // by 3 and the sum of bettor 17 by 1000. The saturated helpers hold a result at the limit
        // instead of letting it wrap.
        if (isOwn) {
            int64_t& own = tai ? ownBetTai_ : ownBetXiu_;
            own = ZQJson::addSaturated(own, ZQJson::multiplySaturated(amount, count));
        }
        int32_t& counter = tai ? betCountTai_ : betCountXiu_;
        counter = clampToInt32(ZQJson::addSaturated(counter, ZQJson::addSaturated(count, 1)));
        // The entry's type field chooses between people and bots, not the key its group came
        // under; a type other than "bot" counts as a person.
        ZQRoundRecordList<ZQTaixiuPlayer>& list =
            type == kBotType ? (tai ? betTaiBots_ : betXiuBots_) : (tai ? betTaiPlayers_ : betXiuPlayers_);
        // A bettor with several entries in one list has one record, whose sum grows with each;
        // name, type and change come from the last entry.
        ZQTaixiuPlayer* bettor = list.findOrAppend(bettorId, newRecord);
        if (!bettor) continue;
        bettor->setPlayerType(type);
        bettor->setPlayerName(fields[4]);
        bettor->setChange(leadingInt64(fields[5]));
        bettor->setTotalGain(ZQJson::addSaturated(bettor->getTotalGain(), amount));
    }
}

void ZQTaixiuGame::resetGameData() {
    for (auto* list : {&players_, &betTaiPlayers_, &betXiuPlayers_, &betTaiBots_, &betXiuBots_}) {
        // The records are reset in place and stay in their lists.
        for (ZQTaixiuPlayer* player : list->records()) player->resetGameData();
    }
    roll_.clear();
    lastRolls_.clear();
}

void ZQTaixiuGame::cleanupWhenLeaveRoom() { resetGameData(); }

// Each list has its own records, so one person can have a record in players_ and others in the bet
// lists, and a change to one does not reach the others.
ZQTaixiuPlayer* ZQTaixiuGame::getPlayer(int32_t playerId) const { return players_.find(playerId); }
ZQTaixiuPlayer* ZQTaixiuGame::getBetTaiPlayer(int32_t playerId) const { return betTaiPlayers_.find(playerId); }
ZQTaixiuPlayer* ZQTaixiuGame::getBetXiuPlayer(int32_t playerId) const { return betXiuPlayers_.find(playerId); }
ZQTaixiuPlayer* ZQTaixiuGame::getBetTaiBot(int32_t playerId) const { return betTaiBots_.find(playerId); }
ZQTaixiuPlayer* ZQTaixiuGame::getBetXiuBot(int32_t playerId) const { return betXiuBots_.find(playerId); }

engine::Value ZQTaixiuGame::addBet(ZQRoom* room, const std::string& betCode, int64_t amount, engine::Ref* target,
                                   const ZQRequestCallback& callback) {
    // Nothing is sent without a room or with an amount of 0, which is what
    // ZQTaixiuBetComposer::accept returns when no amount was composed; the caller gets an empty
    // Value.
    if (!room || amount <= 0) return engine::Value();
    return ZQSocketClient::getInstance()->taixiuAddBet(this, room, betCode, amount, target, callback);
}

void ZQTaixiuGame::getHistory(engine::Ref* target, const ZQRequestCallback& callback) {
    ZQSocketClient::getInstance()->taixiuHistory(this, target, callback);
}

void ZQTaixiuGame::getBetHistory(engine::Ref* target, const ZQRequestCallback& callback) {
    ZQSocketClient::getInstance()->taixiuBetHistory(this, target, callback);
}

void ZQTaixiuGame::socketClientDidReceiveRequest(const json& message) {
    // Read outside the try block because the catch below logs it.
    const std::string& method = ZQJson::getStringRef(message, "method");
    try {
        if (!ZQGameManager::getInstance()->getTaixiuRoom()) return;
        handleSessionPush(method, ZQJson::getObject(message, "data"));
    } catch (const std::exception& e) {
        // An exception ends only this push; values stored before it was thrown stay.
        engine::log("taixiu push %s dropped: %s", method.c_str(), e.what());
    }
}

void ZQTaixiuGame::notifyDidStart() {
    if (delegate_) delegate_->gameDidStart(this);
}

void ZQTaixiuGame::notifyDidChange() {
    if (delegate_) delegate_->gameDidChange(this);
}

void ZQTaixiuGame::notifyDidFinish() {
    if (delegate_) delegate_->gameDidFinish(this);
}

// A push without a session object changes nothing and tells nobody.
void ZQTaixiuGame::handleSessionPush(const std::string& method, const json& data) {
    const SessionPush kind = sessionPushOf(method);
    if (kind == SessionPush::None || data.empty()) return;
    // This reference lasts until the method returns, so the game stays alive even if something
    // called from applySessionPush releases it.
    engine::RefPtr<ZQTaixiuGame> keep(this);
    applySessionPush(kind, data);
}
