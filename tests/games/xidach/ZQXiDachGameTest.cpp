/*
 * Checks the Xì Dách game model without a scene: session data goes in by updateSession or as a
 * server push, and the tests read back hand labels, face-up cards, balances, room log and sent
 * requests. The fixture seats the signed-in player and one other at a table, and most tests then
 * call deal to give both a hand. Cards, results and turns update the same player records, so the
 * order of updates within a test matters. A journalling delegate shows which events the game
 * announced and lets a test look at the model during the call.
 */
#include "games/bacay/CardGameModelFixture.h"

#include "games/common/BalanceRows.h"
#include "games/xidach/ZQXiDachGame.h"
#include "games/xidach/ZQXiDachGameDelegate.h"

namespace {

// Builds one row of players_data. The count travels apart from the cards because a hand may have a
// size while its faces are unknown: null or an empty array with a count of 2 is such a hand.
json entry(int32_t id, json cards, int numberOfCards) {
    return {{"id", id}, {"cards", std::move(cards)}, {"number_of_cards", numberOfCards}};
}

// Notes each event by name in calls and then runs the probe if a test has set one, so the probe
// can see the current event as the last entry.
class JournalDelegate : public ZQXiDachGameDelegate, public DelegateJournal {
public:
    void xiDachGameDidStart(ZQXiDachGame*) override { heard("start"); }
    void xiDachGameDidChange(ZQXiDachGame*) override { heard("change"); }
    void xiDachGameDidFinish(ZQXiDachGame*) override { heard("finish"); }
};

class XiDachGameTest : public CardGameModelTest {
protected:
    void SetUp() override {
        CardGameModelTest::SetUp();
        seatAt("xidach");
        game = static_cast<ZQXiDachGame*>(manager->getGame("xidach", "money"));
        game->setDelegate(&delegate);
    }
    void TearDown() override {
        // The game comes from the manager and points at a member of this fixture, so the pointer
        // is cleared before the fixture goes away.
        game->setDelegate(nullptr);
        CardGameModelTest::TearDown();
    }

    // The signed-in player dealt these cards, the other player holding two unseen cards.
    void deal(std::vector<std::string> myCards) {
        // My faces arrive in the top-level cards member while my row carries null and only the
        // count. The two have to agree, hence the count is taken from the list.
        const int count = static_cast<int>(myCards.size());
        game->updateSession({{"players_data", {entry(kMe, nullptr, count), entry(kOther, json::array(), 2)}},
                             {"cards", myCards}});
    }

    // The player must be in the session, since getPlayer gives null for one who is not.
    std::string label(int32_t id) { return game->getPlayer(id)->getAdditionalCardsContent().asString(); }

    ZQXiDachGame* game = nullptr;
    JournalDelegate delegate;
};

}  // namespace

TEST_F(XiDachGameTest, Identity) {
    // A newly created game, not the manager's one, which already has this fixture's delegate set.
    engine::RefPtr<ZQXiDachGame> fresh = ZQXiDachGame::create();
    EXPECT_EQ(fresh->getName().asString(), "XÌ DÁCH");
    EXPECT_EQ(fresh->getSecondsForEachTurn(), 30);
    EXPECT_DOUBLE_EQ(fresh->getSecondsUntilGameEnd(), 0);
    EXPECT_EQ(fresh->getDelegate(), nullptr);
}

TEST_F(XiDachGameTest, OwnHandLabelWaitsForTheFirstTwoCardsExceptForAnAceHand) {
    // Ace and king are named at once with no card turned up. The 10 and 7 that follow stay
    // unlabelled until both index 0 and index 1 are up, then give 17.
    deal({"s a", "h k"});
    EXPECT_EQ(label(kMe), "Xì lát");
    deal({"s 10", "h 7"});
    EXPECT_EQ(label(kMe), "");
    game->upCards({0}, room.get());
    EXPECT_EQ(label(kMe), "");
    game->upCards({1}, room.get());
    EXPECT_EQ(label(kMe), "17 điểm");
    EXPECT_EQ(label(kOther), "") << "no shown card, no label";
    EXPECT_EQ(game->getPlayer(kOther)->getNumberOfCards(), 2);
    // Unseen cards still get an entry each, set to false, from the count alone.
    EXPECT_EQ(*game->getPlayer(kOther)->getUpCardsIndex(), (std::map<int, bool>{{0, false}, {1, false}}));
}

