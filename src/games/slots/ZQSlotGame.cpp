/*
 * Keeps the state of one slot machine and exchanges it with the server. updateData() takes the
 * configuration, ping() the session, and spin() sends a request whose answer is read in full into
 * a SpinResult before it is applied and the observers are told. Real and test play hold separate
 * free-spin and auto-spin counts, and a spin keeps the mode it started in even if the player
 * switches meanwhile. cleanupGame() raises leaveCount_, which marks answers still on their way as
 * belonging to a screen already left.
 */
#include "games/slots/ZQSlotGame.h"

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "net/ZQBatchDownload.h"
#include "net/ZQSocketClient.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>

using json = nlohmann::json;

namespace {

constexpr size_t kReelCount = 5;
constexpr size_t kRowCount = 3;
constexpr const char* kNotEnoughMoneyError = "err:not_enough_money";

// Falls back only when the member is not an array; an empty array yields an empty list. The result
// is a new vector, so a caller may pass the very list it is about to assign.
std::vector<int64_t> amountList(const json& data, const char* key, const std::vector<int64_t>& fallback) {
    if (!ZQJson::isArrayMember(data, key)) return fallback;
    std::vector<int64_t> values;
    for (const json& value : ZQJson::getArray(data, key)) values.push_back(ZQJson::asInt64(value));
    return values;
}

// Null and {} count as empty. An empty array does not, and goes on to be rejected as malformed.
bool isEmptyAnswer(const json& value) {
    return value.is_null() || (value.is_object() && value.empty());
}

}  // namespace

// Ends the observation begun in initWithSkin().
ZQSlotGame::~ZQSlotGame() {
    ZQSocketClient::forgetObserver(this);
}

bool ZQSlotGame::initWithSkin(const char* gameCode, const char* name, const char* miniIconFile) {
    if (!ZQMinigame::init()) return false;
    setName(engine::Value(name));
    setGameCode(engine::Value(gameCode));
    setMiniIconFile(engine::Value(miniIconFile));
    // Registered only after the base init has succeeded; from here on server messages can reach
    // this object.
    ZQSocketClient::getInstance()->addObserver(this);
    return true;
}

// --- Configuration ---

void ZQSlotGame::updateData(const json& game) {
    if (!game.is_object()) return;
    // The currency comes first because the stored assets version, read further down by
    // refreshAssetDownload(), is kept under a key that contains it.
    if (ZQJson::has(game, "currency_type")) setCurrencyType(ZQJson::getString(game, "currency_type", getCurrencyType()));
    if (ZQJson::has(game, "game_code")) {
        setGameCode(engine::Value(ZQJson::getString(game, "game_code", getGameCode().asString())));
    }
    chipValues = amountList(game, "chip_values", chipValues);
    bigwinValues = amountList(game, "bigwin_values", bigwinValues);
    trialPlayerMoney = ZQJson::getInt64(game, "trial_player_money", trialPlayerMoney);
    helpPage = ZQJson::getInt(game, "help_page", helpPage);
    assetsVersion = ZQJson::getString(game, "assets_version", assetsVersion);
    // Only a game without a bet gets the default, so a later configuration does not override a bet
    // already chosen.
    if (bet == 0) setDefaultBetAndBetLine();
    refreshAssetDownload();
}

// A skin that lists no files has no download and stops here. Otherwise the cached files are
// dropped when the version differs: with "3" stored and "4" received the cache is deleted and "4"
// saved, so the next update with "4" deletes nothing.
void ZQSlotGame::refreshAssetDownload() {
    std::vector<std::string> files = skinAssetFiles();
    if (files.empty()) return;
    assetFiles = std::move(files);
    ZQBatchDownload* download = ZQBatchDownload::create(assetFiles);
    setBatchDownload(download);
    if (assetsVersion != getCurrentAssetsVersion()) {
        // Runs before the deletion, while the old files are still cached.
        willClearOutdatedAssets();
        download->deleteAllCacheAssets();
    }
    saveAssetsVersion(assetsVersion);
}

std::string ZQSlotGame::getCurrentAssetsVersion() const {
    const std::string prefix = assetsVersionKeyPrefix();
    if (prefix.empty()) return std::string();
    // One version is stored for each currency type. A skin without a key prefix reads as the empty
    // string and saves nothing.
    return engine::UserDefault::getInstance()->getStringForKey(prefix + "_" + getCurrencyType(), "");
}

