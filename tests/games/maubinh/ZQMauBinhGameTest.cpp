/*
 * Tests the game object and its player records without a table scene. A session, given directly or
 * as a push, first brings the records in line with its player list and then fills in the hand,
 * arrangement, flags and results. Pushes count only for this game's code and currency and while a
 * current room is set; each accepted one is passed on to the delegate. SetUp prepares that state,
 * with the player signed in, a room seated and made current, and a recording delegate. The
 * remaining tests cover the arranging requests, badly typed data and the finished tag on a seat.
 */
#include "support/GameManagerFixture.h"

#include "games/common/BalanceRows.h"
#include "games/maubinh/ZQMauBinhGame.h"
#include "games/maubinh/ZQMauBinhGameDelegate.h"
#include "games/maubinh/ZQMauBinhPlayer.h"
#include "kit/YWLabel.h"
#include "cards/ZQCard.h"
#include "model/ZQLog.h"
#include "kit/YWCircleSprite.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerView.h"
#include "util/ZQUtils.h"

namespace {

constexpr int32_t kMe = 7;
constexpr int32_t kX = 8;
constexpr int32_t kY = 9;
// Not seated in the room by SetUp; a session can list him all the same and gets a record for him.
constexpr int32_t kZ = 10;

// Stands in for the table scene and notes which calls it gets, in order, so a test can tell an
// ignored push from a handled one.
class RecordingTable : public ZQMauBinhGameDelegate {
public:
    void mauBinhGameDidStart(ZQMauBinhGame*) override { heard.push_back("start"); }
    void mauBinhGameDidChange(ZQMauBinhGame*) override { heard.push_back("change"); }
    void mauBinhGameDidFinish(ZQMauBinhGame*) override { heard.push_back("finish"); }
    std::vector<std::string> heard;
};

// Entries carry nothing but the id, so whatever a record holds already must survive an update
// built with this.
json playersData(std::initializer_list<int32_t> ids) {
    json items = json::array();
    for (int32_t id : ids) items.push_back({{"id", id}});
    return items;
}

// A complete result for a normal win. Tests copy it and then change, add or erase single keys.
json resultOf(int32_t id) {
    return {{"id", id},       {"result", "win"},      {"result_type", "normal"}, {"change", 1200},
            {"money", 88000}, {"multiplier", 3.0},    {"is_collapsing", false}, {"win_collapse_all", true},
            {"is_valid", true}};
}

// Compares cards by their text, since the objects read from a session are not the ones a test
// could name.
std::vector<std::string> cardStrings(const engine::Vector<ZQCard*>& cards) {
    std::vector<std::string> strings;
    for (ZQCard* card : cards) strings.push_back(card->getCardString());
    return strings;
}

class MauBinhGameTest : public GameManagerTest {
protected:
    // The base fixture must run first, as it provides the manager used here. The game is obtained
    // from that manager, and the room has to be made current before any push is handled.
    void SetUp() override {
        GameManagerTest::SetUp();
        signIn(kMe);
        game = dynamic_cast<ZQMauBinhGame*>(manager->getGame("maubinh", "money"));
        ASSERT_NE(game, nullptr);
        table = ZQRoom::create(game);
        table->updateWithData({{"id", 50}, {"game_code", "maubinh"}, {"currency_type", "money"}});
        const int32_t ids[] = {kMe, kX, kY};
        for (int i = 0; i < 3; ++i) table->addPlayer(ZQPlayerManager::getInstance()->getPlayer(ids[i]), i);
        manager->setCurrentRoom(table.get());
        game->setDelegate(&scene);
    }

    // The delegate is a member of this fixture while the game belongs to the manager, so the link
    // is cut before the base class tears the rest down.
    void TearDown() override {
        game->setDelegate(nullptr);
        GameManagerTest::TearDown();
    }

    // Keeps the order of the records, which the tests check along with who is in the list.
    std::vector<int32_t> recordIds() const {
        std::vector<int32_t> ids;
        for (ZQMauBinhPlayer* record : game->players) ids.push_back(record->getPlayerId());
        return ids;
    }

