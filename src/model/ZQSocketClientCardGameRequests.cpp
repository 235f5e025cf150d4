/*
 * Turns card-game moves for tienlen, maubinh, xidach, baixito, bacay and baicao into named server
 * requests, plus a paged jackpot record query. Each method passes its members, target and callback
 * to sendRequest and returns the resulting Value as it is. Cards travel in two forms: as strings
 * made by ZQRequestParams::cardStrings, or as positions given by plain integers. No turn or rule
 * is tracked here, so the order of moves is left to the callers.
 */
#include "net/ZQSocketClient.h"

#include "cards/ZQCard.h"
#include "engine/base/Vector.h"
#include "model/ZQRecordParams.h"
#include "net/ZQRequestParams.h"
#include "util/ZQUtils.h"

using json = nlohmann::json;
using engine::Ref;
using engine::Value;

namespace {

// One member per row, named by the row, holding that row's card strings.
json cardRows(const ZQCardRows& arrangement) {
    // Starts as an explicit object because a default json value is null: an arrangement without
    // rows is then sent as {} and not as null.
    json rows = json::object();
    // Two rows named "a" and "b" become {"a": …, "b": …}, so the row names chosen by the caller
    // are the keys on the wire.
    for (const auto& row : arrangement) rows[row.first] = ZQRequestParams::cardStrings(row.second);
    return rows;
}

}  // namespace

Value ZQSocketClient::tienlenPlayCards(ZQGame* game, ZQRoom* room, const engine::Vector<ZQCard*>& cards, Ref* target,
                                       const ZQRequestCallback& callback) {
    // Built once and kept in a local because it is used twice: the object handed to printJson is
    // the same one that is sent.
    const json params = ZQRequestParams::room(game, room, {{"cards", ZQRequestParams::cardStrings(cards)}});
    ZQUtils::printJson(params);
    return sendRequest("tienlen_play_cards", params, target, callback);
}

