/*
 * Pins down the wire format of the socket client's request operations. A table pairs each call
 * with the platform method name and parameter text expected of it, and one test walks the table:
 * it prepares an answer, sends, compares the recorded message, then flushes the peer so that the
 * answer comes back. Callback and target must be held between sending and answering and let go
 * afterwards, which is read from hasCallback and the target's reference count. The model objects
 * that the calls read are built anew for each test, after the shared fixture is ready.
 */
#include "net/ZQSocketClient.h"

#include "cards/ZQCard.h"
#include "engine/base/Vector.h"
#include "games/slots/ZQMyNhanSlotGame.h"
#include "games/slots/ZQPokerSlotGame.h"
#include "games/slots/ZQQueenSlotGame.h"
#include "model/ZQGame.h"
#include "model/ZQMinigame.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "support/ClientFixture.h"
#include "util/ZQSoundUtils.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using engine::Ref;
using engine::Value;
using nlohmann::json;

namespace {

// A bare game or minigame object of that code and currency.
template <typename Model>
class TestModel : public Model {
public:
    // Returns an autoreleased object, so a caller that wants to keep it has to take a reference,
    // as the RefPtr members of Models do. The game code and the currency are the two values that
    // the client reads from a game for its parameters.
    static TestModel* create(const char* gameCode, const char* currencyType) {
        auto* model = new TestModel();
        model->init();
        model->setGameCode(Value(gameCode));
        model->setCurrencyType(currencyType);
        model->autorelease();
        return model;
    }
};
using TestGame = TestModel<ZQGame>;
using TestMinigame = TestModel<ZQMinigame>;

// Has no behaviour; it is there to have its references counted, which shows whether the client
// holds on to a target.
class CallbackTarget : public Ref {};

// Builds a card list from card texts. The order counts, since the requests send the cards in list
// order and with the same texts: "s 3", "h a", "d 10" goes out as ["s 3","h a","d 10"].
engine::Vector<ZQCard*> cards(std::initializer_list<const char*> cardStrings) {
    engine::Vector<ZQCard*> list;
    for (const char* cardString : cardStrings) list.pushBack(ZQCard::create(cardString));
    return list;
}

// The model objects that the requests read, with values that tell every member apart.
struct Models {
    // Declared ahead of the rooms because members are initialised in the order of their
    // declaration, and both rooms are created from this game.
    engine::RefPtr<TestGame> game = TestGame::create("tienlen", "test_money");
    // Differs from the first game in code and in currency, so an operation that used fixed values
    // instead of the game it was given would show up in the parameters.
    engine::RefPtr<TestGame> taixiu = TestGame::create("taixiu", "money");
    // A room that exists, known by its id; the operations that act inside a room send that id as
    // room_id.
    engine::RefPtr<ZQRoom> room = ZQRoom::create(game.get());
    // Describes a room still to be created. It has no id set here, and createRoom sends its
    // requirement, player limit and password instead.
    engine::RefPtr<ZQRoom> draft = ZQRoom::create(game.get());
    engine::RefPtr<ZQPlayer> player = ZQPlayer::create();
    engine::RefPtr<TestMinigame> sicbo = TestMinigame::create("sicbo", "test_money");
    // The three slot games get no game code here. They bring their own, and the table expects
    // "poker_slot", "queen_slot" and "mntq_slot" for them.
    engine::RefPtr<ZQPokerSlotGame> pokerSlot = ZQPokerSlotGame::create();
    engine::RefPtr<ZQQueenSlotGame> queenSlot = ZQQueenSlotGame::create();
    engine::RefPtr<ZQMyNhanSlotGame> myNhanSlot = ZQMyNhanSlotGame::create();
    engine::Vector<ZQCard*> hand = cards({"s 3", "h a", "d 10"});
    // Rows of three, no and one card. The empty row has to go out as "middle":[] and not be
    // dropped, and the rows appear in the message sorted by name: bottom, middle, top.
    ZQCardRows arrangement{{"top", cards({"c k", "s 2", "h 5"})}, {"middle", {}}, {"bottom", cards({"d j"})}};

