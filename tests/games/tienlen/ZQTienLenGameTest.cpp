/*
 * Drives one game object through JSON sessions and named pushes and checks the records, table
 * cards, log lines, requests and delegate calls that come out. The fixture signs a player in,
 * seats four named players in a room, makes that room current and listens as the game's delegate.
 * Tests feed state either straight through updateSession or as a push, which also has to match the
 * game's code and currency. Sessions build on each other, since the turn holder, owner and move
 * count of one session decide what the next one logs. The last tests check static rules that need
 * no fixture.
 */
#include "support/GameManagerFixture.h"

#include "cards/ZQCard.h"
#include "games/tienlen/ZQTienLenGame.h"
#include "games/tienlen/ZQTienLenGameDelegate.h"
#include "games/tienlen/ZQTienLenPlayer.h"
#include "model/ZQLog.h"

namespace {

// The signed-in player. The ids are all different from the seat indexes 0 to 3, so an id mistaken
// for a seat shows up as a failure.
constexpr int32_t kMe = 7;
constexpr int32_t kX = 8;
constexpr int32_t kY = 9;
constexpr int32_t kZ = 10;

// What the table would do: remember each notification with the state it saw at that moment.
class RecordingTable : public ZQTienLenGameDelegate {
public:
    void tienLenGameDidStart(ZQTienLenGame*) override { heard.push_back("start"); }
    void tienLenGameDidChange(ZQTienLenGame*) override { heard.push_back("change"); }
    // Reads the record during the callback itself, because the game clears the results once the
    // finish has been handled.
    void tienLenGameDidFinish(ZQTienLenGame* game) override {
        heard.push_back("finish");
        ZQTienLenPlayer* record = game->getPlayer(kX);
        // -99 stands for a missing record. Zero would not do, as rank 0 is first place.
        rankOfXAtFinish = record ? record->getRank() : -99;
    }
    std::vector<std::string> heard;
    int rankOfXAtFinish = -99;
};

// Builds the smallest players_data, one object with just an id per player: {8, 9} becomes [{"id":
// 8}, {"id": 9}]. Balances and table money are left out, so those tests exercise membership and
// order alone.
json playersData(std::initializer_list<int32_t> ids) {
    json items = json::array();
    for (int32_t id : ids) items.push_back({{"id", id}});
    return items;
}

class TienLenGameTest : public GameManagerTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since signIn and manager are used right after it.
        GameManagerTest::SetUp();
        signIn(kMe);
        const char* names[] = {"me", "xuan", "yen", "zung"};
        const int32_t ids[] = {kMe, kX, kY, kZ};
        // The manager hands out one object per code and currency. The cast both reaches the
        // members specific to this game and yields null if another type is returned.
        game = dynamic_cast<ZQTienLenGame*>(manager->getGame("tienlen", "money"));
        ASSERT_NE(game, nullptr);
        table = ZQRoom::create(game);
        // The id 40 and the currency given here reappear in the parameters of the requests that
        // the play test inspects.
        table->updateWithData({{"id", 40}, {"game_code", "tienlen"}, {"currency_type", "money"}});
        for (int i = 0; i < 4; ++i) {
            ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer(ids[i]);
            // Log lines name players by username, so the expected texts below start with these
            // names.
            player->setUsername(engine::Value(names[i]));
            table->addPlayer(player, i);
        }
        // Pushes reach the game only while its room is the current one. The push test later sets
        // this to null to show the opposite.
        manager->setCurrentRoom(table.get());
        game->setDelegate(&scene);
    }

    void TearDown() override {
        // The delegate is a plain pointer to a member of this fixture, so it is taken back before
        // the fixture is destroyed and before the base tears down.
        game->setDelegate(nullptr);
        GameManagerTest::TearDown();
    }

    // Lines come in the order they were written, so back() is the newest and a growing size means
    // that a session wrote something.
    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        for (ZQLog* line : table->getLogs()) lines.push_back(line->getLog().asString());
        return lines;
    }

    // Expected card names go through the same translation as the log does, which keeps these tests
    // about the sentence around the cards and not about the wording of each card.
    static std::string namesOf(std::initializer_list<const char*> cards) {
        engine::Vector<ZQCard*> list;
        for (const char* card : cards) list.pushBack(ZQCard::create(card));
        return ZQUtils::cardsStringTranslated(list);
    }

    // Compares cards by their text, such as "h 2", so a mismatch prints readable values where
    // pointers would not.
    static std::vector<std::string> cardStrings(const engine::Vector<ZQCard*>& cards) {
        std::vector<std::string> strings;
        for (ZQCard* card : cards) strings.push_back(card->getCardString());
        return strings;
    }

    // Keeps the order of game->players, which lets a test check the position of the records as
    // well as who is present.
    std::vector<int32_t> recordIds() const {
        std::vector<int32_t> ids;
        for (ZQTienLenPlayer* record : game->players) ids.push_back(record->getPlayerId());
        return ids;
    }

    ZQTienLenGame* game = nullptr;
    // Holds a reference so that the room outlives set-up and stays valid while the game and
    // manager work with it.
    engine::RefPtr<ZQRoom> table;
    RecordingTable scene;
};

}  // namespace