Value ZQSocketClient::tienlenSkipTurn(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    // Passing is a request of its own and carries no card list, so it is not expressed as playing
    // zero cards.
    return sendRequest("tienlen_skip_turn", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::maubinhUploadCards(ZQGame* game, ZQRoom* room, const ZQCardRows& arrangement, Ref* target,
                                         const ZQRequestCallback& callback) {
    // Uploading and finishing build "cards_data" the same way, so the request name alone tells the
    // two steps apart.
    return sendRequest("maubinh_upload_cards",
                       ZQRequestParams::room(game, room, {{"cards_data", cardRows(arrangement)}}), target, callback);
}

Value ZQSocketClient::maubinhFinishOrganizeCards(ZQGame* game, ZQRoom* room, const ZQCardRows& arrangement, Ref* target,
                                                 const ZQRequestCallback& callback) {
    // The whole arrangement is sent again here, so the message is complete without relying on an
    // earlier upload call.
    return sendRequest("maubinh_finish_organize_cards",
                       ZQRequestParams::room(game, room, {{"cards_data", cardRows(arrangement)}}), target, callback);
}

Value ZQSocketClient::maubinhStartOrganizeCardsAgain(ZQGame* game, ZQRoom* room, Ref* target,
                                                     const ZQRequestCallback& callback) {
    // Carries no arrangement; the cards go out again with the next upload or finish call.
    return sendRequest("maubinh_start_organize_cards_again", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::xidachDrawCard(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("xidach_draw_card", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::xidachEndTurn(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("xidach_end_turn", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::xidachCheckCards(ZQGame* game, ZQRoom* room, int32_t playerId, Ref* target,
                                       const ZQRequestCallback& callback) {
    // Unlike drawing a card or ending the turn, this move concerns one chosen player, whose id is
    // sent as given.
    return sendRequest("xidach_check_cards", ZQRequestParams::room(game, room, {{"player_id", playerId}}), target,
                       callback);
}

Value ZQSocketClient::baixitoOpenCard(ZQGame* game, ZQRoom* room, int32_t cardIndex, Ref* target,
                                      const ZQRequestCallback& callback) {
    // The index goes out unchanged, so the caller must already use the numbering that the server
    // expects. It is a single number, not an array as in the bacay and baicao requests.
    return sendRequest("baixito_open_card", ZQRequestParams::room(game, room, {{"open_card_index", cardIndex}}), target,
                       callback);
}

Value ZQSocketClient::baixitoSkipTurn(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("baixito_skip_turn", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::baixitoOutTurn(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    // Differs from baixitoSkipTurn in the request name alone, so mixing up the two still sends a
    // well-formed message.
    return sendRequest("baixito_out_turn", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::baixitoBetTurn(ZQGame* game, ZQRoom* room, const std::string& betType, Ref* target,
                                     const ZQRequestCallback& callback) {
    // The bet type is forwarded as text and no amount goes with it.
    return sendRequest("baixito_bet_turn", ZQRequestParams::room(game, room, {{"bet_type", betType}}), target,
                       callback);
}

Value ZQSocketClient::bacayUpCards(ZQGame* game, ZQRoom* room, const std::vector<int32_t>& cardIndexes, Ref* target,
                                   const ZQRequestCallback& callback) {
    // The vector becomes a JSON array in the caller's order: {0, 2} is sent as [0,2], a single
    // index 1 as [1], and an empty vector as [].
    return sendRequest("bacay_up_cards", ZQRequestParams::room(game, room, {{"up_cards_index", cardIndexes}}), target,
                       callback);
}

Value ZQSocketClient::baicaoUpCards(ZQGame* game, ZQRoom* room, const std::vector<int32_t>& cardIndexes, Ref* target,
                                    const ZQRequestCallback& callback) {
    // Uses the same "up_cards_index" array as bacay; the request name is what separates the two
    // games.
    return sendRequest("baicao_up_cards", ZQRequestParams::room(game, room, {{"up_cards_index", cardIndexes}}), target,
                       callback);
}

Value ZQSocketClient::bacayBet(ZQGame* game, ZQRoom* room, int64_t bet, Ref* target,
                               const ZQRequestCallback& callback) {
    // A 64-bit amount, kept as an integer in the JSON without rounding.
    return sendRequest("bacay_bet", ZQRequestParams::room(game, room, {{"bet", bet}}), target, callback);
}

// A player id of 0 offers the side bet to every player at the table.
Value ZQSocketClient::bacayHitEdge(ZQGame* game, ZQRoom* room, int32_t toPlayerId, int64_t amount, Ref* target,
                                   const ZQRequestCallback& callback) {
    // The id is 32-bit and the amount 64-bit, but exchanged arguments would still convert
    // implicitly, so check their order at the call.
    return sendRequest("bacay_hit_edge",
                       ZQRequestParams::room(game, room, {{"to_player_id", toPlayerId}, {"amount", amount}}), target,
                       callback);
}

Value ZQSocketClient::bacayGiveChicken(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("bacay_give_chicken", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::bacayCoHit(ZQGame* game, ZQRoom* room, int32_t toPlayerId, Ref* target,
                                 const ZQRequestCallback& callback) {
    // Names the other player but no amount, unlike bacay_hit_edge. The wire name writes "cohit" as
    // one word.
    return sendRequest("bacay_cohit", ZQRequestParams::room(game, room, {{"to_player_id", toPlayerId}}), target,
                       callback);
}

Value ZQSocketClient::bacaySellOwner(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    // Selling, declining and buying the owner role are three separate requests, and none of them
    // adds a price or a player id of its own.
    return sendRequest("bacay_sell_owner", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::bacayDeclineSellOwner(ZQGame* game, ZQRoom* room, Ref* target,
                                            const ZQRequestCallback& callback) {
    return sendRequest("bacay_decline_sell_owner", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::bacayBuyOwner(ZQGame* game, ZQRoom* room, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("bacay_buy_owner", ZQRequestParams::room(game, room), target, callback);
}

Value ZQSocketClient::bacayJackpotRecord(ZQGame* game, int32_t limit, int32_t offset, Ref* target,
                                         const ZQRequestCallback& callback) {
    // A query about the game and not a table, so no room is passed; limit goes before offset.
    return sendRequest("bacay_jackpot_record", ZQRequestParams::game(game, ZQRequestParams::page(limit, offset)),
                       target, callback);
}