    Models() {
        room->setId(12);
        // An empty password is still sent: joinRoom is expected to write "password":"" and not to
        // leave the key out.
        room->setPassword(Value(""));
        draft->setRequirement(500);
        draft->setMaxNumberOfPlayers(4);
        draft->setPassword(Value("pw1"));
        player->setIdObject(77);
        // Test money, jackpot and free spins are left alone on this game, so its slotSpinTest row
        // shows what an untouched game sends: 0, 0 and an empty list. The bet is above 2147483647,
        // so it would be damaged on the way if it passed through a signed 32-bit integer.
        pokerSlot->setCurrencyType("money");
        pokerSlot->betLine = 20;
        pokerSlot->bet = 3000000000LL;  // beyond 32 bits
        queenSlot->setCurrencyType("test_money");
        // The line count goes out as a text with a prefix: 1 becomes "betline1", and the 20 of the
        // poker slot becomes "betline20". The bet stays a plain number.
        queenSlot->betLine = 1;
        queenSlot->bet = 100;
        // These two values reach the message just through the spin test operation, as player_money
        // and jackpot_value; the ordinary spin of the same game sends neither. They differ from
        // each other so that a swap would be noticed.
        queenSlot->testPlayerMoney = 5000;
        queenSlot->testJackpotValue = 100000000;
        myNhanSlot->setCurrencyType("money");
        myNhanSlot->betLine = 9;
        myNhanSlot->bet = 250;
        myNhanSlot->testPlayerMoney = 1200;
        myNhanSlot->testJackpotValue = 99000;
        // One entry, sent as a list holding one object. Its keys come out in alphabetical order,
        // [{"amount":2,"bet":100}], although bet is written first here.
        myNhanSlot->testFreeSpins = {json{{"bet", 100}, {"amount", 2}}};
    }
};

using Send = std::function<Value(ZQSocketClient* client, Models& m, Ref* target, const ZQRequestCallback& callback)>;

// One row of the table: how to make the call and what the platform must then receive. Since send
// is given the client, the models, the target and the callback as arguments, a row captures
// nothing and can be kept from one test to the next.
struct RequestCase {
    // Names the row in failure messages and is echoed in the prepared answer. Two rows for the
    // same operation carry a suffix, such as "getPlayerData(id)", to stay apart.
    const char* operation;
    // Makes the call and returns the request id that the client gave it.
    Send send;
    // The name on the wire. It need not be unique: purchaseMoney and purchaseMoneyIAP both send
    // "purchase_money", and the slot games share "slot_ping", "slot_spin" and "slot_spin_test".
    const char* method;
    // The exact "params" text of the platform message; null when the message carries none.
    const char* params;
    // Whether the operation takes a target and a callback.
    bool takesCallback;
};

// Wraps a call, written without its object, in a function that fits Send. The argument may use the
// parameter names m, target and callback; the casts to void keep rows that leave some of them out
// from drawing unused-parameter warnings. Commas inside the call do no harm, because they stand
// within its parentheses, and that also covers braced lists such as {2, 0}.
#define SEND(call) [](ZQSocketClient* client, Models& m, Ref* target, const ZQRequestCallback& callback) { \
    (void)m; (void)target; (void)callback;                                                                 \
    return client->call;                                                                                   \
}

// Names for the last column, which would otherwise be a bare true or false at the end of a long
// row.
constexpr bool kCallback = true;
constexpr bool kNoCallback = false;