TEST_F(TienLenGameTest, TheTwoFormsCarryTheirIdentity) {
    // Asks for another currency as well as another code, so this object is distinct from the
    // fixture's game.
    auto* solo = dynamic_cast<ZQTienLenGame*>(manager->getGame("tienlen_solo", "test_money"));
    ASSERT_NE(solo, nullptr);
    EXPECT_FALSE(game->isSolo);
    EXPECT_TRUE(solo->isSolo);
    // The money object's name and icon: the game manager's identity table (EachGameObjectCarriesItsIdentity).
    EXPECT_EQ(solo->getGameCode().asString(), "tienlen_solo");
    EXPECT_EQ(solo->getIconImageFileName().asString(), "icon/game/tlsolo_icon.png");
    EXPECT_EQ(game->getSlashType().asString(), "");
}

TEST_F(TienLenGameTest, PlayersFollowTheListAndAStaleTurnHolderIsUnlinked) {
    game->updateSession({{"players_data", playersData({kX, kY, kZ})}, {"current_player_id_turn", kZ}});
    EXPECT_EQ(recordIds(), (std::vector<int32_t>{kX, kY, kZ}));
    ASSERT_NE(game->getCurrentPlayerTurn(), nullptr);

    // The list now names Y before X and drops Z. Records that stay keep their old places, hence X,
    // Y and not Y, X.
    game->updateSession({{"players_data", playersData({kY, kX})}});
    EXPECT_EQ(recordIds(), (std::vector<int32_t>{kX, kY}));
    EXPECT_EQ(game->getCurrentPlayerTurn(), nullptr);
    // Z held the turn and would normally become the previous holder when the session names no new
    // one. Its record is gone, so that link has to be empty too, or it would point at a removed
    // record.
    EXPECT_EQ(game->getPreviousPlayerTurn(), nullptr);
}

TEST_F(TienLenGameTest, PlayersDataMovesBalancesAndMoneyOnTable) {
    // The balance is larger than a 32-bit integer can hold (about 4.29 billion unsigned), so it
    // must stay 64-bit all the way from JSON to the player.
    game->updateSession({{"players_data", {{{"id", kX}, {"money", 12345678901LL}, {"money_on_table", 500}}}}});
    EXPECT_EQ(ZQPlayerManager::getInstance()->getPlayer(kX)->getMoney("money"), 12345678901LL);
    // Table money is kept in two places, the room and the record, and one session has to update
    // both. The balance goes to the shared player under the game's currency.
    EXPECT_EQ(table->getMoneyOnTableForPlayer(kX), 500);
    EXPECT_EQ(game->getPlayer(kX)->getMoneyOnTable(), 500);
    EXPECT_TRUE(game->getPlayer(kX)->getHasGameData());
}

