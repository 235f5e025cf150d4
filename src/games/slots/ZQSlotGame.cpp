#include "games/slots/ZQSlotGame.h"

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "net/ZQBatchDownload.h"
#include "net/ZQSocketClient.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include <nlohmann/json.hpp>

using json = nlohmann::json;

namespace {

constexpr size_t kReelCount = 5;
constexpr size_t kRowCount = 3;

std::vector<int32_t> intList(const json& data, const char* key, const std::vector<int32_t>& fallback) {
    if (!ZQJson::isArrayMember(data, key)) return fallback;
    std::vector<int32_t> values;
    for (const json& value : ZQJson::getArray(data, key)) values.push_back(ZQJson::asInt(value));
    return values;
}

bool isEmptyAnswer(const json& value) {
    return value.is_null() || (value.is_object() && value.empty());
}

}  // namespace

ZQSlotGame::~ZQSlotGame() {
    ZQSocketClient::forgetObserver(this);
}

bool ZQSlotGame::initWithSkin(const char* gameCode, const char* name, const char* miniIconFile) {
    if (!ZQMinigame::init()) return false;
    setName(engine::Value(name));
    setGameCode(engine::Value(gameCode));
    setMiniIconFile(engine::Value(miniIconFile));
    ZQSocketClient::getInstance()->addObserver(this);
    return true;
}

// --- Configuration ---

void ZQSlotGame::updateData(const json& game) {
    if (!game.is_object()) return;
    if (ZQJson::has(game, "currency_type")) setCurrencyType(ZQJson::getString(game, "currency_type", getCurrencyType()));
    if (ZQJson::has(game, "game_code")) {
        setGameCode(engine::Value(ZQJson::getString(game, "game_code", getGameCode().asString())));
    }
    chipValues = intList(game, "chip_values", chipValues);
    bigwinValues = intList(game, "bigwin_values", bigwinValues);
    trialPlayerMoney = ZQJson::getInt(game, "trial_player_money", trialPlayerMoney);
    helpPage = ZQJson::getInt(game, "help_page", helpPage);
    assetsVersion = ZQJson::getString(game, "assets_version", assetsVersion);
    if (bet == 0) setDefaultBetAndBetLine();
    refreshAssetDownload();
}

void ZQSlotGame::refreshAssetDownload() {
    std::vector<std::string> files = skinAssetFiles();
    if (files.empty()) return;
    assetFiles = std::move(files);
    ZQBatchDownload* download = ZQBatchDownload::create(assetFiles);
    setBatchDownload(download);
    if (assetsVersion != getCurrentAssetsVersion()) {
        willClearOutdatedAssets();
        download->deleteAllCacheAssets();
    }
    saveAssetsVersion(assetsVersion);
}