// Holds the table in a local static, so it is built on the first call and then shared by the tests
// that walk it. A new request operation needs a row here to be covered by both walks.
const std::vector<RequestCase>& requestCases() {
    // The expected parameters are text, not JSON values, so their form counts. Keys are in
    // alphabetical order, as nlohmann::json sorts them, and a ratio of 1.0f must read 1.0, not 1.
    // Null means that the message has no params at all, unlike getPlayerData(42) with its
    // "fields":[]. Some values come from the client and not from the caller: both getRooms rows
    // expect "order_by":"requirement" whatever ordering they pass, getCongratList sends "money",
    // and the two taixiuEventLeaderboard rows send the game code and currency themselves.
    static const std::vector<RequestCase> cases = {
        // Account and player data
        {"setUsername", SEND(setUsername(Value("hoa"), target, callback)), "update_username", R"({"username":"hoa"})", kCallback},
        {"setEmail", SEND(setEmail(Value("a@b.vn"), target, callback)), "update_email", R"({"email":"a@b.vn"})", kCallback},
        {"setPhoneNumber", SEND(setPhoneNumber(Value("0901"), target, callback)), "update_phone_number", R"({"phone_number":"0901"})", kCallback},
        {"changePassword", SEND(changePassword("old1", "new2", target, callback)), "update_password", R"({"old_password":"old1","password":"new2"})", kCallback},
        {"setAvatar", SEND(setAvatar(Value("http://x/a.png"), target, callback)), "update_avatar", R"({"avatar_url":"http://x/a.png"})", kCallback},
        {"getPlayerData()", SEND(getPlayerData()), "get_player_data", R"({"fields":["room","time_bonus","email","payment_requirement_text","valid_for_fpr"]})", kNoCallback},
        {"getPlayerData(id)", SEND(getPlayerData(42)), "get_player_data", R"({"fields":[],"player_id":42})", kNoCallback},
        {"registerVerifyPhoneNumber", SEND(registerVerifyPhoneNumber(target, callback)), "register_verify_phone_number", nullptr, kCallback},
        {"registerChangePhoneNumber", SEND(registerChangePhoneNumber(target, callback)), "register_change_phone_number", nullptr, kCallback},
        {"registerChangePassword", SEND(registerChangePassword(target, callback)), "register_change_password", nullptr, kCallback},
        {"registerResetPassword", SEND(registerResetPassword(target, callback)), "register_reset_password", nullptr, kCallback},
        {"sendOtpCode", SEND(sendOtpCode("123456", target, callback)), "send_otp_code", R"({"otp_code":"123456"})", kCallback},
        {"getLoginCode", SEND(getLoginCode(target, callback)), "get_login_code", nullptr, kCallback},
        {"registerPNDevice", SEND(registerPNDevice("", "gcm-1")), "register_pn_device", R"({"apns_device_token":"","gcm_device_token":"gcm-1"})", kNoCallback},
        {"sendFeedback", SEND(sendFeedback(4, Value("hay"), target, callback)), "send_feedback", R"({"feedback":"hay","star":4,"version":"2.3.0"})", kCallback},

        // Games, rooms and lobby
        {"getGame", SEND(getGame("xocdia", "money", target, callback)), "get_game", R"({"currency_type":"money","game_code":"xocdia"})", kCallback},
        {"getRooms", SEND(getRooms(m.game.get(), Value("-numPlayers"), 10, 30)), "get_room_list", R"({"currency_type":"test_money","game_code":"tienlen","limit":10,"offset":30,"order_by":"requirement"})", kNoCallback},
        {"getRooms(no ordering)", SEND(getRooms(m.game.get(), Value(""), 10, 0)), "get_room_list", R"({"currency_type":"test_money","game_code":"tienlen","limit":10,"offset":0,"order_by":"requirement"})", kNoCallback},
        {"getJackpotData", SEND(getJackpotData(target, callback)), "get_jackpot_data", nullptr, kCallback},
        {"getCurrentOnlinePlayersNumber", SEND(getCurrentOnlinePlayersNumber()), "get_num_online_players", nullptr, kNoCallback},
        {"joinRoom", SEND(joinRoom(m.game.get(), m.room.get(), target, callback)), "join_room", R"({"currency_type":"test_money","game_code":"tienlen","password":"","room_id":12})", kCallback},
        {"joinRoomByRequirement", SEND(joinRoomByRequirement(m.game.get(), 1000, target, callback)), "join_room_by_requirement", R"({"currency_type":"test_money","game_code":"tienlen","requirement":1000})", kCallback},
        {"quickJoinRoom", SEND(quickJoinRoom(m.game.get(), target, callback)), "quick_join_room", R"({"currency_type":"test_money","game_code":"tienlen"})", kCallback},
        {"createRoom", SEND(createRoom(m.game.get(), m.draft.get(), target, callback)), "create_room", R"({"currency_type":"test_money","game_code":"tienlen","max_number_of_players":4,"password":"pw1","requirement":500})", kCallback},
        {"kickPlayerOutOfRoom", SEND(kickPlayerOutOfRoom(m.game.get(), m.room.get(), m.player.get())), "kick_player", R"({"currency_type":"test_money","game_code":"tienlen","player_id":77,"room_id":12})", kNoCallback},
        {"invitePlayerToRoom", SEND(invitePlayerToRoom(m.game.get(), m.room.get(), m.player.get(), target, callback)), "invite_player_to_room", R"({"currency_type":"test_money","game_code":"tienlen","player_id":77,"room_id":12})", kCallback},
        {"invitePlayerToRoomPopUp", SEND(invitePlayerToRoomPopUp(m.game.get(), target, callback)), "invite_room_popup", R"({"currency_type":"test_money","game_code":"tienlen"})", kCallback},
        {"sendMessageToRoom", SEND(sendMessageToRoom(m.game.get(), m.room.get(), Value("chào"), target, callback)), "chat_in_room", R"({"currency_type":"test_money","game_code":"tienlen","message":"chào","room_id":12})", kCallback},
        {"updateBet", SEND(updateBet(m.game.get(), m.room.get(), 2000, target, callback)), "update_bet", R"({"bet":2000,"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"registerToBeOwner", SEND(registerToBeOwner(m.game.get(), m.room.get(), target, callback)), "register_owner", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"unregisterToBeOwner", SEND(unregisterToBeOwner(m.game.get(), m.room.get(), target, callback)), "unregister_owner", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"registerLeave", SEND(registerLeave(m.game.get(), m.room.get(), target, callback)), "register_leave", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"unregisterLeave", SEND(unregisterLeave(m.game.get(), m.room.get(), target, callback)), "unregister_leave", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"getOwnerList", SEND(getOwnerList(m.game.get(), m.room.get(), target, callback)), "get_owner_list", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"acceptToBeOwnerOtherRoom", SEND(acceptToBeOwnerOtherRoom(m.game.get(), m.room.get(), 31, target, callback)), "accept_owner_other_room", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12,"to_room_id":31})", kCallback},

        // Friends, messages and social
        {"getFriendList", SEND(getFriendList()), "get_friend_list", nullptr, kNoCallback},
        {"acceptFriendRequest", SEND(acceptFriendRequest(55, target, callback)), "accept_friend_request", R"({"from_player_id":55})", kCallback},
        {"declineFriendRequest", SEND(declineFriendRequest(56, target, callback)), "decline_friend_request", R"({"from_player_id":56})", kCallback},
        {"searchPlayer", SEND(searchPlayer(Value("lan"), target, callback)), "search_player", R"({"keywords":"lan"})", kCallback},
        {"getFriendRequestNotificationList", SEND(getFriendRequestNotificationList()), "get_friend_request_notification_list", nullptr, kNoCallback},
        {"getNotFriendRequestNotificationList", SEND(getNotFriendRequestNotificationList()), "get_other_notification_list", nullptr, kNoCallback},
        {"getTotalNumberOfNotifications", SEND(getTotalNumberOfNotifications()), "get_total_number_of_notifications", nullptr, kNoCallback},
        {"getInboxMessages", SEND(getInboxMessages(100, 200, target, callback)), "get_inbox_messages", R"({"limit":100,"offset":200})", kCallback},
        {"markReadInboxMessages", SEND(markReadInboxMessages(target, callback)), "mark_read_inbox_messages", nullptr, kCallback},
        {"getLeaderboard", SEND(getLeaderboard(m.game.get(), "week", "biggest_win", 20, 40, target, callback)), "get_leaderboard", R"({"currency_type":"test_money","game_code":"tienlen","leaderboard_type":"biggest_win","limit":20,"offset":40,"time_type":"week"})", kCallback},
        {"getTopPlayerHistory", SEND(getTopPlayerHistory(20, 0, target, callback)), "get_top_player_history", R"({"limit":20,"offset":0})", kCallback},
        {"getAchievementData", SEND(getAchievementData(m.game.get(), target, callback)), "get_achievement", R"({"currency_type":"test_money","game_code":"tienlen"})", kCallback},
        {"getEventList", SEND(getEventList()), "get_event_list", nullptr, kNoCallback},
        {"getCongratList", SEND(getCongratList(target, callback)), "get_congrat_list", R"({"currency_type":"money"})", kCallback},

        // Shop, cash-out and rewards
        {"getPurchaseTypes", SEND(getPurchaseTypes("card", target, callback)), "get_purchase_types", R"({"purchase_type":"card"})", kCallback},
        {"purchaseMoney", SEND(purchaseMoney("viettel", "1111", "2222", "50000", target, callback)), "purchase_money", R"({"card_number":"1111","price_number":"50000","purchase_type":"card","serial_code":"2222","vendor":"viettel"})", kCallback},
        {"purchaseMoneyIAP", SEND(purchaseMoneyIAP("gem_1", "rcpt", "android", target, callback)), "purchase_money", R"({"code":"gem_1","os_type":"android","purchase_type":"iap_pelnor_fruit","receipt":"rcpt"})", kCallback},
        {"purchaseTestMoney", SEND(purchaseTestMoney(300, target, callback)), "purchase_test_money", R"({"chip":300})", kCallback},
        {"getCardTypes", SEND(getCardTypes(target, callback)), "get_card_types", nullptr, kCallback},
        {"requestPayment", SEND(requestPayment("vt_100", target, callback)), "request_payment", R"({"card_code":"vt_100"})", kCallback},
        {"getWalletTypes", SEND(getWalletTypes(target, callback)), "get_wallet_types", nullptr, kCallback},
        {"requestWalletPayment", SEND(requestWalletPayment("momo_200", "0987", target, callback)), "request_wallet_payment", R"({"card_code":"momo_200","wallet_acc":"0987"})", kCallback},
        {"getGiftPaymentTypes", SEND(getGiftPaymentTypes(target, callback)), "get_gift_payment_types", nullptr, kCallback},
        {"requestGiftPayment", SEND(requestGiftPayment("gift_9", target, callback)), "request_gift_payment", R"({"code":"gift_9"})", kCallback},
        {"getPayWalletList", SEND(getPayWalletList(target, callback)), "get_pay_wallet", nullptr, kCallback},
        {"getPurchaseHistory", SEND(getPurchaseHistory("money", 30, 60, target, callback)), "get_purchase_history", R"({"currency_type":"money","limit":30,"offset":60})", kCallback},
        {"getPaymentHistory", SEND(getPaymentHistory(30, 0, target, callback)), "get_payment_history", R"({"limit":30,"offset":0})", kCallback},
        {"cashBackMoney", SEND(cashBackMoney(808, target, callback)), "cashback_money", R"({"payment_id":808})", kCallback},
        {"tradeMoney", SEND(tradeMoney("minh", "15000", "quà", target, callback)), "trade_money", R"({"money_trade":"15000","name_receive":"minh","reason_trade":"quà"})", kCallback},
        {"claimGiftCode", SEND(claimGiftCode("TET2027", target, callback)), "claim_gift_code", R"({"gift_code":"TET2027"})", kCallback},
        {"claimGift", SEND(claimGift(5, target, callback)), "claim_gift", R"({"gift_id":5})", kCallback},
        {"declineGift", SEND(declineGift(6, target, callback)), "decline_gift", R"({"gift_id":6})", kCallback},
        {"claimTimeBonus", SEND(claimTimeBonus()), "claim_time_bonus", nullptr, kNoCallback},
        {"getRewardList", SEND(getRewardList(m.game.get())), "get_weekly_reward_list", R"({"currency_type":"test_money","game_code":"tienlen"})", kNoCallback},
        {"getVipDataList", SEND(getVipDataList()), "get_vip_data_list", nullptr, kNoCallback},

        // Card games
        {"tienlenPlayCards", SEND(tienlenPlayCards(m.game.get(), m.room.get(), m.hand, target, callback)), "tienlen_play_cards", R"({"cards":["s 3","h a","d 10"],"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"tienlenPlayCards(none)", SEND(tienlenPlayCards(m.game.get(), m.room.get(), {}, target, callback)), "tienlen_play_cards", R"({"cards":[],"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"tienlenSkipTurn", SEND(tienlenSkipTurn(m.game.get(), m.room.get(), target, callback)), "tienlen_skip_turn", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"maubinhUploadCards", SEND(maubinhUploadCards(m.game.get(), m.room.get(), m.arrangement, target, callback)), "maubinh_upload_cards", R"({"cards_data":{"bottom":["d j"],"middle":[],"top":["c k","s 2","h 5"]},"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"maubinhFinishOrganizeCards", SEND(maubinhFinishOrganizeCards(m.game.get(), m.room.get(), {{"top", m.hand}}, target, callback)), "maubinh_finish_organize_cards", R"({"cards_data":{"top":["s 3","h a","d 10"]},"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"maubinhStartOrganizeCardsAgain", SEND(maubinhStartOrganizeCardsAgain(m.game.get(), m.room.get(), target, callback)), "maubinh_start_organize_cards_again", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"xidachDrawCard", SEND(xidachDrawCard(m.game.get(), m.room.get(), target, callback)), "xidach_draw_card", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"xidachEndTurn", SEND(xidachEndTurn(m.game.get(), m.room.get(), target, callback)), "xidach_end_turn", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"xidachCheckCards", SEND(xidachCheckCards(m.game.get(), m.room.get(), 77, target, callback)), "xidach_check_cards", R"({"currency_type":"test_money","game_code":"tienlen","player_id":77,"room_id":12})", kCallback},
        {"baixitoOpenCard", SEND(baixitoOpenCard(m.game.get(), m.room.get(), 2, target, callback)), "baixito_open_card", R"({"currency_type":"test_money","game_code":"tienlen","open_card_index":2,"room_id":12})", kCallback},
        {"baixitoSkipTurn", SEND(baixitoSkipTurn(m.game.get(), m.room.get(), target, callback)), "baixito_skip_turn", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"baixitoOutTurn", SEND(baixitoOutTurn(m.game.get(), m.room.get(), target, callback)), "baixito_out_turn", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"baixitoBetTurn", SEND(baixitoBetTurn(m.game.get(), m.room.get(), "bet_half", target, callback)), "baixito_bet_turn", R"({"bet_type":"bet_half","currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"bacayUpCards", SEND(bacayUpCards(m.game.get(), m.room.get(), {2, 0}, target, callback)), "bacay_up_cards", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12,"up_cards_index":[2,0]})", kCallback},
        {"baicaoUpCards", SEND(baicaoUpCards(m.game.get(), m.room.get(), {1}, target, callback)), "baicao_up_cards", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12,"up_cards_index":[1]})", kCallback},
        {"bacayBet", SEND(bacayBet(m.game.get(), m.room.get(), 900, target, callback)), "bacay_bet", R"({"bet":900,"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"bacayHitEdge", SEND(bacayHitEdge(m.game.get(), m.room.get(), 0, 5000, target, callback)), "bacay_hit_edge", R"({"amount":5000,"currency_type":"test_money","game_code":"tienlen","room_id":12,"to_player_id":0})", kCallback},
        {"bacayGiveChicken", SEND(bacayGiveChicken(m.game.get(), m.room.get(), target, callback)), "bacay_give_chicken", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"bacayCoHit", SEND(bacayCoHit(m.game.get(), m.room.get(), 78, target, callback)), "bacay_cohit", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12,"to_player_id":78})", kCallback},
        {"bacaySellOwner", SEND(bacaySellOwner(m.game.get(), m.room.get(), target, callback)), "bacay_sell_owner", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"bacayDeclineSellOwner", SEND(bacayDeclineSellOwner(m.game.get(), m.room.get(), target, callback)), "bacay_decline_sell_owner", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"bacayBuyOwner", SEND(bacayBuyOwner(m.game.get(), m.room.get(), target, callback)), "bacay_buy_owner", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"bacayJackpotRecord", SEND(bacayJackpotRecord(m.game.get(), 20, 60, target, callback)), "bacay_jackpot_record", R"({"currency_type":"test_money","game_code":"tienlen","limit":20,"offset":60})", kCallback},

        // Betting tables
        {"rouletteAddBet", SEND(rouletteAddBet(m.game.get(), m.room.get(), "1;2", 100, "", target, callback)), "roulette_add_bet", R"({"add_type":"","bet":100,"currency_type":"test_money","game_code":"tienlen","numbers_code":"1;2","room_id":12})", kCallback},
        {"rouletteMoveBet", SEND(rouletteMoveBet(m.game.get(), m.room.get(), "red", "7", target, callback)), "roulette_move_bet", R"({"currency_type":"test_money","game_code":"tienlen","numbers_code":"7","old_numbers_code":"red","room_id":12})", kCallback},
        {"rouletteRemoveBet", SEND(rouletteRemoveBet(m.game.get(), m.room.get(), "1-3", target, callback)), "roulette_remove_bet", R"({"currency_type":"test_money","game_code":"tienlen","numbers_code":"1-3","room_id":12})", kCallback},
        {"rouletteRemoveAllBets", SEND(rouletteRemoveAllBets(m.game.get(), m.room.get(), target, callback)), "roulette_remove_all_bets", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"rouletteMarkReady", SEND(rouletteMarkReady(m.game.get(), m.room.get(), target, callback)), "roulette_mark_ready", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"rouletteReuseOldBet", SEND(rouletteReuseOldBet(m.game.get(), m.room.get(), target, callback)), "roulette_reuse", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"rouletteDoubleReuseOldBet", SEND(rouletteDoubleReuseOldBet(m.game.get(), m.room.get(), target, callback)), "roulette_double_reuse", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"xocdiaAddBet", SEND(xocdiaAddBet(m.game.get(), m.room.get(), "1h3t", 400, target, callback)), "xocdia_add_bet", R"({"bet":400,"bet_code":"1h3t","currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"xocdiaReuseOldBet", SEND(xocdiaReuseOldBet(m.game.get(), m.room.get(), target, callback)), "xocdia_reuse", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"xocdiaDoubleOldBet", SEND(xocdiaDoubleOldBet(m.game.get(), m.room.get(), target, callback)), "xocdia_double_reuse", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"xocdiaSellBet", SEND(xocdiaSellBet(m.game.get(), m.room.get(), "e", target, callback)), "xocdia_sell_bet", R"({"bet_code":"e","currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"xocdiaBuyBet(half)", SEND(xocdiaBuyBet(m.game.get(), m.room.get(), "o", 0.5f, target, callback)), "xocdia_buy_bet", R"({"bet_code":"o","currency_type":"test_money","game_code":"tienlen","ratio":0.5,"room_id":12})", kCallback},
        {"xocdiaBuyBet(whole)", SEND(xocdiaBuyBet(m.game.get(), m.room.get(), "4h", 1.0f, target, callback)), "xocdia_buy_bet", R"({"bet_code":"4h","currency_type":"test_money","game_code":"tienlen","ratio":1.0,"room_id":12})", kCallback},
        {"xocdiaGetMorePlayersList", SEND(xocdiaGetMorePlayersList(m.game.get(), m.room.get(), target, callback)), "xocdia_get_more_players_list", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"bauCuaAddBet", SEND(bauCuaAddBet(m.game.get(), m.room.get(), "nai", 700, target, callback)), "baucua_add_bet", R"({"bet":700,"bet_code":"nai","currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"bauCuaReuseOldBet", SEND(bauCuaReuseOldBet(m.game.get(), m.room.get(), target, callback)), "baucua_reuse", R"({"currency_type":"test_money","game_code":"tienlen","room_id":12})", kCallback},
        {"taixiuAddBet", SEND(taixiuAddBet(m.taixiu.get(), m.room.get(), "xiu", 1500, target, callback)), "taixiu_add_bet", R"({"bet":1500,"bet_code":"xiu","currency_type":"money","game_code":"taixiu","room_id":12})", kCallback},
        {"taixiuHistory", SEND(taixiuHistory(m.game.get(), target, callback)), "taixiu_history", R"({"currency_type":"test_money"})", kCallback},
        {"taixiuBetHistory", SEND(taixiuBetHistory(m.game.get(), target, callback)), "taixiu_bet_history", R"({"currency_type":"test_money"})", kCallback},
        {"gamePersonalRecord", SEND(gamePersonalRecord(m.taixiu.get(), 5, 0, target, callback)), "get_personal_record", R"({"currency_type":"money","game_code":"taixiu","limit":5,"offset":0})", kCallback},
        {"taixiuEventLeaderboard(win)", SEND(taixiuEventLeaderboard(true, 20, 0, target, callback)), "taixiu_event_leaderboard", R"({"currency_type":"money","game_code":"taixiu","leaderboard_type":"win","limit":20,"offset":0})", kCallback},
        {"taixiuEventLeaderboard(lose)", SEND(taixiuEventLeaderboard(false, 20, 40, target, callback)), "taixiu_event_leaderboard", R"({"currency_type":"money","game_code":"taixiu","leaderboard_type":"lose","limit":20,"offset":40})", kCallback},

        // Minigames and slots
        {"sicboAddBet", SEND(sicboAddBet(m.sicbo.get(), "group1_2", 800, target, callback)), "sicbo_add_bet", R"({"amount":800,"bet_code":"group1_2","currency_type":"test_money"})", kCallback},
        {"sicboRemoveAllBet", SEND(sicboRemoveAllBet(m.sicbo.get(), target, callback)), "sicbo_remove_all_bet", R"({"currency_type":"test_money"})", kCallback},
        {"sicboReuseBet", SEND(sicboReuseBet(m.sicbo.get(), target, callback)), "sicbo_reuse", R"({"currency_type":"test_money"})", kCallback},
        {"sicboDoubleBet", SEND(sicboDoubleBet(m.sicbo.get(), target, callback)), "sicbo_double_reuse", R"({"currency_type":"test_money"})", kCallback},
        {"sicboSpin", SEND(sicboSpin(m.sicbo.get(), target, callback)), "sicbo_spin", R"({"currency_type":"test_money","geo_target":"1"})", kCallback},
        {"sicboPing", SEND(sicboPing(m.sicbo.get(), target, callback)), "sicbo_ping", R"({"currency_type":"test_money"})", kCallback},
        {"sicboHistory", SEND(sicboHistory(m.sicbo.get(), target, callback)), "sicbo_history", R"({"currency_type":"test_money"})", kCallback},
        {"minigameDailyLeaderboard", SEND(minigameDailyLeaderboard(m.sicbo.get(), 20, 0, target, callback)), "minigame_daily_leaderboard", R"({"currency_type":"test_money","game_code":"sicbo","limit":20,"offset":0})", kCallback},
        {"minigameJackpotRecord", SEND(minigameJackpotRecord(m.pokerSlot.get(), 20, 20, target, callback)), "minigame_jackpot_record", R"({"currency_type":"money","game_code":"poker_slot","limit":20,"offset":20})", kCallback},
        {"minigamePersonalRecord", SEND(minigamePersonalRecord(m.queenSlot.get(), 20, 40, target, callback)), "minigame_personal_record", R"({"currency_type":"test_money","game_code":"queen_slot","limit":20,"offset":40})", kCallback},
        {"slotPing", SEND(slotPing(m.pokerSlot.get(), target, callback)), "slot_ping", R"({"currency_type":"money","game_code":"poker_slot"})", kCallback},
        {"slotSpin", SEND(slotSpin(m.pokerSlot.get(), target, callback)), "slot_spin", R"({"bet":3000000000,"betline":"betline20","currency_type":"money","game_code":"poker_slot"})", kCallback},
        {"slotSpinTest", SEND(slotSpinTest(m.pokerSlot.get(), target, callback)), "slot_spin_test", R"({"bet":3000000000,"betline":"betline20","currency_type":"money","freespins":[],"game_code":"poker_slot","jackpot_value":0,"player_money":0})", kCallback},
        {"queenSlotPing", SEND(queenSlotPing(m.queenSlot.get(), target, callback)), "slot_ping", R"({"currency_type":"test_money","game_code":"queen_slot"})", kCallback},
        {"queenSlotSpin", SEND(queenSlotSpin(m.queenSlot.get(), target, callback)), "slot_spin", R"({"bet":100,"betline":"betline1","currency_type":"test_money","game_code":"queen_slot"})", kCallback},
        {"queenSlotSpinTest", SEND(queenSlotSpinTest(m.queenSlot.get(), target, callback)), "slot_spin_test", R"({"bet":100,"betline":"betline1","currency_type":"test_money","freespins":[],"game_code":"queen_slot","jackpot_value":100000000,"player_money":5000})", kCallback},
        {"myNhanSlotPing", SEND(myNhanSlotPing(m.myNhanSlot.get(), target, callback)), "slot_ping", R"({"currency_type":"money","game_code":"mntq_slot"})", kCallback},
        {"myNhanSlotSpin", SEND(myNhanSlotSpin(m.myNhanSlot.get(), target, callback)), "slot_spin", R"({"bet":250,"betline":"betline9","currency_type":"money","game_code":"mntq_slot"})", kCallback},
        {"myNhanSlotSpinTest", SEND(myNhanSlotSpinTest(m.myNhanSlot.get(), target, callback)), "slot_spin_test", R"({"bet":250,"betline":"betline9","currency_type":"money","freespins":[{"amount":2,"bet":100}],"game_code":"mntq_slot","jackpot_value":99000,"player_money":1200})", kCallback},
    };
    // The reference stays valid for the rest of the run, since the table is static.
    return cases;
}