TEST_F(TienLenGameTest, TurnPassesAndSkippersAreMarked) {
    game->updateSession({{"players_data", playersData({kX, kY, kZ})}, {"current_player_id_turn", kX},
                         {"turn_time", 20}});
    // The turn moves from X to Y. The new time of 12.5 goes to Y and the time X had left drops to
    // 0. X is absent from player_ids_in_round, which is what marks it as having skipped, while Z
    // is listed and stays unmarked.
    game->updateSession({{"current_player_id_turn", kY}, {"turn_time", 12.5}, {"player_ids_in_round", {kY, kZ}}});
    EXPECT_EQ(game->getPreviousPlayerTurn(), game->getPlayer(kX));
    EXPECT_EQ(game->getCurrentPlayerTurn(), game->getPlayer(kY));
    EXPECT_DOUBLE_EQ(game->getPlayer(kY)->getTurnTime(), 12.5);
    EXPECT_DOUBLE_EQ(game->getPlayer(kX)->getTurnTime(), 0);
    EXPECT_TRUE(game->getPlayer(kX)->getHasSkipThisTurn());
    EXPECT_FALSE(game->getPlayer(kZ)->getHasSkipThisTurn());

    // A session without a turn holder still shifts the turn: Y becomes the previous one and nobody
    // is current. Y's remaining time is left at 12.5, unlike X's above, which was cleared when
    // another player took over.
    game->updateSession(json::object());
    EXPECT_EQ(game->getCurrentPlayerTurn(), nullptr);
    EXPECT_EQ(game->getPreviousPlayerTurn(), game->getPlayer(kY));
    EXPECT_DOUBLE_EQ(game->getPlayer(kY)->getTurnTime(), 12.5);

    game->setSecondsLeftInTurnForCurrentPlayerTurn(3);  // nobody's turn: nothing
    // Z gets the turn without a turn_time, so the 3 seconds read below can only come from the
    // setter.
    game->updateSession({{"current_player_id_turn", kZ}});
    game->setSecondsLeftInTurnForCurrentPlayerTurn(3);
    EXPECT_DOUBLE_EQ(game->getPlayer(kZ)->getTurnTime(), 3);
}

TEST_F(TienLenGameTest, WrongTypedSkipListOrOwnerKeepsWhatIsHeld) {
    game->updateSession({{"players_data", playersData({kX, kY, kZ})}, {"current_player_id_turn", kX}});
    // Sets the state that must survive: X owns the table cards, and Z is marked because the list
    // holds only X and Y.
    game->updateSession({{"current_player_id_turn", kY}, {"owner_id_of_cards_on_table", kX},
                         {"all_moves_of_current_turn", {{"h 2"}}}, {"player_ids_in_round", {kX, kY}}});
    ASSERT_TRUE(game->getPlayer(kZ)->getHasSkipThisTurn());
    const size_t lines = logLines().size();
    // A string, an object and a boolean: none is an id and none is a list of ids, so each serves
    // as a bad value for both fields.
    const json wrong[] = {"8", json::object(), true};
    for (const json& value : wrong) {
        SCOPED_TRACE(value.dump());
        game->updateSession({{"current_player_id_turn", kY}, {"owner_id_of_cards_on_table", value},
                             {"all_moves_of_current_turn", {{"h 2"}}}, {"player_ids_in_round", value}});
        // Reading the bad list as an empty one would mark X and Y, and clearing the marks would
        // free Z. Only ignoring it leaves all three flags as they were.
        EXPECT_FALSE(game->getPlayer(kX)->getHasSkipThisTurn());
        EXPECT_FALSE(game->getPlayer(kY)->getHasSkipThisTurn());
        EXPECT_TRUE(game->getPlayer(kZ)->getHasSkipThisTurn());
        EXPECT_EQ(game->ownerOfCardsOnTable, game->getPlayer(kX));
        EXPECT_EQ(logLines().size(), lines) << "no move and no false skip is written";
    }
    // Absent, the owner is nobody.
    game->updateSession({{"current_player_id_turn", kY}});
    EXPECT_EQ(game->ownerOfCardsOnTable, nullptr);
}