    ZQMauBinhGame* game = nullptr;
    engine::RefPtr<ZQRoom> table;
    RecordingTable scene;
};

}  // namespace

TEST_F(MauBinhGameTest, IdentityAfterCreation) {
    // Its name, icon and turn time: the game manager's identity table (EachGameObjectCarriesItsIdentity).
    EXPECT_EQ(game->getRuleShortText().asString(), "MẬU BINH");
    // A new game holds neither a result nor the id of a pending request.
    EXPECT_FALSE(game->getHasResult());
    EXPECT_TRUE(game->getFinishOrganizeCardsRequestId().isNull());
}

TEST_F(MauBinhGameTest, PlayersFollowTheListKeepingOrderAndBalances) {
    game->updateSession({{"players_data", playersData({kX, kY, kZ})}});
    ZQMauBinhPlayer* x = game->getPlayer(kX);
    // The second list turns the order round and leaves kZ out. The records keep their first order,
    // x before y, and kZ's is removed.
    game->updateSession({{"players_data",
                          {{{"id", kY}}, {{"id", kX}, {"money", 7000000000LL}, {"money_on_table", 250}}}}});
    EXPECT_EQ(recordIds(), (std::vector<int32_t>{kX, kY}));
    // The record is the same object and not a new one with the same id, so pointers to it stay
    // good across updates.
    EXPECT_EQ(game->getPlayer(kX), x);
    // The balance is larger than 32 bits can hold, and it goes to the shared player; the money on
    // the table goes to the room.
    EXPECT_EQ(ZQPlayerManager::getInstance()->getPlayer(kX)->getMoney("money"), 7000000000LL);
    EXPECT_EQ(table->getMoneyOnTableForPlayer(kX), 250);
}

TEST_F(MauBinhGameTest, TheSignedInPlayersHandArrangementAndWhiteWin) {
    const json mine = {{"cards", {"s 3", "h k"}},
                       {"white_win_type", "six_pairs"},
                       {"cards_data", {{"top", {"s 3"}}, {"middle", {"h k", "nope"}}, {"bottom", json::array()}}}};
    // There is no record for the signed-in player yet, so the hand has nowhere to go, and it must
    // not create one.
    game->updateSession(mine);
    EXPECT_TRUE(game->players.empty());

    game->updateSession({{"players_data", playersData({kMe, kX})}});
    // The same data takes effect once the player list has brought his record.
    game->updateSession(mine);
    ZQMauBinhPlayer* me = game->getCurrentPlayerRecord();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(cardStrings(*me->getCards()), (std::vector<std::string>{"s 3", "h k"}));
    EXPECT_EQ(me->getWhiteWinType().asString(), "six_pairs");
    ASSERT_EQ(me->getCardsData()->size(), 3u);
    // "nope" is not a card and is dropped, while the valid card beside it stays; the empty bottom
    // row still counts as one of the three.
    EXPECT_EQ(cardStrings(me->getCardsData()->at("middle")), (std::vector<std::string>{"h k"}));
    // The session's cards belong to the signed-in player only, so the other record stays without a
    // hand.
    EXPECT_TRUE(game->getPlayer(kX)->getCards()->empty());
    EXPECT_TRUE(logged("set cards data for player 7 3"));
}

