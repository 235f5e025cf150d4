/*
 * Builds and sends the requests of the dice game, the minigame record lists and three slot games.
 * Dice requests get their common fields from ZQRequestParams::minigameCurrency, the rest from
 * ZQRequestParams::minigame, and extra fields such as a bet or a page are passed into those
 * builders. The slot games share the same three request names, so only the payload can tell them
 * apart. Game state is read at the moment of the call and is not changed here, and sendRequest's
 * Value goes straight back to the caller.
 */
#include "net/ZQSocketClient.h"

#include "games/slots/ZQMyNhanSlotGame.h"
#include "games/slots/ZQPokerSlotGame.h"
#include "games/slots/ZQQueenSlotGame.h"
#include "net/ZQRequestParams.h"
#include "util/ZQSoundUtils.h"

using json = nlohmann::json;
using engine::Ref;
using engine::Value;

namespace {

// Takes the base class so that one builder serves all three slot types. Their full headers are
// included above because a pointer to a merely declared class cannot convert to its base. The game
// must not be null: its bet line and bet are read here, and a later change to them does not reach
// a payload already built.
json slotSpinParams(const ZQSlotGame* game) {
    return ZQRequestParams::minigame(game, {{"betline", game->getBetLineCode()}, {"bet", game->bet}});
}

// Test play keeps its balance, jackpot and free spins on the client and hands them back with every spin.
json slotSpinTestParams(const ZQSlotGame* game) {
    // Starting from the real spin's fields keeps the two kinds of spin alike: a field added to
    // slotSpinParams appears in test spins too.
    json params = slotSpinParams(game);
    // Indexing with [] adds the key or overwrites one already there, so these test values win over
    // anything the shared builder put under the same names.
    params["player_money"] = game->testPlayerMoney;
    params["jackpot_value"] = game->testJackpotValue;
    params["freespins"] = json(game->testFreeSpins);
    return params;
}

}  // namespace

Value ZQSocketClient::sicboAddBet(ZQMinigame* minigame, const std::string& betCode, int32_t amount, Ref* target,
                                  const ZQRequestCallback& callback) {
    return sendRequest("sicbo_add_bet",
                       ZQRequestParams::minigameCurrency(minigame, {{"bet_code", betCode}, {"amount", amount}}), target,
                       callback);
}

Value ZQSocketClient::sicboRemoveAllBet(ZQMinigame* minigame, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("sicbo_remove_all_bet", ZQRequestParams::minigameCurrency(minigame), target, callback);
}

Value ZQSocketClient::sicboReuseBet(ZQMinigame* minigame, Ref* target, const ZQRequestCallback& callback) {
    // No bet is named in the payload, so what gets reused is not decided by this call's arguments.
    return sendRequest("sicbo_reuse", ZQRequestParams::minigameCurrency(minigame), target, callback);
}

Value ZQSocketClient::sicboDoubleBet(ZQMinigame* minigame, Ref* target, const ZQRequestCallback& callback) {
    // The request name says "double_reuse" although the method says DoubleBet; search for the
    // request name when matching it with server messages.
    return sendRequest("sicbo_double_reuse", ZQRequestParams::minigameCurrency(minigame), target, callback);
}

Value ZQSocketClient::sicboSpin(ZQMinigame* minigame, Ref* target, const ZQRequestCallback& callback) {
    // Sent as the text "1" or "0", not as a JSON boolean, in the same form as the register sign-in
    // uses.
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

Value ZQSocketClient::minigameDailyLeaderboard(ZQMinigame* minigame, int32_t limit, int32_t offset, Ref* target,
                                               const ZQRequestCallback& callback) {
    // The page fields go in as the extra fields of the minigame payload. Limit comes before offset
    // in both signatures; both are int32_t, so swapping them compiles without complaint.
    return sendRequest("minigame_daily_leaderboard",
                       ZQRequestParams::minigame(minigame, ZQRequestParams::page(limit, offset)), target, callback);
}

Value ZQSocketClient::minigameJackpotRecord(ZQMinigame* minigame, int32_t limit, int32_t offset, Ref* target,
                                            const ZQRequestCallback& callback) {
    return sendRequest("minigame_jackpot_record",
                       ZQRequestParams::minigame(minigame, ZQRequestParams::page(limit, offset)), target, callback);
}

Value ZQSocketClient::minigamePersonalRecord(ZQMinigame* minigame, int32_t limit, int32_t offset, Ref* target,
                                             const ZQRequestCallback& callback) {
    return sendRequest("minigame_personal_record",
                       ZQRequestParams::minigame(minigame, ZQRequestParams::page(limit, offset)), target, callback);
}

Value ZQSocketClient::slotPing(ZQPokerSlotGame* game, Ref* target, const ZQRequestCallback& callback) {
    // A ping carries neither bet line nor bet, unlike a spin, so it does not tell the server about
    // a bet the player has just changed.
    return sendRequest("slot_ping", ZQRequestParams::minigame(game), target, callback);
}

Value ZQSocketClient::slotSpin(ZQPokerSlotGame* game, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("slot_spin", slotSpinParams(game), target, callback);
}

Value ZQSocketClient::slotSpinTest(ZQPokerSlotGame* game, Ref* target, const ZQRequestCallback& callback) {
    // A separate request name marks test play; the payload is a normal spin plus the balance,
    // jackpot and free spins held by the game.
    return sendRequest("slot_spin_test", slotSpinTestParams(game), target, callback);
}

Value ZQSocketClient::queenSlotPing(ZQQueenSlotGame* game, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("slot_ping", ZQRequestParams::minigame(game), target, callback);
}

Value ZQSocketClient::queenSlotSpin(ZQQueenSlotGame* game, Ref* target, const ZQRequestCallback& callback) {
    // The same request name and builder as slotSpin; the typed parameter merely fixes which game
    // class a caller may pass. A change to the shared builder therefore affects all three slot
    // games.
    return sendRequest("slot_spin", slotSpinParams(game), target, callback);
}

Value ZQSocketClient::queenSlotSpinTest(ZQQueenSlotGame* game, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("slot_spin_test", slotSpinTestParams(game), target, callback);
}

Value ZQSocketClient::myNhanSlotPing(ZQMyNhanSlotGame* game, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("slot_ping", ZQRequestParams::minigame(game), target, callback);
}

Value ZQSocketClient::myNhanSlotSpin(ZQMyNhanSlotGame* game, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("slot_spin", slotSpinParams(game), target, callback);
}

Value ZQSocketClient::myNhanSlotSpinTest(ZQMyNhanSlotGame* game, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("slot_spin_test", slotSpinTestParams(game), target, callback);
}