TEST_F(TienLenGameTest, MovesFillTheTableCutsAndTheLog) {
    game->updateSession({{"players_data", playersData({kX, kY})}, {"current_player_id_turn", kX}});
    // Each move is a list of cards, and the moves of the turn run from oldest to newest. The last
    // one lies on the table and the one before it is kept as the previous cards.
    game->updateSession({{"current_player_id_turn", kY}, {"owner_id_of_cards_on_table", kX},
                         {"all_moves_of_current_turn", {{"h 2"}}}});
    EXPECT_EQ(cardStrings(game->cardsOnTable), (std::vector<std::string>{"h 2"}));
    EXPECT_TRUE(game->previousCardsOnTable.empty());
    // The target is taken from the cards that were beaten. With a single move there are none, so
    // the type is empty although h 2 could itself be a target.
    EXPECT_EQ(game->getSlashTargetType().asString(), "");
    EXPECT_TRUE(game->movesChanged);
    // X played and Y holds the turn now: the previous turn was X's, the owner's.
    EXPECT_EQ(logLines().back(), "xuan đánh: " + namesOf({"h 2"}));

    // Two moves: Y's four fives beat the h 2. The fives give the slash type, the h 2 gives the
    // target, and the log line names both sets of cards.
    const json cut = {{"current_player_id_turn", kX}, {"owner_id_of_cards_on_table", kY},
                      {"all_moves_of_current_turn", {{"h 2"}, {"s 5", "c 5", "d 5", "h 5"}}}};
    game->updateSession(cut);
    EXPECT_EQ(cardStrings(game->previousCardsOnTable), (std::vector<std::string>{"h 2"}));
    EXPECT_EQ(game->getSlashType().asString(), "slash_type:quadruple");
    EXPECT_EQ(game->getSlashTargetType().asString(), "slash_target:h_2_card");
    EXPECT_EQ(game->ownerOfCardsOnTable, game->getPlayer(kY));
    EXPECT_TRUE(game->movesChanged);
    const std::string cutLine =
        "yen chặt " + namesOf({"h 2"}) + " bằng Tứ Quý: " + namesOf({"s 5", "c 5", "d 5", "h 5"});
    EXPECT_EQ(logLines().back(), cutLine);

    // The same push again: the count did not change, the line is written again.
    const size_t linesBefore = logLines().size();
    game->updateSession(cut);
    EXPECT_FALSE(game->movesChanged);
    EXPECT_EQ(logLines().size(), linesBefore + 1);
    EXPECT_EQ(game->getNumberOfMoves(), 2);

    game->updateSession(json::object());
    // Going from two moves to none is a change of count as well, so the table is emptied and the
    // flag is set, where the repeated push left it unset.
    EXPECT_TRUE(game->movesChanged);
    EXPECT_EQ(game->getNumberOfMoves(), 0);
    EXPECT_TRUE(game->cardsOnTable.empty());
    EXPECT_EQ(game->getSlashType().asString(), "");
}

TEST_F(TienLenGameTest, APreviousTurnHolderWhoIsNotTheOwnerSkipped) {
    // Y has the turn first, so in the next session Y is the previous holder. The cards on the
    // table still belong to X, so Y cannot have played them, and the log says that Y passed.
    game->updateSession({{"players_data", playersData({kX, kY, kZ})}, {"current_player_id_turn", kY}});
    game->updateSession({{"current_player_id_turn", kZ}, {"owner_id_of_cards_on_table", kX},
                         {"all_moves_of_current_turn", {{"s 3"}}}});
    EXPECT_EQ(logLines().back(), "yen bỏ lượt");
}

TEST_F(TienLenGameTest, TheHandGoesToTheSignedInPlayersRecordOnly) {
    // Cards arrive before the signed-in player has a record. There is nowhere to put them, and
    // they do not create a record either.
    game->updateSession({{"cards", {"s 3", "h 4"}}});
    EXPECT_EQ(game->getCurrentPlayerRecord(), nullptr);

    // The unknown string, the number and the null are dropped one by one. The two valid cards
    // around them are kept in order, so the hand counts 2.
    game->updateSession({{"players_data", playersData({kMe, kX})}, {"cards", {"s 3", "zz", 5, "h 4", nullptr}}});
    ZQTienLenPlayer* me = game->getCurrentPlayerRecord();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(cardStrings(*me->getCards()), (std::vector<std::string>{"s 3", "h 4"}));
    EXPECT_EQ(me->getNumberOfCards(), 2);
    // The session's top-level cards belong to the signed-in player alone, so X's record must stay
    // empty even though it was made by the same session.
    EXPECT_TRUE(game->getPlayer(kX)->getCards()->empty());

    engine::Vector<ZQCard*> chosen;
    chosen.pushBack(ZQCard::create("h 4"));
    // playCards takes its cards from this selection, not from the whole hand, so the request
    // carries h 4 alone.
    game->setSelectCardsForCurrentPlayer(chosen);
    game->playCards(table.get(), nullptr, nullptr);
    std::vector<json> sent = peer.getSentRequests("tienlen_play_cards");
    ASSERT_EQ(sent.size(), 1u);
    const json params = sent.back().at("params");
    EXPECT_EQ(params.at("cards"), json({"h 4"}));
    EXPECT_EQ(params.at("room_id"), 40);
    EXPECT_EQ(params.at("currency_type"), "money");
}