TEST_F(MauBinhGameTest, PushesOfThisCodeAndCurrencyOnly) {
    const json start = {{"players_data", playersData({kMe, kX})}};
    // The first name also begins with the game's code, so matching on the beginning alone would
    // wrongly accept it.
    push("maubinh_test_money_start_game_session", start);
    push("tienlen_money_start_game_session", start);
    EXPECT_TRUE(game->players.empty());

    push("maubinh_money_start_game_session", start);
    push("maubinh_money_change_game_session", {{"players_data", {{{"id", kX}, {"finish_organizing_cards", true}}, {{"id", kMe}}}}});
    // The second result is for an id without a record. It is skipped, and the valid one beside it
    // is still applied.
    push("maubinh_money_finish_game_session", {{"results", {resultOf(kX), resultOf(4242)}}});
    EXPECT_EQ(scene.heard, (std::vector<std::string>{"start", "change", "finish"}));
    ZQMauBinhPlayer* x = game->getPlayer(kX);
    EXPECT_TRUE(x->getHasFinishTurn());
    // No push resets: the results stay until the table cleans up.
    EXPECT_TRUE(x->getHasResult());
    // The balance is the "money" of the result, 88000, set as it stands; the change of 1200 is not
    // added to it.
    EXPECT_EQ(ZQPlayerManager::getInstance()->getPlayer(kX)->getMoney("money"), 88000);
    EXPECT_FALSE(game->getPlayer(kMe)->getHasResult());

    // The flag is set by hand here. The reset then clears it together with the record's own, and
    // writes the closing line to the room's log.
    game->setHasResult(true);
    game->resetGameData();
    EXPECT_FALSE(game->getHasResult());
    EXPECT_FALSE(x->getHasResult());
    EXPECT_EQ(table->getLogs().back()->getLog().asString(), "=== kết thúc ván ===");

    // Without a current room the push is dropped whole: the records stay and the delegate hears
    // nothing more.
    manager->setCurrentRoom(nullptr);
    push("maubinh_money_change_game_session", {{"players_data", playersData({kY})}});
    EXPECT_EQ(recordIds(), (std::vector<int32_t>{kMe, kX}));
    EXPECT_EQ(scene.heard.size(), 3u);
}

TEST_F(MauBinhGameTest, ArrangementRequestsAndTheirErrors) {
    ZQCardRows arrangement;
    arrangement["top"].pushBack(ZQCard::create("s 3"));
    arrangement["middle"].pushBack(ZQCard::create("h k"));
    arrangement["bottom"].pushBack(ZQCard::create("d a"));
    game->finishOrganizeCards(table.get(), arrangement, nullptr, nullptr);
    // Read before the second request goes out, because afterwards the helper returns only the
    // newer id.
    const std::string earlier = lastRequestId("maubinh_finish_organize_cards");
    game->finishOrganizeCards(table.get(), arrangement, nullptr, nullptr);
    const std::string finish = lastRequestId("maubinh_finish_organize_cards");
    game->startOrganizeCards(table.get(), nullptr, nullptr);
    const std::string again = lastRequestId("maubinh_start_organize_cards_again");
    const json params = peer.getSentRequests("maubinh_finish_organize_cards").back().at("params");
    EXPECT_EQ(params.at("cards_data"), json({{"bottom", {"d a"}}, {"middle", {"h k"}}, {"top", {"s 3"}}}));
    EXPECT_EQ(params.at("room_id"), 50);

    // An error for the first request comes after a second has replaced it and is not reported, and
    // neither is a successful answer.
    answer(earlier, nullptr, {{"message", "err:too_late"}});
    answer(finish, {{"ok", true}});
    EXPECT_TRUE(journal.empty());
    answer(finish, nullptr, {{"message", "err:invalid_cards"}});
    answer(again, nullptr, {{"message", "err:too_late"}});
    // One entry for the error on the latest arrangement and one for the error on arranging again;
    // the replaced request has left none.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(MauBinhGameTest, WrongTypedSessionsNeitherCrashNorLoseRecords) {
    // Gives the records and the hand a known state that every malformed session below must leave
    // standing.
    game->updateSession({{"players_data", playersData({kMe, kX})}, {"cards", {"s 3"}}});
    // Wrong types at each level: a number for a list, text for an id, a flag or a row, and
    // comparison keys that are no number or do not fit in 32 bits.
    const json malformed[] = {
        {{"players_data", 5}},
        {{"players_data", {"x", {{"id", "7"}}, {{"id", kMe}, {"finish_organizing_cards", "yes"}}, {{"id", kX}}}}},
        {{"cards", "s 3"}},
        {{"white_win_type", 4}},
        {{"cards_data", {{"top", "s 3"}, {"middle", 3}}}},
        {{"cards_data", "none"}},
        {{"results", {7, {{"id", kX}, {"result", 1}, {"compare_data", {{"top", {{"abc", 1}, {"99999999999", 2}}}}},
                           {"cards", {1, 2}}, {"organized_cards_data", "x"}}}}},
        json::array(),
    };
    for (const json& session : malformed) {
        SCOPED_TRACE(session.dump());
        game->updateSession(session);
        // Checked after every session, since one bad entry in a player list must not cost the good
        // ones beside it their records.
        EXPECT_EQ(recordIds(), (std::vector<int32_t>{kMe, kX}));
    }
    EXPECT_TRUE(game->getPlayer(kX)->compareData["top"].empty());
    // The session with plain text in place of the card list has not replaced the hand dealt at the
    // start.
    EXPECT_EQ(cardStrings(*game->getCurrentPlayerRecord()->getCards()), (std::vector<std::string>{"s 3"}));
    push("maubinh_money_change_game_session", json(nullptr));
    EXPECT_EQ(recordIds(), (std::vector<int32_t>{kMe, kX}));
}