#undef SEND

// The request operations write these parameter objects to the log before sending; no other does.
bool logsItsParameters(const std::string& method) {
    // Compares whole method names, so "taixiu_event_leaderboard" and "minigame_daily_leaderboard"
    // do not count as "get_leaderboard". The catalogue test checks the log in both directions: an
    // operation that starts or stops logging its parameters fails there until this list follows.
    return method == "get_leaderboard" || method == "tienlen_play_cards";
}

// Adds the socket client and a new set of model objects to the shared client fixture, along with a
// shortcut to the last request sent.
class RequestCatalogueTest : public testsupport::ClientFixture {
protected:
    RequestCatalogueTest() : ClientFixture("zq-requests-test") {}

    // The order matters: the base sets up the surroundings first, the device's version is in place
    // before the player manager is first asked for, and the models come last because creating them
    // already uses engine objects.
    void SetUp() override {
        ClientFixture::SetUp();
        // The platform answers the version query that the player manager sends at creation.
        peer.setDevice({{"app_version", "2.3.0"}});
        // Sets the version directly as well, so the "version":"2.3.0" expected of sendFeedback
        // does not depend on when the platform's answer is handled.
        ZQPlayerManager::getInstance()->setAppVersion(Value("2.3.0"));
        client_ = ZQSocketClient::getInstance();
        models_.reset(new Models());
    }