TEST_F(TienLenGameTest, ErrorsOfTheLastPlayOrSkipAreShown) {
    game->updateSession({{"players_data", playersData({kMe})}});
    game->playCards(table.get(), nullptr, nullptr);
    // The id of the first request is read before the second is sent, because lastRequestId returns
    // only the newest one.
    const std::string earlierPlay = lastRequestId("tienlen_play_cards");
    game->playCards(table.get(), nullptr, nullptr);
    const std::string play = lastRequestId("tienlen_play_cards");
    game->skipTurn(table.get(), nullptr, nullptr);
    const std::string skip = lastRequestId("tienlen_skip_turn");
    ASSERT_FALSE(skip.empty());

    // An error for an outdated play is dropped, since a newer play has replaced it, and a
    // successful answer has nothing to show. The journal is therefore still empty.
    answer(earlierPlay, nullptr, {{"message", "err:not_your_turn"}});
    answer(play, {{"ok", true}});
    EXPECT_TRUE(journal.empty());
    // The latest play and the latest skip are followed separately: sending the skip did not make
    // the play outdated, so both errors are recorded and the journal holds two entries.
    answer(play, nullptr, {{"message", "err:invalid_cards"}});
    answer(skip, nullptr, {{"message", "err:cannot_skip"}});
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TienLenGameTest, PushesOfThisCodeAndCurrencyDriveTheTable) {
    const json start = {{"players_data", playersData({kMe, kX})}, {"current_player_id_turn", kMe}};
    // A push name is made of the game code, the currency and the action. These two differ from the
    // fixture's game in currency and in code, and both begin with the same "tienlen_", so the
    // whole name must match and not just its beginning.
    push("tienlen_test_money_start_game_session", start);
    push("tienlen_solo_money_start_game_session", start);
    EXPECT_TRUE(game->players.empty());
    EXPECT_TRUE(scene.heard.empty());

    push("tienlen_money_start_game_session", start);
    push("tienlen_money_change_game_session", {{"current_player_id_turn", kX}});
    // Results for the two known players and for 4242, who has no record. That third entry has to
    // pass without creating a record or a log line.
    push("tienlen_money_finish_game_session",
         {{"results", {{{"id", kX}, {"rank", 0}, {"result", "win"}, {"change", 900}, {"money", 5000}},
                       {{"id", kMe}, {"rank", 1}, {"result", "lose"}, {"change", -900}},
                       {{"id", 4242}, {"rank", 2}}}}});
    EXPECT_EQ(scene.heard, (std::vector<std::string>{"start", "change", "finish"}));
    // Seen from inside the finish callback, when the results are still in place.
    EXPECT_EQ(scene.rankOfXAtFinish, 0);
    // The reset after the finish cleared the results; the records stay.
    EXPECT_EQ(recordIds(), (std::vector<int32_t>{kMe, kX}));
    EXPECT_FALSE(game->getPlayer(kX)->getHasResult());
    EXPECT_EQ(ZQPlayerManager::getInstance()->getPlayer(kX)->getMoney("money"), 5000);
    const std::vector<std::string> lines = logLines();
    ASSERT_GE(lines.size(), 3u);
    // Results are logged in the order they arrive, followed by the closing line. Of two players,
    // rank 1 is already the last place, so "me" is logged as last.
    EXPECT_EQ(lines[lines.size() - 3], "xuan về Nhất");
    EXPECT_EQ(lines[lines.size() - 2], "me về Chót");
    EXPECT_EQ(lines.back(), "=== kết thúc ván ===");

    // Without a current room the push is ignored completely: Y gets no record and the delegate
    // hears no fourth call.
    manager->setCurrentRoom(nullptr);
    push("tienlen_money_change_game_session", {{"players_data", playersData({kY})}});
    EXPECT_EQ(recordIds(), (std::vector<int32_t>{kMe, kX}));
    EXPECT_EQ(scene.heard.size(), 3u);
}