TEST_F(MauBinhGameTest, ResultRecordFillsThePlayer) {
    game->updateSession({{"players_data", playersData({kX})}});
    ZQMauBinhPlayer* x = game->getPlayer(kX);
    // Before any result the value is null; after the reset further down it is an empty string, so
    // code that tests for a result must expect both.
    EXPECT_TRUE(x->getResult().isNull());
    EXPECT_TRUE(x->getIsValid());
    EXPECT_EQ(x->getWhiteWinType().asString(), "");

    json record = resultOf(kX);
    // A null win type has to read as empty text, the same as no white win.
    record["white_win_type"] = nullptr;
    // JSON keys are text, so the opponent's id arrives as "1234" and is looked up as the number
    // 1234 below.
    record["compare_data"] = {{"top", {{"1234", {{"multiplier", 1}, {"change", 100}}}}}};
    record["cards"] = {"s 3", "s 4"};
    record["organized_cards_data"] = {{"top", {"s 3"}}, {"middle", {"s 4"}}, {"bottom", {"s 5"}}};
    x->updateWithResult(record);
    EXPECT_EQ(x->getResult().asString(), "win");
    EXPECT_EQ(x->getResultType().asString(), "normal");
    EXPECT_FLOAT_EQ(x->getTotalMultiplier(), 3.0f);
    EXPECT_TRUE(x->getWinCollapseAll());
    EXPECT_EQ(x->getMoneyOnTable(), 0);
    EXPECT_EQ(x->getWhiteWinType().asString(), "");
    ASSERT_EQ(x->compareData.count("top"), 1u);
    EXPECT_EQ(x->compareData["top"][1234].value("change", 0), 100);
    EXPECT_EQ(x->compareData.count("middle"), 0u);
    // The count comes from "cards", which has two entries, not from the arrangement, which has
    // three.
    EXPECT_EQ(x->getNumberOfCards(), 2);
    EXPECT_EQ(cardStrings(x->getCardsData()->at("bottom")), (std::vector<std::string>{"s 5"}));
    EXPECT_EQ(x->getResultData().value("change", 0), 1200);

    // Replaces the whole arrangement: the bottom row loses "s 5" and gets two new cards, and an
    // empty list leaves a row that exists without cards.
    x->setCardsDataWithJson({{"top", {"h 3"}}, {"middle", json::array()}, {"bottom", {"h 5", "h 6"}}});
    EXPECT_EQ(cardStrings(x->getCardsData()->at("top")), (std::vector<std::string>{"h 3"}));
    EXPECT_TRUE(x->getCardsData()->at("middle").empty());

    x->resetGameData();
    // The type is checked as well as the text, to tell the empty string from the null that a new
    // record starts with.
    EXPECT_EQ(x->getResult().getType(), engine::Value::Type::STRING);
    EXPECT_EQ(x->getResult().asString(), "");
    EXPECT_EQ(x->getResultType().asString(), "normal");
    EXPECT_TRUE(x->compareData.empty());
    EXPECT_TRUE(x->getCardsData()->empty());
    EXPECT_FALSE(x->getHasFinishTurn());
    EXPECT_EQ(x->getAdditionalCardsContent().asString(), "");
    EXPECT_TRUE(x->getUpCardsIndex()->empty());
}