void ZQSlotGame::saveAssetsVersion(const std::string& version) {
    const std::string prefix = assetsVersionKeyPrefix();
    if (prefix.empty()) return;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setStringForKey(prefix + "_" + getCurrencyType(), version);
    settings->flush();
}

// --- Session ---

void ZQSlotGame::ping() {
    sendPing([this](ZQJsonResponse* response) { pingCallback(response); });
}

void ZQSlotGame::pingCallback(ZQJsonResponse* response) {
    if (!response->isSuccess()) {
        ZQUtils::displayError(response->getError());
        return;
    }
    updateSessionData(response->getResponse());
    notifyGameChange();
    notifyJackpotChange();
}

// Uses the mode current at the time of the call; spin answers go to applySessionData() directly
// with the mode of their spin.
void ZQSlotGame::updateSessionData(const json& session) {
    applySessionData(session, isTestMode);
}

void ZQSlotGame::applySessionData(const json& session, bool testPlay) {
    if (testPlay) {
        updateTestSessionData(session);
    } else {
        updateRealSessionData(session);
    }
}

// A missing member keeps what the model holds: the test balance lives on the client alone.
void ZQSlotGame::updateTestSessionData(const json& session) {
    testPlayerMoney = ZQJson::getInt64(session, "money", testPlayerMoney);
    testJackpotValue = ZQJson::getInt64(session, "jackpot_value", testJackpotValue);
    if (ZQJson::isArrayMember(session, "freespins")) {
        const json& list = ZQJson::getArray(session, "freespins");
        testFreeSpins.assign(list.begin(), list.end());
    }
    testFreeSpinsNum = ZQJson::getInt(session, "freespins_num", testFreeSpinsNum);
    // The total remembers how long the series was while the count runs down. Starting from 0, a
    // count of 8 sets the total to 8; a later count of 5 leaves it at 8; a count of 0 clears it.
    if (testFreeSpinsNum == 0) {
        testFreeSpinsTotal = 0;
    } else if (testFreeSpinsTotal == 0) {
        testFreeSpinsTotal = testFreeSpinsNum;
    }
    testFreeSpinsMultiple = ZQJson::getInt(session, "freespins_multiple", testFreeSpinsMultiple);
    testFreeSpinsBet = ZQJson::getInt64(session, "freespins_bet", testFreeSpinsBet);
}

// The pools are replaced on every call, whereas free-spin members that are absent keep their
// values.
void ZQSlotGame::updateRealSessionData(const json& session) {
    replaceJackpotData(session);
    if (ZQJson::has(session, "freespins_num")) {
        freeSpinsNum = ZQJson::getInt(session, "freespins_num", freeSpinsNum);
        if (freeSpinsNum != 0) {
            // Free spins are played at the bet they were won with, so that bet replaces the chosen
            // one, and the total bet is recomputed after it.
            bet = ZQJson::getInt64(session, "freespins_bet", bet);
            updateTotalBet();
            if (freeSpinsTotal == 0) freeSpinsTotal = freeSpinsNum;
        } else {
            freeSpinsTotal = 0;
        }
    }
    if (ZQJson::has(session, "freespins_multiple")) {
        freeSpinsMultiple = ZQJson::getInt(session, "freespins_multiple", freeSpinsMultiple);
    }
    if (ZQJson::has(session, "freespins_bet")) freeSpinsBet = ZQJson::getInt64(session, "freespins_bet", freeSpinsBet);
}

// The pools of "jackpot_data"; a missing or empty object means the server has none to show.
void ZQSlotGame::replaceJackpotData(const json& data) {
    jackpotData.clear();
    for (const auto& [tier, value] : ZQJson::getObject(data, "jackpot_data").items()) {
        jackpotData[tier] = ZQJson::asInt64(value);
    }
}

// --- Spin ---

// What a well-formed spin answer carries, read in full before any of it is applied.
struct ZQSlotGame::SpinResult {
    Grid grid;
    std::vector<json> lines;
    int64_t totalWin = 0;
    int64_t totalJackpotWin = 0;
    int32_t freeSpinsWon = 0;
    // Points into the answer it was read from, so the result must be applied while that answer is
    // alive.
    const json* player = nullptr;
};

// Mode and leave count are captured now, because both may have changed when the answer arrives.
// The callback shares ownership of the record, so it survives the reset of pendingSpin_.
void ZQSlotGame::spin() {
    auto spin = std::make_shared<PendingSpin>();
    spin->testPlay = isTestMode;
    spin->leaveCount = leaveCount_;
    pendingSpin_ = spin;
    auto callback = [this, spin](ZQJsonResponse* response) {
        // Compared by identity: a late answer must not clear the record of a newer spin.
        if (pendingSpin_ == spin) pendingSpin_.reset();
        spinCallback(response, *spin);
    };
    if (spin->testPlay) {
        sendSpinTest(callback);
    } else {
        sendSpin(callback);
    }
}