TEST_F(XiDachGameTest, DrawnCardsAfterTheFirstTwoAreUpAndStandingTurnsAllUp) {
    deal({"s 2", "h 3", "c 4"});
    // Only the third card has an entry. The first two are absent, not false, so read this map with
    // a lookup that allows for a missing index.
    EXPECT_EQ(*game->getPlayer(kMe)->getUpCardsIndex(), (std::map<int, bool>{{2, true}}));
    game->endTurn(room.get(), nullptr, nullptr);
    // Standing turns the cards up straight away; no answer to the request is given before the
    // label is read. 2 + 3 + 4 = 9 is too low for a points label.
    EXPECT_EQ(label(kMe), "Non");
    EXPECT_EQ(peer.getSentRequests("xidach_end_turn").size(), 1u);
}

TEST_F(XiDachGameTest, HandLabels) {
    struct Case {
        std::vector<std::string> cards;
        const char* label;
        const char* badge;
    };
    // Ace and king keep their name after a third card. Five cards need a total within 21: 2 + 3 +
    // 2 + 3 + 4 = 14 earns the name, 2 + 3 + 2 + 10 + 6 = 23 is a bust. 14 on three cards is still
    // "Non", while 16 shows points, with the ace counted as 1 beside 5 and king.
    const Case cases[] = {
        {{"s a", "h a"}, "Xì bàng", "XÌ BÀNG"},
        {{"s a", "h k", "c 5"}, "Xì lát", "XÌ LÁT"},
        {{"s 2", "h 3", "c 2", "d 3", "s 4"}, "Ngũ linh", "NGŨ LINH"},
        {{"s 2", "h 3", "c 2", "d k", "s 6"}, "Quắc", ""},
        {{"s 2", "h 7", "c 5"}, "Non", ""},
        {{"s a", "h 5", "c k"}, "16 điểm", ""},
        {{"s k", "h q", "c 5"}, "Quắc", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        game->updateSession({{"players_data", {entry(kOther, c.cards, static_cast<int>(c.cards.size()))}}});
        EXPECT_EQ(label(kOther), c.label);
        EXPECT_EQ(game->getPlayer(kOther)->getSpecialHandBadgeText(), c.badge);
    }
}

TEST_F(XiDachGameTest, BankerCardsAreAllShown) {
    deal({"s 2", "h 3"});
    // No players_data here, so the players dealt before stay and the owner's cards go to the
    // existing record. Both count as up without upCards being called: 9 + 9 = 18.
    game->updateSession({{"owner_id", kOther}, {"owner_cards", {"s 9", "h 9"}}});
    ZQXiDachPlayer* banker = game->getPlayer(kOther);
    ASSERT_EQ(banker->getCards()->size(), 2u);
    EXPECT_TRUE(banker->getCards()->at(0)->getIsUp());
    EXPECT_EQ(*banker->getUpCardsIndex(), (std::map<int, bool>{{0, true}, {1, true}}));
    EXPECT_EQ(label(kOther), "18 điểm");
}

TEST_F(XiDachGameTest, TurnsAndDroppedPlayers) {
    game->updateSession({{"players_data", {entry(kMe, nullptr, 2), entry(kOther, json::array(), 2)}},
                         {"current_player_id_turn", kOther},
                         {"turn_time", 12}});
    EXPECT_EQ(game->getCurrentTurnPlayer(), game->getPlayer(kOther));
    EXPECT_DOUBLE_EQ(game->getPlayer(kOther)->getTurnTime(), 12);
    EXPECT_DOUBLE_EQ(game->getPlayer(kMe)->getTurnTime(), 0);
    // A list that is present replaces the round: whoever is not in it is dropped. The turn still
    // names the dropped player, so there is no current player instead of a stale pointer.
    game->updateSession({{"players_data", {entry(kMe, nullptr, 2)}}, {"current_player_id_turn", kOther}});
    EXPECT_EQ(game->getPlayer(kOther), nullptr);
    EXPECT_EQ(game->getCurrentTurnPlayer(), nullptr);
    EXPECT_EQ(game->players.size(), 1u);
}

TEST_F(XiDachGameTest, ResultsLogShowAndSetTheBalance) {
    deal({"s 2", "h 3"});
    // My own label waits for my cards to be turned up, and standing does that before the results
    // are logged.
    game->endTurn(room.get(), nullptr, nullptr);
    // Rows are logged in the order they come. A win of 0 still gets its line, while id 404, who is
    // not in the round, gets none, so my row is the last in the log.
    game->updateSession({{"results",
                          {{{"id", kOther}, {"result", "win"}, {"change", 0}, {"money", 700}, {"cards", {"s 10", "h 8"}}},
                           {{"id", kMe}, {"result", "lose"}, {"change", -2000}, {"money", 100}, {"cards", {"s 2", "h 3", "c 5"}}},
                           {{"id", 404}, {"result", "win"}, {"change", 1}, {"money", 1}}}}});
    const std::vector<std::string> log = roomLog();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "bob có tổng điểm: 18 điểm. Thắng được 0");
    EXPECT_EQ(log.back(), "me có tổng điểm: Non. Thua mất 2.000");
    EXPECT_EQ(other->getMoney("money"), 700);
    EXPECT_EQ(me->getMoney("money"), 100);
    ZQXiDachPlayer* winner = game->getPlayer(kOther);
    EXPECT_TRUE(winner->getHasAlreadyPlayedSoundForResult());
    EXPECT_FALSE(game->getPlayer(kMe)->getHasAlreadyPlayedSoundForResult());
    EXPECT_TRUE(winner->getCards()->at(1)->getIsUp());
    EXPECT_FALSE(winner->getHasShownResult());
    // Receiving a result does not mark it as shown; displayResult does, and it accepts a null
    // argument.
    winner->displayResult(nullptr);
    EXPECT_TRUE(winner->getHasShownResult());
}