TEST_F(TienLenGameTest, AWinningResultIsMarkedOnce) {
    game->updateSession({{"players_data", playersData({kX, kY, kZ, kMe})}});
    // The mark follows the "result" text, not the rank. The signed-in player is ranked 0 but has
    // no text, so that record gets a result without the mark.
    game->updateSession({{"results", {{{"id", kY}, {"rank", 1}, {"result", "win"}},
                                      {{"id", kZ}, {"rank", 2}, {"result", "lose"}},
                                      {{"id", kMe}, {"rank", 0}}}}});
    EXPECT_TRUE(game->getPlayer(kY)->getHasAlreadyPlayedSoundForResult());
    EXPECT_FALSE(game->getPlayer(kZ)->getHasAlreadyPlayedSoundForResult());
    EXPECT_FALSE(game->getPlayer(kMe)->getHasAlreadyPlayedSoundForResult());  // no "result"
    EXPECT_TRUE(game->getPlayer(kMe)->getHasResult());
}

TEST_F(TienLenGameTest, WrongTypedSessionsNeitherCrashNorLoseRecords) {
    game->updateSession({{"players_data", playersData({kMe, kX})}, {"cards", {"s 3"}}});
    // The sessions run one after another on the same game, so damage done by one would also show
    // in the checks after the next.
    const json malformed[] = {
        {{"players_data", "x"}},
        {{"players_data", {1, nullptr, {{"id", "8"}}, {{"id", 1e12}}, json::array(), {{"id", kMe}}, {{"id", kX}}}}},
        {{"player_ids_in_round", "all"}},
        {{"current_player_id_turn", "8"}, {"turn_time", "long"}},
        {{"owner_id_of_cards_on_table", json::object()}},
        {{"all_moves_of_current_turn", {"s 3", 4, nullptr, {{"x", 1}}}}},
        {{"cards", "s 3"}},
        {{"cards", 5}},
        {{"results", {"x", 1, {{"id", kX}, {"rank", "first"}, {"cards", "s 3"}, {"money", "a lot"}}}}},
        json::array(),
        json(7),
    };
    for (const json& session : malformed) {
        SCOPED_TRACE(session.dump());
        game->updateSession(session);
        EXPECT_EQ(recordIds(), (std::vector<int32_t>{kMe, kX}));
    }
    // Neither a string nor a number under "cards" may replace the hand dealt before the loop.
    EXPECT_EQ(cardStrings(*game->getCurrentPlayerRecord()->getCards()), (std::vector<std::string>{"s 3"}));
    push("tienlen_money_change_game_session", json(nullptr));
    // The same demand one level up: push data that is null or a plain string must not disturb the
    // records.
    peer.push("tienlen_money_change_game_session", "not an object");
    peer.flush();
    EXPECT_EQ(recordIds(), (std::vector<int32_t>{kMe, kX}));
}

TEST(TienLenRules, WinFromRank) {
    struct Case {
        int rank, players;
        bool wins;
    };
    // With up to three players only rank 0 wins, while with four, ranks 0 and 1 both do: rank 1
    // loses among 3 and wins among 4. A rank of -1 never counts as a win here.
    const Case cases[] = {
        {0, 2, true}, {1, 2, false}, {0, 3, true}, {1, 3, false}, {2, 3, false}, {0, 4, true},
        {1, 4, true}, {2, 4, false}, {3, 4, false}, {-1, 4, false}, {-1, 2, false}, {0, 1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZQTienLenGame::isWinFromRank(c.rank, c.players), c.wins) << c.rank << " of " << c.players;
    }
}

TEST(TienLenRules, SlashTypeNames) {
    EXPECT_EQ(ZQTienLenGame::slashTypeTranslated(engine::Value("slash_type:quadruple")), "Tứ Quý");
    EXPECT_EQ(ZQTienLenGame::slashTypeTranslated(engine::Value("slash_type:3_pairs_streak")), "Ba Đôi Thông");
    EXPECT_EQ(ZQTienLenGame::slashTypeTranslated(engine::Value("slash_type:4_pairs_streak")), "Bốn Đôi Thông");
    // An empty text and a value that is not a string both give an empty name, so a log line can be
    // built without checking the type first.
    EXPECT_EQ(ZQTienLenGame::slashTypeTranslated(engine::Value("")), "");
    EXPECT_EQ(ZQTienLenGame::slashTypeTranslated(engine::Value(3)), "");
}