// Refusals are handled before the leave check, since a stake has to be returned even when the
// screen is gone. A successful answer from an earlier visit is dropped.
void ZQSlotGame::spinCallback(ZQJsonResponse* response, const PendingSpin& spin) {
    if (!response->isSuccess()) {
        refuseSpin(response->getError(), spin);
        return;
    }
    if (spin.leaveCount != leaveCount_) {
        engine::log("slot answer of %s after the screen was left, dropped", getGameCode().asString().c_str());
        return;
    }
    applyResultData(response->getResponse(), spin.testPlay);
    notifyGameChange();
}

// A refused spin took nothing: its stake returns to the balance it came from. Only a want of money
// ends automatic spinning; after any other refusal the next automatic spin follows as usual.
void ZQSlotGame::refuseSpin(const json& error, const PendingSpin& spin) {
    if (spin.stake > 0) {
        // The refund follows the mode of the spin, not the mode now shown.
        if (spin.testPlay) {
            testPlayerMoney = ZQJson::addSaturated(testPlayerMoney, spin.stake);
        } else if (ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer()) {
            player->setMoney(ZQJson::addSaturated(player->getMoney(getCurrencyType()), spin.stake), getCurrencyType());
        }
    }
    // Past this point everything concerns the screen, so a player who has left gets the stake back
    // but no error message.
    if (spin.leaveCount != leaveCount_) return;
    if (ZQJson::getStringRef(error, "message") == kNotEnoughMoneyError) autoSpinNumOfMode(spin.testPlay) = 0;
    ZQUtils::displayError(error);
    // The reels still need the answer to stop.
    applyResultData(json::object(), spin.testPlay);
    notifyGameChange();
}

void ZQSlotGame::updateResultData(const json& result) {
    applyResultData(result, isTestMode);
}

// hasNewResult is raised before any check, so even an empty or malformed answer lets the reels
// stop. A malformed one also ends automatic spinning in its mode and applies none of its contents.
void ZQSlotGame::applyResultData(const json& answer, bool testPlay) {
    logSpinAnswer(answer);
    hasNewResult = true;
    if (isEmptyAnswer(answer)) return;
    SpinResult result;
    if (!readResult(answer, result)) {
        engine::log("slot answer of %s malformed, dropped", getGameCode().asString().c_str());
        autoSpinNumOfMode(testPlay) = 0;
        return;
    }
    applyResult(result, testPlay);
}

// Moves the grid and lines out of the result, which must not be used for them again.
void ZQSlotGame::applyResult(SpinResult& result, bool testPlay) {
    reels = std::move(result.grid);
    slotLines = std::move(result.lines);
    totalWin = result.totalWin;
    totalJackpotWin = result.totalJackpotWin;
    freeSpinsWon = result.freeSpinsWon;
    // The series total grows before the session's count, which already holds the awarded spins.
    if (freeSpinsWon > 0) {
        int32_t& total = testPlay ? testFreeSpinsTotal : freeSpinsTotal;
        // Added in 64 bits and capped, so the total cannot overflow. With no series running and 5
        // spins won, the total becomes 5 and the session's count of 5 leaves it alone; in the
        // reverse order the session would set 5 and the award would raise it to 10.
        total = static_cast<int32_t>(std::min<int64_t>(int64_t{total} + freeSpinsWon, INT32_MAX));
    }
    applySessionData(*result.player, testPlay);
    // One automatic spin is used up per applied answer, and the count does not go below 0.
    int32_t& autoSpins = autoSpinNumOfMode(testPlay);
    if (autoSpins > 0) --autoSpins;
}

namespace {

// An absent or null member reads as 0; any value but an integer that fits makes the answer malformed.
bool readAmount(const json& answer, const char* key, int64_t& amount) {
    amount = 0;
    if (!ZQJson::has(answer, key)) return true;
    const json& value = *answer.find(key);
    if (value.is_number_integer()) {
        amount = value.get<int64_t>();
        // The JSON library stores large positive numbers as unsigned, so a value above INT64_MAX
        // would have wrapped in the conversion; it is refused here.
        return !value.is_number_unsigned() || value.get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX);
    }
    return false;
}

}  // namespace