TEST_F(MauBinhGameTest, OnlyAMoneyTheReaderCanReadChangesTheSeatedBalance) {
    game->updateSession({{"players_data", playersData({kX})}});
    ZQMauBinhPlayer* x = game->getPlayer(kX);
    json withoutMoney = resultOf(kX);
    // Removed so that the helper can supply the field itself in the forms it tries.
    withoutMoney.erase("money");
    balancerows::expectOnlyReadableMoneySetsTheBalance(ZQPlayerManager::getInstance()->getPlayer(kX), "money",
                                                       withoutMoney, [x](const json& record) {
                                                           // Each record is applied to a player without an
                                                           // earlier result, so the check on the result flag
                                                           // speaks for this record alone.
                                                           x->resetGameData();
                                                           x->updateWithResult(record);
                                                           EXPECT_TRUE(x->getHasResult());
                                                       });
}

TEST_F(MauBinhGameTest, FinishedFlagFollowsThePlayersData) {
    game->updateSession({{"players_data", {{{"id", kX}, {"finish_organizing_cards", true}, {"turn_time", 25.5}}}}});
    ZQMauBinhPlayer* x = game->getPlayer(kX);
    EXPECT_TRUE(x->getHasFinishTurn());
    EXPECT_DOUBLE_EQ(x->getTurnTime(), 25.5);
    // No flag in the entry means no news, and the player stays finished. Only an explicit false,
    // as in the next update, takes it back.
    game->updateSession({{"players_data", {{{"id", kX}}}}});
    EXPECT_TRUE(x->getHasFinishTurn());
    game->updateSession({{"players_data", {{{"id", kX}, {"finish_organizing_cards", false}}}}});
    EXPECT_FALSE(x->getHasFinishTurn());
    // The label exists even for a player who is not finished; being on a seat is what shows it.
    ASSERT_NE(x->getFinishedLabel(), nullptr);
    EXPECT_EQ(x->getFinishedLabel()->getString(), "Xong");
}

TEST_F(MauBinhGameTest, ThePlayersWhoFinishedCarryXongOnTheirSeatUntilTheResult) {
    game->updateSession({{"players_data", {{{"id", kX}, {"finish_organizing_cards", true}}}}});
    ZQMauBinhPlayer* record = game->getPlayer(kX);
    ZQPlayerCardsView* seat = ZQPlayerCardsView::create(engine::Size(126, 167), ZQPlayerViewSideRight, 0, game);
    // Holds the seat for the length of the test, as no parent node keeps it alive.
    engine::RefPtr<ZQPlayerCardsView> keep(seat);
    YWLabel* tag = record->getFinishedLabel();
    // Redrawn twice on purpose: the record has a single label, and the second call must cope with
    // finding it on the seat already.
    record->updateView(seat);
    record->updateView(seat);
    ASSERT_EQ(tag->getParent(), seat->seatView);
    EXPECT_EQ(tag->getString(), "Xong");
    EXPECT_FLOAT_EQ(tag->getPositionX(), ZQUtils::getXCenter(seat->seatView->avatarView));
    // Centred on the avatar across, and 14 above its middle.
    EXPECT_FLOAT_EQ(tag->getPositionY(), ZQUtils::getYCenter(seat->seatView->avatarView) + 14);
    record->displayResult(seat);
    EXPECT_EQ(tag->getParent(), nullptr);
    record->updateView(seat);
    // Once the result flag is set, redrawing leaves the tag off, although the player was marked as
    // finished and nothing here has taken that back.
    record->setHasResult(true);
    record->updateView(seat);
    EXPECT_EQ(tag->getParent(), nullptr);
}