// The log gives the amount without its sign, the least 64-bit change as well.
TEST_F(XiDachGameTest, ResultsLogTheAmountWithoutItsSignAtTheLimits) {
    // The least 64-bit number has no positive counterpart, so simply negating the change would
    // overflow. Each row carries the line ending expected for its change.
    for (const ChangeAtTheLimit& row : kChangesAtTheLimits) {
        SCOPED_TRACE(row.change);
        deal({"s 2", "h 3"});
        game->endTurn(room.get(), nullptr, nullptr);
        game->updateSession({{"results",
                              {{{"id", kMe}, {"result", "lose"}, {"change", row.change}, {"money", 1}, {"cards", {"s 10", "h 8"}}}}}});
        const std::vector<std::string> log = roomLog();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), std::string("me có tổng điểm: 18 điểm") + row.lineEnding);
    }
}

TEST_F(XiDachGameTest, FinishPushShowsTheResultsBeforeTheReset) {
    pushSession("xidach", "start", {{"players_data", {entry(kOther, {"s 10", "h 8"}, 2)}}, {"duration_utils_end_game", 40}});
    EXPECT_DOUBLE_EQ(game->getSecondsUntilGameEnd(), 40);
    // Looks at the record while the finish event is being delivered. After the push has returned
    // the result is already reset, so checking it there would be too late for the scene's view of
    // it.
    delegate.probe = [&] {
        if (delegate.calls.back() == "finish") {
            EXPECT_TRUE(game->getPlayer(kOther)->getHasResult());
        }
    };
    pushSession("xidach", "finish", {{"results", {{{"id", kOther}, {"result", "draw"}, {"change", 0}, {"money", 5}}}}});
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"start", "finish"}));
    // The reset keeps the player's record and empties it; only the hand, the count and the result
    // are gone.
    ZQXiDachPlayer* record = game->getPlayer(kOther);
    EXPECT_FALSE(record->getHasResult());
    EXPECT_TRUE(record->getCards()->empty());
    EXPECT_EQ(record->getNumberOfCards(), 0);
    EXPECT_DOUBLE_EQ(game->getSecondsUntilGameEnd(), 0);
    EXPECT_EQ(roomLog().back(), "=== kết thúc ván ===");
}