// The whole answer or nothing: five reels of three cells with a text symbol each, a list of lines,
// integer amounts and the player's session object.
bool ZQSlotGame::readResult(const json& answer, SpinResult& result) const {
    if (!answer.is_object() || !ZQJson::isObjectMember(answer, "reels") || !ZQJson::isObjectMember(answer, "player")) {
        return false;
    }
    const json& reelsData = ZQJson::getObject(answer, "reels");
    if (!readGrid(reelsData, result.grid)) return false;
    if (ZQJson::has(reelsData, "slot_lines") && !ZQJson::isArrayMember(reelsData, "slot_lines")) return false;
    for (const json& line : ZQJson::getArray(reelsData, "slot_lines")) {
        // Entries that are not objects are skipped without rejecting the answer.
        if (line.is_object()) result.lines.push_back(line);
    }
    int64_t freeSpins = 0;
    if (!readAmount(answer, "total_win", result.totalWin) ||
        !readAmount(answer, "total_jackpot_win", result.totalJackpotWin) ||
        !readAmount(answer, "free_spins", freeSpins)) {
        return false;
    }
    // Clamped to the 32-bit range before the cast. A negative count passes, but applyResult() adds
    // only positive ones to the total.
    result.freeSpinsWon = static_cast<int32_t>(std::clamp<int64_t>(freeSpins, INT32_MIN, INT32_MAX));
    result.player = &*answer.find("player");
    return true;
}

// May leave the grid partly filled when it returns false; the caller then discards the whole
// result.
bool ZQSlotGame::readGrid(const json& reelsData, Grid& grid) const {
    const json& reelList = ZQJson::getArray(reelsData, "reels");
    if (reelList.size() != kReelCount) return false;
    for (const json& reel : reelList) {
        if (!reel.is_array() || reel.size() != kRowCount) return false;
        engine::Vector<ZQPokerSlotSquareSlot*> cells;
        for (const json& cellData : reel) {
            if (!cellData.is_object()) return false;
            auto card = cellData.find("card");
            if (card == cellData.end() || !card->is_string()) return false;
            ZQPokerSlotSquareSlot* cell = ZQPokerSlotSquareSlot::create();
            // The scatter flag is looked at only for skins that read it; for others the cell is
            // always plain.
            cell->updateData(card->get<std::string>(), readsScatter() && ZQJson::getBool(cellData, "is_scatter"));
            cells.pushBack(cell);
        }
        grid.push_back(std::move(cells));
    }
    return true;
}

void ZQSlotGame::logSpinAnswer(const json& answer) const {
    ZQUtils::printJson(answer);
}

// Clears the last result only; bet, session and automatic spins stay.
void ZQSlotGame::resetDataForGame() {
    hasNewResult = false;
    totalWin = 0;
    totalJackpotWin = 0;
    freeSpinsWon = 0;
    reels.clear();
    slotLines.clear();
}

// Returns the model to its state for the next visit. Raising the count first makes the answer of a
// spin still under way count as late in spinCallback() and refuseSpin().
void ZQSlotGame::cleanupGame() {
    ++leaveCount_;
    resetDataForGame();
    totalBet = 0;
    setDefaultBetAndBetLine();
    isTestMode = false;
    testAutoSpinNum = 0;
    autoSpinNum = 0;
    freeSpinsNum = 0;
    freeSpinsTotal = 0;
    freeSpinsMultiple = 0;
}

// Returns a reference, so callers can reset or decrease the counter of the chosen mode in place.
int32_t& ZQSlotGame::autoSpinNumOfMode(bool testPlay) {
    return testPlay ? testAutoSpinNum : autoSpinNum;
}

int32_t& ZQSlotGame::currentAutoSpinNum() {
    return autoSpinNumOfMode(isTestMode);
}

// --- Server ---

void ZQSlotGame::socketClientDidReceiveResponse(const engine::Value&, const json&, const json&) {}

// Takes only jackpot changes for this game in its current currency, since the message names both.
// The pools are replaced as a whole before the observers are told.
void ZQSlotGame::socketClientDidReceiveRequest(const json& message) {
    if (ZQJson::getStringRef(message, "method") != "slot_jackpot_change") return;
    const json& data = ZQJson::getObject(message, "data");
    if (ZQJson::getString(data, "currency_type") != getCurrencyType() ||
        ZQJson::getString(data, "game_code") != getGameCode().asString()) {
        return;
    }
    replaceJackpotData(data);
    notifyJackpotChange();
}
