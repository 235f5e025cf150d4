/*
 * Turns betting actions for roulette, xocdia, baucua and taixiu into named server requests, along
 * with history, record and leaderboard queries. Each method gathers its arguments into JSON
 * members, hands them with the target and callback to sendRequest, and returns that call's Value
 * unchanged. Table actions pass the game and room to ZQRequestParams::room beside their own
 * members, while the history, record and leaderboard queries take no room. Request names and
 * member keys are plain strings, so a misspelt one still compiles.
 */
#include "net/ZQSocketClient.h"

#include "model/ZQGame.h"
#include "model/ZQRecordParams.h"
#include "net/ZQRequestParams.h"

using engine::Ref;
using engine::Value;

Value ZQSocketClient::rouletteAddBet(ZQGame* game, ZQRoom* room, const std::string& numbersCode, int64_t bet,
                                     const std::string& addType, Ref* target, const ZQRequestCallback& callback) {
    // The bet stays a 64-bit integer in the JSON, so 3000000000, beyond the 32-bit range, goes out
    // exactly.
    return sendRequest(
        "roulette_add_bet",
        ZQRequestParams::room(game, room, {{"numbers_code", numbersCode}, {"bet", bet}, {"add_type", addType}}), target,
        callback);
}

Value ZQSocketClient::rouletteMoveBet(ZQGame* game, ZQRoom* room, const std::string& oldNumbersCode,
                                      const std::string& newNumbersCode, Ref* target,
                                      const ZQRequestCallback& callback) {
    // The destination travels as "numbers_code", the key that adding and removing use too, and the
    // source as "old_numbers_code". Both arguments are strings, so exchanging them compiles and
    // asks for the opposite move.
    return sendRequest(
        "roulette_move_bet",
        ZQRequestParams::room(game, room, {{"old_numbers_code", oldNumbersCode}, {"numbers_code", newNumbersCode}}),
        target, callback);
}

Value ZQSocketClient::rouletteRemoveBet(ZQGame* game, ZQRoom* room, const std::string& numbersCode, Ref* target,
                                        const ZQRequestCallback& callback) {
    // Names the position without an amount, so this request cannot express taking back part of a
    // bet.
    return sendRequest("roulette_remove_bet", ZQRequestParams::room(game, room, {{"numbers_code", numbersCode}}),
                       target, callback);
}

Value ZQSocketClient::rouletteRemoveAllBets(ZQGame* game, ZQRoom* room, Ref* target,
                                            const ZQRequestCallback& callback) {
    return sendRequest("roulette_remove_all_bets", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::rouletteMarkReady(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("roulette_mark_ready", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::rouletteReuseOldBet(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    // No codes or amounts are sent, so the bets to repeat are not chosen by this call.
    return sendRequest("roulette_reuse", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::rouletteDoubleReuseOldBet(ZQGame* game, ZQRoom* room, Ref* target,
                                                const ZQRequestCallback& callback) {
    // The doubling is expressed by the request name alone; the members are built exactly as for
    // the plain reuse.
    return sendRequest("roulette_double_reuse", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::xocdiaAddBet(ZQGame* game, ZQRoom* room, const std::string& betCode, int64_t bet, Ref* target,
                                   const ZQRequestCallback& callback) {
    // The position key is "bet_code" here, as in the baucua and taixiu requests, whereas roulette
    // uses "numbers_code".
    return sendRequest("xocdia_add_bet", ZQRequestParams::room(game, room, {{"bet_code", betCode}, {"bet", bet}}),
                       target, callback);
}

Value ZQSocketClient::xocdiaReuseOldBet(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("xocdia_reuse", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::xocdiaDoubleOldBet(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    // The wire name says "double_reuse" as the roulette one does, although the method name leaves
    // out the reuse part.
    return sendRequest("xocdia_double_reuse", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::xocdiaSellBet(ZQGame* game, ZQRoom* room, const std::string& betCode, Ref* target,
                                    const ZQRequestCallback& callback) {
    // Selling sends the code alone; the buying request adds a ratio.
    return sendRequest("xocdia_sell_bet", ZQRequestParams::room(game, room, {{"bet_code", betCode}}), target, callback);
}

// The ratio is a floating-point number on the wire even when whole ("Mua Cửa" sends 1.0).
Value ZQSocketClient::xocdiaBuyBet(ZQGame* game, ZQRoom* room, const std::string& betCode, float ratio, Ref* target,
                                   const ZQRequestCallback& callback) {
    // The float is widened to double inside the JSON value: 0.5 stays exact, but 0.1f is written
    // as about 0.10000000149.
    return sendRequest("xocdia_buy_bet", ZQRequestParams::room(game, room, {{"bet_code", betCode}, {"ratio", ratio}}),
                       target, callback);
}

Value ZQSocketClient::xocdiaGetMorePlayersList(ZQGame* game, ZQRoom* room, Ref* target,
                                               const ZQRequestCallback& callback) {
    return sendRequest("xocdia_get_more_players_list", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::bauCuaAddBet(ZQGame* game, ZQRoom* room, const std::string& betCode, int64_t bet, Ref* target,
                                   const ZQRequestCallback& callback) {
    return sendRequest("baucua_add_bet", ZQRequestParams::room(game, room, {{"bet_code", betCode}, {"bet", bet}}),
                       target, callback);
}

Value ZQSocketClient::bauCuaReuseOldBet(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("baucua_reuse", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::taixiuAddBet(ZQGame* game, ZQRoom* room, const std::string& betCode, int64_t bet, Ref* target,
                                   const ZQRequestCallback& callback) {
    return sendRequest("taixiu_add_bet", ZQRequestParams::room(game, room, {{"bet_code", betCode}, {"bet", bet}}),
                       target, callback);
}

Value ZQSocketClient::taixiuHistory(ZQGame* game, Ref* target, const ZQRequestCallback& callback) {
    // The game is read directly for its currency, so it must not be null. The double braces make
    // an object with one member; a single pair would make a two-element array.
    return sendRequest("taixiu_history", {{"currency_type", game->getCurrencyType()}}, target, callback);
}

Value ZQSocketClient::taixiuBetHistory(ZQGame* game, Ref* target, const ZQRequestCallback& callback) {
    // Needs a non-null game for the same reason, and differs from taixiuHistory in the request
    // name alone.
    return sendRequest("taixiu_bet_history", {{"currency_type", game->getCurrencyType()}}, target, callback);
}

Value ZQSocketClient::gamePersonalRecord(ZQGame* game, int32_t limit, int32_t offset, Ref* target,
                                         const ZQRequestCallback& callback) {
    // The paging members are built first and then passed on with the game. Limit comes before
    // offset and both are int32_t, so a swapped pair compiles unnoticed.
    return sendRequest("get_personal_record", ZQRequestParams::game(game, ZQRequestParams::page(limit, offset)), target,
                       callback);
}

// The streak events run on real money in the Tài Xỉu room only, whatever game object the panel holds.
Value ZQSocketClient::taixiuEventLeaderboard(bool winList, int32_t limit, int32_t offset, Ref* target,
                                             const ZQRequestCallback& callback) {
    // The flag picks the board: true sends "win", false sends "lose". Currency and game code are
    // fixed texts, which is why the method takes no game.
    return sendRequest(
        "taixiu_event_leaderboard",
        ZQRequestParams::page(
            limit, offset,
            {{"leaderboard_type", winList ? "win" : "lose"}, {"currency_type", "money"}, {"game_code", "taixiu"}}),
        target, callback);
}