TEST_F(XiDachGameTest, PushesOfAnotherCurrencyOrWithoutARoomAreDropped) {
    // Each push fails for one reason alone: the first has a current room but another currency, the
    // second the right currency but no room.
    pushSession("xidach", "start", {{"players_data", {entry(kOther, json::array(), 2)}}}, "test_money");
    manager->setCurrentRoom(nullptr);
    pushSession("xidach", "start", {{"players_data", {entry(kOther, json::array(), 2)}}});
    EXPECT_TRUE(game->players.empty());
    EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(XiDachGameTest, WrongTypedMembersKeepWhatIsHeld) {
    deal({"s 10", "h 7"});
    game->updateSession({{"players_data", "x"}, {"results", 3}, {"cards", "s 2"}, {"owner_cards", "s 2"}});
    ASSERT_EQ(game->players.size(), 2u);
    EXPECT_EQ(game->getPlayer(kMe)->getCards()->size(), 2u);
    // Bad parts are skipped one by one, not the whole update. Of the cards 7, "zz" and "s 4" only
    // the last is kept, a count of 1000000 is cut to kMaxNumberOfCards, and a result with an
    // unreadable change still counts as a result.
    const json bad[] = {
        {{"players_data", {entry(kMe, nullptr, 2), {{"id", kOther}, {"number_of_cards", 1000000}, {"cards", {7, "zz", "s 4"}}}}}},
        {{"results", {{{"id", kMe}, {"change", "lots"}}, 5}}},
        {{"owner_cards", {"s 2"}}, {"owner_id", "8"}},
        nullptr,
    };
    for (const json& data : bad) game->updateSession(data);
    ZQXiDachPlayer* theirs = game->getPlayer(kOther);
    ASSERT_NE(theirs, nullptr);
    ASSERT_EQ(theirs->getCards()->size(), 1u) << "only the card the cache knows";
    EXPECT_EQ(theirs->getCards()->at(0)->getCardString(), "s 4");
    EXPECT_EQ(theirs->getUpCardsIndex()->size(), static_cast<size_t>(ZQXiDachPlayer::kMaxNumberOfCards));
    EXPECT_TRUE(game->getPlayer(kMe)->getHasResult());
}

TEST_F(XiDachGameTest, ErrorAnswersOfTheThreeRequestsAreShown) {
    using Send = std::function<void()>;
    const std::pair<const char*, Send> requests[] = {
        {"xidach_draw_card", [&] { game->drawCard(room.get(), nullptr, nullptr); }},
        {"xidach_end_turn", [&] { game->endTurn(room.get(), nullptr, nullptr); }},
        {"xidach_check_cards", [&] { game->checkCards(room.get(), kOther, nullptr, nullptr); }},
    };
    for (const auto& [name, send] : requests) {
        SCOPED_TRACE(name);
        send();
        // Cleared after sending, so the single entry expected below can only come from the error
        // answer. The callbacks are null, which leaves it to the game itself to show the message.
        journal.clear();
        answer(lastRequestId(name), nullptr, {{"message", "err:not_your_turn"}});
        EXPECT_EQ(journal.size(), 1u);
    }
    EXPECT_EQ(peer.getSentRequests("xidach_check_cards").back()["params"].value("player_id", 0), kOther);
}

TEST_F(XiDachGameTest, AResultWithoutCardsEmptiesTheHandAndANewHandStartsFaceDown) {
    deal({"s 10", "h 7"});
    game->updateSession({{"results", {{{"id", kOther}, {"result", "win"}, {"change", 5}, {"money", 1},
                                       {"cards", {"c a", "d k"}}},
                                      {{"id", kMe}, {"result", "lose"}, {"change", -5}, {"money", 1}}}}});
    EXPECT_EQ(game->getPlayer(kMe)->getCards()->size(), 0u) << "a result without cards";
    // ZQCard::create hands out the same card for the same name, so its face-up state outlives a
    // round. The ace shown in the other player's result is the very object dealt to me next, and
    // dealing has to turn it down again.
    ASSERT_TRUE(ZQCard::create("c a")->getIsUp()) << "the result's cards are shown";
    game->resetGameData();
    deal({"c a", "h 2"});
    EXPECT_FALSE(ZQCard::create("c a")->getIsUp()) << "the ace shown last round starts the new hand face down";
    const std::map<int, bool>* up = game->getPlayer(kMe)->getUpCardsIndex();
    // A missing index counts as face down, the same as an entry set to false.
    EXPECT_EQ(up->count(0) ? up->at(0) : false, false);
}

TEST_F(XiDachGameTest, OnlyAMoneyTheReaderCanReadChangesTheBalance) {
    deal({"s 2", "h 3"});
    ZQXiDachPlayer* record = game->getPlayer(kOther);
    // The row is passed without a money member, for the helper to try different values in it. Each
    // one goes straight to the record's updateWithResult, past updateSession, so the record
    // fetched above stays valid throughout.
    balancerows::expectOnlyReadableMoneySetsTheBalance(other, "money", {{"id", kOther}, {"result", "win"}, {"change", 1}},
                                                       [record](const json& item) { record->updateWithResult(item); });
}
