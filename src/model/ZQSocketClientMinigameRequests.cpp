/*
 * Turns sicbo actions and minigame record queries into named socket requests. ZQRequestParams
 * builds the JSON, sendRequest takes it with the target and callback, and its result goes back to
 * the caller unchanged. The sicbo requests use the minigameCurrency builder, while the leaderboard
 * and record queries use the minigame builder with paging. No method here keeps state between
 * calls.
 */
#include "net/ZQSocketClient.h"

#include "model/ZQMinigame.h"
#include "model/ZQRecordParams.h"
#include "net/ZQRequestParams.h"
#include "util/ZQSoundUtils.h"

using json = nlohmann::json;
using engine::Ref;
using engine::Value;

// The stake stays a 64-bit integer in the JSON, so an amount above 2147483647 keeps its value.
Value ZQSocketClient::sicboAddBet(ZQMinigame* minigame, const std::string& betCode, int64_t amount, Ref* target,
                                  const ZQRequestCallback& callback) {
    return sendRequest("sicbo_add_bet",
                       ZQRequestParams::minigameCurrency(minigame, {{"bet_code", betCode}, {"amount", amount}}), target,
                       callback);
}

Value ZQSocketClient::sicboRemoveAllBet(ZQMinigame* minigame, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("sicbo_remove_all_bet", ZQRequestParams::minigameCurrency(minigame), target, callback);
}

Value ZQSocketClient::sicboReuseBet(ZQMinigame* minigame, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("sicbo_reuse", ZQRequestParams::minigameCurrency(minigame), target, callback);
}

// The request name is "sicbo_double_reuse", not the method's own; sicboReuseBet likewise sends
// "sicbo_reuse". Neither sends an amount.
Value ZQSocketClient::sicboDoubleBet(ZQMinigame* minigame, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("sicbo_double_reuse", ZQRequestParams::minigameCurrency(minigame), target, callback);
}

Value ZQSocketClient::sicboSpin(ZQMinigame* minigame, Ref* target, const ZQRequestCallback& callback) {
    // The flag goes out as the string "1" or "0", not as a JSON boolean, and is read anew at each
    // spin.
    const char* geoTarget = ZQSoundUtils::getInstance()->isGeoTarget() ? "1" : "0";
    return sendRequest("sicbo_spin", ZQRequestParams::minigameCurrency(minigame, {{"geo_target", geoTarget}}), target,
                       callback);
}

Value ZQSocketClient::sicboPing(ZQMinigame* minigame, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("sicbo_ping", ZQRequestParams::minigameCurrency(minigame), target, callback);
}

Value ZQSocketClient::sicboHistory(ZQMinigame* minigame, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("sicbo_history", ZQRequestParams::minigameCurrency(minigame), target, callback);
}

// Limit comes before offset, and both are int32_t: a swapped pair still compiles but asks for
// another page.
Value ZQSocketClient::minigameDailyLeaderboard(ZQMinigame* minigame, int32_t limit, int32_t offset, Ref* target,
                                               const ZQRequestCallback& callback) {
    return sendRequest("minigame_daily_leaderboard",
                       ZQRequestParams::minigame(minigame, ZQRequestParams::page(limit, offset)), target, callback);
}

Value ZQSocketClient::minigameJackpotRecord(ZQMinigame* minigame, int32_t limit, int32_t offset, Ref* target,
                                            const ZQRequestCallback& callback) {
    return sendRequest("minigame_jackpot_record",
                       ZQRequestParams::minigame(minigame, ZQRequestParams::page(limit, offset)), target, callback);
}

// Takes the same parameters as minigameJackpotRecord; only the request name tells the two apart.
Value ZQSocketClient::minigamePersonalRecord(ZQMinigame* minigame, int32_t limit, int32_t offset, Ref* target,
                                             const ZQRequestCallback& callback) {
    return sendRequest("minigame_personal_record",
                       ZQRequestParams::minigame(minigame, ZQRequestParams::page(limit, offset)), target, callback);
}