std::string ZQSlotGame::getCurrentAssetsVersion() const {
    const std::string prefix = assetsVersionKeyPrefix();
    if (prefix.empty()) return std::string();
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

void ZQSlotGame::updateSessionData(const json& session) {
    if (isTestMode) {
        updateTestSessionData(session);
    } else {
        updateRealSessionData(session);
    }
}

// A missing member keeps what the model holds: the test balance lives on the client alone.
void ZQSlotGame::updateTestSessionData(const json& session) {
    testPlayerMoney = ZQJson::getInt(session, "money", testPlayerMoney);
    testJackpotValue = ZQJson::getInt(session, "jackpot_value", testJackpotValue);
    if (ZQJson::isArrayMember(session, "freespins")) {
        const json& list = ZQJson::getArray(session, "freespins");
        testFreeSpins.assign(list.begin(), list.end());
    }
    testFreeSpinsNum = ZQJson::getInt(session, "freespins_num", testFreeSpinsNum);
    if (testFreeSpinsNum == 0) {
        testFreeSpinsTotal = 0;
    } else if (testFreeSpinsTotal == 0) {
        testFreeSpinsTotal = testFreeSpinsNum;
    }
    testFreeSpinsMultiple = ZQJson::getInt(session, "freespins_multiple", testFreeSpinsMultiple);
    testFreeSpinsBet = ZQJson::getInt(session, "freespins_bet", testFreeSpinsBet);
}

void ZQSlotGame::updateRealSessionData(const json& session) {
    replaceJackpotData(session);
    if (ZQJson::has(session, "freespins_num")) {
        freeSpinsNum = ZQJson::getInt(session, "freespins_num", freeSpinsNum);
        if (freeSpinsNum != 0) {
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
    if (ZQJson::has(session, "freespins_bet")) freeSpinsBet = ZQJson::getInt(session, "freespins_bet", freeSpinsBet);
}

// The pools of "jackpot_data"; a missing or empty object means the server has none to show.
void ZQSlotGame::replaceJackpotData(const json& data) {
    jackpotData.clear();
    for (const auto& [tier, value] : ZQJson::getObject(data, "jackpot_data").items()) {
        jackpotData[tier] = ZQJson::asInt(value);
    }
}

// --- Spin ---

void ZQSlotGame::spin() {
    auto callback = [this](ZQJsonResponse* response) { spinCallback(response); };
    if (isTestMode) {
        sendSpinTest(callback);
    } else {
        sendSpin(callback);
    }
}

void ZQSlotGame::spinCallback(ZQJsonResponse* response) {
    if (!response->isSuccess()) {
        if (ZQJson::getString(response->getError(), "message") == "err:not_enough_money") currentAutoSpinNum() = 0;
        ZQUtils::displayError(response->getError());
        // A failed spin carries no result; the reels still need the answer to stop.
        updateResultData(json::object());
    } else {
        updateResultData(response->getResponse());
    }
    notifyGameChange();
}

void ZQSlotGame::updateResultData(const json& result) {
    logSpinAnswer(result);
    hasNewResult = true;
    if (isEmptyAnswer(result) || !result.is_object()) return;
    updateGrid(ZQJson::getObject(result, "reels"));
    totalWin = ZQJson::getInt64(result, "total_win");
    totalJackpotWin = ZQJson::getInt64(result, "total_jackpot_win");
    freeSpinsWon = ZQJson::getInt(result, "free_spins");
    // The series total grows before the session's count, which already holds the awarded spins.
    if (freeSpinsWon > 0) (isTestMode ? testFreeSpinsTotal : freeSpinsTotal) += freeSpinsWon;
    if (ZQJson::isObjectMember(result, "player")) updateSessionData(ZQJson::getObject(result, "player"));
    int32_t& autoSpins = currentAutoSpinNum();
    if (autoSpins > 0) --autoSpins;
}

// The reels expect five reels of three cells; any other shape leaves no grid (as a failed spin
// does) rather than a partial one.
void ZQSlotGame::updateGrid(const json& reelsData) {
    reels.clear();
    slotLines.clear();
    const json& reelList = ZQJson::getArray(reelsData, "reels");
    Grid grid;
    for (const json& reel : reelList) {
        if (!reel.is_array() || reel.size() != kRowCount) break;
        engine::Vector<ZQPokerSlotSquareSlot*> cells;
        for (const json& cellData : reel) {
            if (!cellData.is_object()) break;
            ZQPokerSlotSquareSlot* cell = ZQPokerSlotSquareSlot::create();
            cell->updateData(ZQJson::getString(cellData, "card"),
                             readsScatter() && ZQJson::getBool(cellData, "is_scatter"));
            cells.pushBack(cell);
        }
        if (cells.size() != kRowCount) break;
        grid.push_back(std::move(cells));
    }
    if (grid.size() != kReelCount || reelList.size() != kReelCount) {
        engine::log("slot result of %s without a full grid", getGameCode().asString().c_str());
        return;
    }
    reels = std::move(grid);
    for (const json& line : ZQJson::getArray(reelsData, "slot_lines")) {
        if (line.is_object()) slotLines.push_back(line);
    }
}

void ZQSlotGame::logSpinAnswer(const json& result) const {
    ZQUtils::printJson(result);
}

void ZQSlotGame::resetDataForGame() {
    hasNewResult = false;
    totalWin = 0;
    totalJackpotWin = 0;
    freeSpinsWon = 0;
    reels.clear();
    slotLines.clear();
}

void ZQSlotGame::cleanupGame() {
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

int32_t& ZQSlotGame::currentAutoSpinNum() {
    return isTestMode ? testAutoSpinNum : autoSpinNum;
}

// --- Server ---

void ZQSlotGame::socketClientDidReceiveResponse(engine::Value, json, json) {}

void ZQSlotGame::socketClientDidReceiveRequest(json message) {
    if (ZQJson::getString(message, "method") != "slot_jackpot_change") return;
    const json& data = ZQJson::getObject(message, "data");
    if (ZQJson::getString(data, "currency_type") != getCurrencyType() ||
        ZQJson::getString(data, "game_code") != getGameCode().asString()) {
        return;
    }
    replaceJackpotData(data);
    notifyJackpotChange();
}
