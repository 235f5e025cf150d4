/*
 * Keeps the client's copy of a game's chips, bets, jackpot amounts and last roll, and merges
 * server JSON into it. The request methods only pass the call on to the socket client; state
 * changes when an answer is given to updateSessionData or updateResultData, or when a jackpot push
 * arrives, which create makes possible by registering the game as an observer. All three paths
 * share applyJackpotData, and only the push tells the delegate.
 */
#include "games/sicbo/ZQSicboGame.h"

#include "engine/base/Log.h"
#include "engine/scene/Creation.h"
#include "games/sicbo/ZQSicboGameDelegate.h"
#include "games/sicbo/ZQSicboLogic.h"
#include "net/ZQSocketClient.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <limits>

using nlohmann::json;

namespace {

constexpr const char kJackpotChange[] = "sicbo_jackpot_change";

// An object of text keys to integer amounts; members of another type are left out.
std::map<std::string, int64_t> amountsByKey(const json& object) {
    std::map<std::string, int64_t> amounts;
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (member.value().is_number_integer()) amounts[member.key()] = ZQJson::asInt64(member.value());
    }
    return amounts;
}

// Replaces the map from holder[key] when that is an object and empties it when the member is null,
// an empty object or an empty list; a member of another kind, or none at all, keeps what it held.
void replaceAmounts(std::map<std::string, int64_t>& amounts, const json& holder, const char* key) {
    if (!holder.is_object()) return;
    const auto member = holder.find(key);
    if (member == holder.end()) return;
    if (member->is_null() || ((member->is_object() || member->is_array()) && member->empty())) {
        amounts.clear();
    } else if (member->is_object()) {
        amounts = amountsByKey(*member);
    } else {
        engine::log("sicbo: %s is not an object; kept", key);
    }
}

std::vector<int64_t> integersOf(const json& array) {
    std::vector<int64_t> values;
    for (const json& item : array) {
        // Skipped items close the gap, so [100, "x", 500] becomes 100, 500 and 500 takes index 1.
        // For chips that index also chooses the picture.
        if (item.is_number_integer()) values.push_back(ZQJson::asInt64(item));
    }
    return values;
}

std::vector<int> facesOf(const json& array) {
    std::vector<int> faces;
    for (const json& item : array) {
        if (item.is_number_integer()) faces.push_back(ZQJson::asInt(item));
    }
    return faces;
}

const char* chipPictureAt(size_t index) {
    static const char* const pictures[] = {
        "icon/game/player_chip_red.png",    "icon/game/player_chip_blue.png",   "icon/game/player_chip_yellow.png",
        "icon/game/player_chip_green.png",  "icon/game/player_chip_purple.png", "icon/game/player_chip_black.png",
    };
    constexpr size_t last = sizeof(pictures) / sizeof(pictures[0]) - 1;
    // The sixth chip and those after it share the last picture, and so does an index passed in to
    // mean no chip.
    return pictures[index < last ? index : last];
}

}  // namespace

ZQSicboGame* ZQSicboGame::create() {
    auto* game = new ZQSicboGame();
    if (!engine::autoreleasedIf(game, game->init())) return nullptr;
    // Registered only once init has succeeded, so a game that failed never receives pushes.
    ZQSocketClient::getInstance()->addObserver(game);
    return game;
}

// Undoes the registration made in create, so that the client does not call a destroyed game.
ZQSicboGame::~ZQSicboGame() { ZQSocketClient::forgetObserver(this); }

bool ZQSicboGame::init() {
    if (!ZQMinigame::init()) return false;
    setName(engine::Value("SICBO"));
    setGameCode(engine::Value("sicbo"));
    setMiniIconFile(engine::Value("icon/sicbo_mini_icon.png"));
    return true;
}

// Members that are absent or of another type keep their value.
void ZQSicboGame::updateData(const json& game) {
    if (ZQJson::has(game, "currency_type")) setCurrencyType(ZQJson::getString(game, "currency_type", getCurrencyType()));
    if (ZQJson::has(game, "game_code")) {
        setGameCode(engine::Value(ZQJson::getString(game, "game_code", getGameCode().asString())));
    }
    if (ZQJson::isArrayMember(game, "chip_values")) {
        // Kept in the order received, without sorting. getChipFileNameFromBetAmount and the chip
        // holder's moneyCandidate stop at the first value that is too large, so both depend on
        // ascending order. An empty array leaves the game without chips.
        chipValues_ = integersOf(ZQJson::getArray(game, "chip_values"));
    }
    minBetJackpot_ = ZQJson::getInt64(game, "min_bet_jackpot", minBetJackpot_);
}

std::string ZQSicboGame::translatedBetCode(const std::string& code) const {
    return ZQSicboLogic::create()->translatedBetCode(code);
}

void ZQSicboGame::updateSessionData(const json& answer) {
    replaceAmounts(betData_, answer, "bet_data");
    // The total is rebuilt from the whole map even when the answer had no bet_data, so it matches
    // betData_. Bets of 100 and 250 give 350; a sum too large for 64 bits is held at the limit
    // instead of overflowing.
    totalBet_ = 0;
    for (const auto& bet : betData_) totalBet_ = ZQJson::addSaturated(totalBet_, bet.second);
    applyJackpotData(answer);
}