    // Destroying the models gives back the references that their RefPtr members hold on games,
    // rooms and the player. SetUp builds new ones for the next test.
    void releaseTestObjects() override { models_.reset(); }

    // The "calling_method_params" of the last request that went to the platform layer.
    json lastSentRequest() const {
        // Falls back to an empty object when the message has no parameters. Lookups on the result
        // then return their own defaults, and a test fails on a readable comparison instead of an
        // exception.
        return peer.lastOutgoing("sendRequestBySocket").value("calling_method_params", json::object());
    }

    // Borrowed from getInstance in SetUp; the fixture does not delete it.
    ZQSocketClient* client_ = nullptr;
    // Held by pointer so that the models can be built inside SetUp, after the base part of the
    // fixture, and dropped on request before the fixture object itself is gone.
    std::unique_ptr<Models> models_;
};

// Every operation: the platform message that it sends, the id that it returns, whether it keeps the
// caller's callback and target until the answer, and that the answer reaches that callback.
TEST_F(RequestCatalogueTest, EveryOperationSendsItsNameAndExactParametersAndKeepsItsCallback) {
    // Collects the ids of the whole walk, so an id that comes back many rows later is still
    // caught.
    std::set<std::string> ids;
    for (const RequestCase& request : requestCases()) {
        // Adds the row's name to any failure below; without it a failed check in this loop would
        // not tell which operation was meant.
        SCOPED_TRACE(request.operation);
        engine::RefPtr<CallbackTarget> target(new CallbackTarget());
        // The new object starts with one reference and the RefPtr adds its own. Giving the first
        // one back leaves a count of 1, owned by the RefPtr, and the counts checked below start
        // from there.
        target->release();
        int calls = 0;
        json answered;
        // Captures this round's counter and answer by reference. That works because the flush
        // further down delivers the answer before the round ends and these variables go away.
        ZQRequestCallback callback = [&](ZQJsonResponse* answer) {
            ++calls;
            answered = answer->getResponse();
        };
        // Must be in place before the request is sent. It is set again in each round because
        // several rows share a method name, and the echoed operation name tells whose answer
        // arrived: a callback that got the one for another row would fail the comparison below.
        peer.setAnswer(request.method, zqhost::PeerAnswer{json{{"answered", request.operation}}, json(), {}});
        // Messages and log lines of earlier rows are dropped, so the checks below cannot be met by
        // something that a previous request left behind.
        peer.clearOutgoing();
        log.clear();

        const Value id = request.send(client_, *models_, target.get(), callback);

        const json sent = lastSentRequest();
        // The id handed to the caller has to be the one on the wire, since the answer is matched
        // to its callback by that id.
        EXPECT_EQ(sent.value("requestId", ""), id.asString());
        // The second member of insert's result is false when the id was already in the set.
        EXPECT_TRUE(ids.insert(id.asString()).second) << "id reused: " << id.asString();
        EXPECT_EQ(sent.value("method", ""), request.method);
        if (request.params) {
            EXPECT_EQ(sent.value("params", "<none>"), request.params);
            // Works both ways: the two methods named in logsItsParameters must have logged this
            // text, and the others must not have.
            EXPECT_EQ(logged(request.params), logsItsParameters(request.method));
        } else {
            // The key itself has to be absent; an empty text or an empty object would fail as
            // well.
            EXPECT_FALSE(sent.contains("params")) << sent.dump();
        }
        // Two references while the request is open, one from the RefPtr above and one from the
        // client. An operation without a callback is not given the target, so the count stays at
        // 1.
        EXPECT_EQ(target->getReferenceCount(), request.takesCallback ? 2u : 1u);
        EXPECT_EQ(client_->hasCallback(id), request.takesCallback);

        // Delivers the prepared answer. Until here the request is open, which is why the checks on
        // the kept callback and the held target stand before this line.
        peer.flush();
        // Operations without a callback are answered as well; their answer must pass without
        // running the one made above.
        EXPECT_EQ(calls, request.takesCallback ? 1 : 0);
        if (request.takesCallback) {
            // Checked just for rows with a callback, since in the others the variable is still
            // null.
            EXPECT_EQ(answered, json({{"answered", request.operation}}));
        }
        // After the answer the client has given its reference back and forgotten the id. A count
        // of 2 here would mean that the target is kept for good, a count below 1 that it was
        // released too often.
        EXPECT_EQ(target->getReferenceCount(), 1u);
        EXPECT_FALSE(client_->hasCallback(id));
    }
}

// Callers that leave the answer to their observer operation pass an empty callback: the request still
// goes out with a new id, and nothing is kept for it.
TEST_F(RequestCatalogueTest, AnEmptyCallbackRegistersNothingAndRetainsNoTarget) {
    for (const RequestCase& request : requestCases()) {
        // Operations that take no callback have nothing to leave empty, and the catalogue test
        // already covers them.
        if (!request.takesCallback) continue;
        SCOPED_TRACE(request.operation);
        engine::RefPtr<CallbackTarget> target(new CallbackTarget());
        target->release();
        peer.clearOutgoing();

        // The target is still passed along with the empty callback, so the count below shows that
        // the client takes no reference when there is nobody to call back.
        const Value id = request.send(client_, *models_, target.get(), ZQRequestCallback());

        EXPECT_EQ(lastSentRequest().value("requestId", ""), id.asString());
        EXPECT_EQ(lastSentRequest().value("method", ""), request.method);
        // No answer is prepared or flushed in this test, so these checks describe the state right
        // after sending: nothing was stored in the first place, as opposed to stored and cleared
        // later.
        EXPECT_FALSE(client_->hasCallback(id));
        EXPECT_EQ(target->getReferenceCount(), 1u);
    }
}

TEST_F(RequestCatalogueTest, SicboSpinSendsTheStoredCountryAsAGeoTargetText) {
    struct Case {
        const char* countryCode;
        const char* geoTarget;
    };
    // The two-letter and the three-letter code "VN" and "VNM" must both give "0", and "US" gives
    // "1".
    for (const Case& c : {Case{"VN", "0"}, Case{"VNM", "0"}, Case{"US", "1"}}) {
        SCOPED_TRACE(c.countryCode);
        ZQSoundUtils::getInstance()->setGeoTarget(c.countryCode);
        // A null target is allowed together with an empty callback, since nothing is retained.
        client_->sicboSpin(models_->sicbo.get(), nullptr, ZQRequestCallback());
        // Parsed before comparing, so key order plays no part here, but the type does: the number
        // 0 would not equal the text "0". If params were missing, the default "{}" would make the
        // comparison fail instead of the parser.
        EXPECT_EQ(json::parse(lastSentRequest().value("params", "{}")),
                  json({{"currency_type", "test_money"}, {"geo_target", c.geoTarget}}));
    }
}

// The version is the platform's answer at the time the feedback is sent, not at start-up.
TEST_F(RequestCatalogueTest, FeedbackCarriesTheAppVersionKnownWhenItIsSent) {
    // Replaces the 2.3.0 from SetUp after the client was created. A client that had copied the
    // version at its creation would still send the old one.
    ZQPlayerManager::getInstance()->setAppVersion(Value("3.0.1"));
    client_->sendFeedback(5, Value("ok"), nullptr, ZQRequestCallback());
    EXPECT_EQ(lastSentRequest().value("params", ""), R"({"feedback":"ok","star":5,"version":"3.0.1"})");
}

}  // namespace