void ZQSicboGame::updateResultData(const json& answer) {
    willClaimJackpot_ = ZQJson::getFlag(answer, "will_claim_jackpot", willClaimJackpot_);
    change_ = ZQJson::getInt64(answer, "change", change_);
    money_ = ZQJson::getInt64(answer, "money", money_);
    rollWin_ = ZQJson::getInt64(answer, "roll_win", rollWin_);
    // An answer without the list keeps the faces of the previous roll.
    if (ZQJson::isArrayMember(answer, "values")) values_ = facesOf(ZQJson::getArray(answer, "values"));
    totalJackpotWin_ = ZQJson::getInt64(answer, "total_jackpot_win", totalJackpotWin_);
    applyFaceTiers(ZQJson::getObject(answer, "jackpot"));
    applyJackpotData(answer);
    // Runs last because it reads the win, the faces and the face tiers stored above.
    deriveJackpotTier();
}

void ZQSicboGame::applyJackpotData(const json& holder) { replaceAmounts(jackpotData_, holder, "jackpot_data"); }

// Faces a later answer leaves out keep the tier they had.
void ZQSicboGame::applyFaceTiers(const json& jackpot) {
    for (auto member = jackpot.begin(); member != jackpot.end(); ++member) {
        if (member.value().is_string()) faceTiers_[member.key()] = member.value().get<std::string>();
    }
}

// The first die decides the tier of a won jackpot.
void ZQSicboGame::deriveJackpotTier() {
    // Cleared first so that a roll without a jackpot does not keep the tier of an earlier win.
    // Face keys are decimal text: with faces {4, 2, 6} and a win above 0, the tier is the one
    // stored under "4", or empty if there is none.
    jackpotTier_.clear();
    if (totalJackpotWin_ <= 0 || values_.empty()) return;
    auto tier = faceTiers_.find(std::to_string(values_.front()));
    if (tier != faceTiers_.end()) jackpotTier_ = tier->second;
}

void ZQSicboGame::resetDataForGame() {
    // Only the bets are dropped; the jackpot amounts and the last result stay.
    totalBet_ = 0;
    betData_.clear();
}

std::string ZQSicboGame::getChipFileNameFromBetAmount(int64_t amount) const {
    // Finds the largest chip the amount reaches, then its position. With chips 100, 500 and 1000,
    // an amount of 700 chooses 500 at index 1, the blue picture. An amount of 50 leaves chosen at
    // 0, which matches no chip, so the last picture is used.
    int64_t chosen = 0;
    for (int64_t chip : chipValues_) {
        if (chip > amount) break;
        chosen = chip;
    }
    for (size_t i = 0; i < chipValues_.size(); ++i) {
        if (chipValues_[i] == chosen) return chipPictureAt(i);
    }
    return chipPictureAt(std::numeric_limits<size_t>::max());
}

// Does nothing, as answers are left to the callbacks given to the request methods.
void ZQSicboGame::socketClientDidReceiveResponse(const engine::Value&, const json&, const json&) {}

void ZQSicboGame::socketClientDidReceiveRequest(const json& message) {
    if (ZQJson::getStringRef(message, "method") != kJackpotChange) return;
    // Keeps an exception from a malformed push, or from the delegate, from passing into the socket
    // client that called this method.
    try {
        const json& data = ZQJson::getObject(message, "data");
        // Jackpot amounts belong to one currency, so a push for another must not replace those
        // held here.
        if (ZQJson::getString(data, "currency_type") != getCurrencyType()) return;
        applyJackpotData(data);
        // Called even when the push left the amounts as they were.
        if (delegate_) delegate_->gameDidChange(this);
    } catch (const std::exception& e) {
        engine::log("sicbo push %s dropped: %s", kJackpotChange, e.what());
    }
}

void ZQSicboGame::addBet(const std::string& betCode, int64_t amount, engine::Ref* target,
                         const ZQRequestCallback& callback) {
    // betData_ and totalBet_ are not changed here in advance; they follow once the answer is given
    // to updateSessionData.
    ZQSocketClient::getInstance()->sicboAddBet(this, betCode, amount, target, callback);
}

void ZQSicboGame::removeAllBet(engine::Ref* target, const ZQRequestCallback& callback) {
    ZQSocketClient::getInstance()->sicboRemoveAllBet(this, target, callback);
}

void ZQSicboGame::reuse(engine::Ref* target, const ZQRequestCallback& callback) {
    ZQSocketClient::getInstance()->sicboReuseBet(this, target, callback);
}

void ZQSicboGame::doubleReuse(engine::Ref* target, const ZQRequestCallback& callback) {
    ZQSocketClient::getInstance()->sicboDoubleBet(this, target, callback);
}

void ZQSicboGame::spin(engine::Ref* target, const ZQRequestCallback& callback) {
    // The faces and the win are not set here; they are stored when the answer reaches
    // updateResultData.
    ZQSocketClient::getInstance()->sicboSpin(this, target, callback);
}

void ZQSicboGame::ping(engine::Ref* target, const ZQRequestCallback& callback) {
    ZQSocketClient::getInstance()->sicboPing(this, target, callback);
}

void ZQSicboGame::getHistory(engine::Ref* target, const ZQRequestCallback& callback) {
    ZQSocketClient::getInstance()->sicboHistory(this, target, callback);
}
