/*
 * Tests the game model without a scene: session data goes in, and the records of the players, the
 * turn, the totals and the delegate calls are read back. Some tests hand the data straight to
 * updateSession, which shows the parsing alone; others send it as a server push, which adds the
 * start, change and finish handling, the delegate and the log. Records live from one session to
 * the next, so many tests depend on what an earlier update left behind. The last ones check what
 * is logged and when a balance may change.
 */
#include "games/bacay/CardGameModelFixture.h"

#include "games/common/BalanceRows.h"
#include "games/xito/ZQBaiXiToGame.h"
#include "games/xito/ZQBaiXiToGameDelegate.h"

#include <algorithm>
#include <optional>

namespace {

const std::vector<std::string> kFiveCards = {"s a", "h 9", "c k", "d 5", "s 7"};

// A null mark is left out of the item altogether, so "no open mark" means an absent member and not
// a null one.
json item(int32_t id, std::vector<std::string> cards, json up = nullptr) {
    json result = {{"id", id}, {"cards", std::move(cards)}};
    if (!up.is_null()) result["up"] = up;
    return result;
}

// Members in extra are merged over the defaults, so a caller can replace the phase or add turn
// flags and results.
json session(json playersData, json extra = json::object()) {
    json result = {{"phase", "bet_turn"}, {"seconds_until_next_phase", 9}, {"players_data", std::move(playersData)}};
    result.update(extra);
    return result;
}

class JournalDelegate : public ZQBaiXiToGameDelegate, public DelegateJournal {
public:
    void baiXiToGameDidStart(ZQBaiXiToGame*) override { heard("start"); }
    void baiXiToGameDidChange(ZQBaiXiToGame*) override { heard("change"); }
    void baiXiToGameDidFinish(ZQBaiXiToGame*) override { heard("finish"); }
};

// Writes a hand as one string, one letter per card: U for face up, d for face down, with a star
// after a chosen card. Cards opened for the player and cards hidden from the others can then be
// compared at once.
std::string faces(ZQBaiXiToPlayer* record) {
    std::string text;
    for (ZQCard* card : *record->getCards()) text += std::string(card->getIsUp() ? "U" : "d") + (card->getIsChosen() ? "*" : "");
    return text;
}

class BaiXiToGameTest : public CardGameModelTest {
protected:
    void SetUp() override {
        CardGameModelTest::SetUp();
        seatAt("baixito");
        game = static_cast<ZQBaiXiToGame*>(manager->getGame("baixito", "money"));
        game->setDelegate(&delegate);
    }
    // The delegate is a member of this fixture, so the game must let go of it before the fixture
    // is torn down.
    void TearDown() override {
        game->setDelegate(nullptr);
        CardGameModelTest::TearDown();
    }

    ZQBaiXiToGame* game = nullptr;
    JournalDelegate delegate;
};

}  // namespace

TEST_F(BaiXiToGameTest, IdentityAndStartingState) {
    // Made directly instead of taken from the manager, so no session or configuration has touched
    // it. The reference held here keeps it alive for the checks.
    engine::RefPtr<ZQBaiXiToGame> fresh = ZQBaiXiToGame::create();
    EXPECT_EQ(fresh->getRuleShortText().asString(), "XÌ TỐ 7 CÂY");
    EXPECT_EQ(fresh->getIconImageFileName().asString(), "baixito/xi_to_icon.png");
    EXPECT_EQ(fresh->getSecondsForEachTurn(), 10);
    EXPECT_EQ(fresh->turnCounter, -1);
    EXPECT_TRUE(fresh->isCanSkipTurn);
    EXPECT_EQ(fresh->getCurrentTurnPlayer(), nullptr);
}

TEST_F(BaiXiToGameTest, CardFacesFollowTheOpenMark) {
    struct Case {
        const char* name;
        int32_t id;
        json up;
        const char* faces;
    };
    // The value of the mark does not say which cards are covered: both 3 and 0 act on the first
    // two. In my own hand those two stay face up but are marked as chosen, while in another hand
    // they stay face down and the rest are shown. Zero is a valid mark, and only -1 or an absent
    // member means that no card has been opened.
    const Case cases[] = {
        {"own hand, card opened", kMe, 3, "U*U*UUU"},
        {"own hand, no open mark", kMe, nullptr, "UUUUU"},
        {"own hand, -1", kMe, -1, "UUUUU"},
        {"other hand, card opened", kOther, 0, "ddUUU"},
        {"other hand, no open mark", kOther, nullptr, "ddddd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->updateSession(session({item(c.id, kFiveCards, c.up)}));
        EXPECT_EQ(faces(game->getPlayer(c.id)), c.faces);
    }
}

TEST_F(BaiXiToGameTest, TurnFlagsPickOneBadgeUntilTheResult) {
    game->updateSession(session({item(kMe, kFiveCards), item(kOther, {"h 2", "h 3"})},
                                {{"skip_ids", {kMe}}, {"follow_ids", {kMe}}, {"give_up_ids", {kOther}}}));
    ZQBaiXiToPlayer* mine = game->getPlayer(kMe);
    ZQBaiXiToPlayer* theirs = game->getPlayer(kOther);
    EXPECT_TRUE(mine->getHasSkipThisTurn());
    EXPECT_TRUE(mine->getHasFollowThisTurn());
    ASSERT_NE(mine->getPickedBadge(), nullptr);
    EXPECT_EQ(mine->getPickedBadge()->getString(), "THEO");
    EXPECT_EQ(theirs->getPickedBadge()->getString(), "BỎ BÀI");

    // The lists and the result name players whom the same session has just removed, so these
    // entries find no record and must be passed over.
    game->updateSession(session(json::array(), {{"give_up_ids", {kOther}}, {"bet_ids", {kMe}},
                                                {"results", {{{"id", kOther}, {"result", "lose"}, {"change", -50},
                                                              {"money", 950}, {"card_type", "pair"}}}}}));
    EXPECT_TRUE(game->players.empty()) << "an empty players_data lists nobody";

    // The empty list above dropped the records, so they have to be built again before a result can
    // be attached to one.
    game->updateSession(session({item(kMe, kFiveCards), item(kOther, {"h 2", "h 3"})}, {{"give_up_ids", {kOther}}}));
    // This update has no players_data at all, which keeps the records, unlike an empty list, which
    // removes them. The fold flag is still set, yet the badge disappears because the player now
    // has a result.
    game->updateSession({{"phase", "result_phase"}, {"seconds_until_next_phase", 3},
                         {"give_up_ids", {kOther}},
                         {"results", {{{"id", kOther}, {"result", "lose"}, {"change", -50}, {"money", 950},
                                       {"card_type", "pair"}}}}});
    theirs = game->getPlayer(kOther);
    EXPECT_EQ(theirs->getPickedBadge(), nullptr);
    EXPECT_EQ(theirs->getAdditionalCardsContent().asString(), "ĐÔI");
    // The money in a result is the player's new balance, not an amount to add: it reads 950 and
    // not 950 - 50.
    EXPECT_EQ(other->getMoney("money"), 950);
}

TEST_F(BaiXiToGameTest, HandTypeLabels) {
    const std::pair<const char*, const char*> cases[] = {
        {"high_card", "MẬU THẦU"}, {"two_pair", "THÚ"}, {"fullhouse", "CÙ LŨ"},
        {"straight_flush_bottom", "THÙNG PHÁ SẢNH"}, {"straight_flush_top", "straight_flush_top"},
    };
    // The hand is set once, and the updates in the loop carry only results, so the same record
    // takes each new card type in turn. A code without a label is shown unchanged.
    game->updateSession(session({item(kOther, kFiveCards)}));
    for (const auto& [code, label] : cases) {
        game->updateSession({{"results", {{{"id", kOther}, {"result", "win"}, {"change", 1}, {"money", 2},
                                           {"card_type", code}}}}});
        EXPECT_EQ(game->getPlayer(kOther)->getAdditionalCardsContent().asString(), label);
    }
    game->updateSession(session({{{"id", kOther}}}));
    EXPECT_EQ(game->getPlayer(kOther)->getAdditionalCardsContent().asString(), "") << "a result without cards";
}

TEST_F(BaiXiToGameTest, AbsentSessionMembersFallBack) {
    game->updateSession(session({item(kMe, kFiveCards), item(kOther, kFiveCards)},
                                {{"total_bets", 1234567}, {"big_bets", 500}, {"turn_counter", 3},
                                 {"is_can_skip_turn", false}, {"current_player_id_turn", kOther}, {"turn_time", 8.5}}));
    EXPECT_EQ(game->totalBetsText, "TỔNG CƯỢC: 1.234.567");
    EXPECT_EQ(game->bigBets, 500);
    EXPECT_EQ(game->turnCounter, 3);
    EXPECT_FALSE(game->isCanSkipTurn);
    EXPECT_EQ(game->getCurrentTurnPlayer(), game->getPlayer(kOther));
    EXPECT_DOUBLE_EQ(game->getPlayer(kOther)->getTurnTime(), 8.5);
    EXPECT_DOUBLE_EQ(game->getPlayer(kMe)->getTurnTime(), 0);

    // Only the phase and the time are sent. The totals and turn fields go back to their starting
    // values instead of keeping the last ones, but the records stay, and so does the turn time of
    // the player who was last on turn. That player now counts as the previous one.
    game->updateSession({{"phase", "bet_turn"}, {"seconds_until_next_phase", 4}});
    EXPECT_EQ(game->totalBets, 0);
    EXPECT_EQ(game->totalBetsText, "");
    EXPECT_EQ(game->bigBets, 0);
    EXPECT_EQ(game->turnCounter, -1);
    EXPECT_TRUE(game->isCanSkipTurn);
    EXPECT_EQ(game->getCurrentTurnPlayer(), nullptr);
    EXPECT_EQ(game->getPreviousTurnPlayer(), game->getPlayer(kOther));
    EXPECT_DOUBLE_EQ(game->getPlayer(kOther)->getTurnTime(), 8.5);
}

TEST_F(BaiXiToGameTest, DroppingThePlayerOnTurnClearsTheTurn) {
    game->updateSession(session({item(kMe, kFiveCards), item(kOther, kFiveCards)},
                                {{"current_player_id_turn", kOther}, {"turn_time", 5}}));
    // The second session still names the other player as being on turn but no longer lists that
    // player. The previous turn must be cleared along with the current one, or it would refer to a
    // dropped record.
    game->updateSession(session({item(kMe, kFiveCards)}, {{"current_player_id_turn", kOther}, {"turn_time", 5}}));
    EXPECT_EQ(game->getPlayer(kOther), nullptr);
    EXPECT_EQ(game->getCurrentTurnPlayer(), nullptr);
    EXPECT_EQ(game->getPreviousTurnPlayer(), nullptr);
}

TEST_F(BaiXiToGameTest, WrongTypedMembersKeepWhatIsHeld) {
    game->updateSession(session({item(kOther, kFiveCards, 1)}));
    // The cases are applied one after another to the same game. A players_data of 5 must not be
    // taken for an empty list, which would remove the record. In the second case the list itself
    // is valid and replaces the hand, but its bad entries are skipped one by one: an unknown card,
    // a number and a null go, and "h 2" stays.
    const json bad[] = {
        {{"phase", 1}, {"players_data", 5}, {"skip_ids", "x"}, {"total_bets", "many"}, {"current_player_id_turn", "8"}},
        {{"players_data", {{{"id", kOther}, {"cards", {"z 99", 4, nullptr, "h 2"}}, {"up", "1"}}}}},
        {{"results", {{{"id", kOther}, {"change", "x"}}, 7}}},
        nullptr,
    };
    for (const json& data : bad) game->updateSession(data);
    EXPECT_EQ(game->phase, "bet_turn");
    ASSERT_NE(game->getPlayer(kOther), nullptr);
    ASSERT_EQ(game->getPlayer(kOther)->getNumberOfCards(), 1) << "only the card the cache knows";
    EXPECT_EQ(game->getPlayer(kOther)->getCards()->at(0)->getCardString(), "h 2");
}

TEST_F(BaiXiToGameTest, FinishPushShowsResultsThenResetsKeepingBetsAndFlags) {
    pushSession("baixito", "start", session({item(kOther, kFiveCards, 0)}, {{"bet_ids", {kOther}}}));
    // The result exists only while the delegate is being called, since the reset follows within
    // the same push. The probe therefore looks at the record from inside the finish call; after
    // the push it would be too late.
    delegate.probe = [&] {
        if (delegate.calls.back() == "finish") {
            EXPECT_TRUE(game->getPlayer(kOther)->getHasResult());
        }
    };
    pushSession("baixito", "finish",
                {{"phase", "result_phase"}, {"seconds_until_next_phase", 3}, {"bet_ids", {kOther}},
                 {"players_data", {{{"id", kOther}, {"cards", kFiveCards}, {"bet", 400}}}},
                 {"results", {{{"id", kOther}, {"result", "win"}, {"change", 80}, {"money", 1080}, {"card_type", "flush"}}}}});
    ZQBaiXiToPlayer* record = game->getPlayer(kOther);
    EXPECT_FALSE(record->getHasResult());
    EXPECT_EQ(record->getNumberOfCards(), 0);
    EXPECT_EQ(record->getCardType(), "");
    // The reset clears the result, the cards and the card type, but the bet and the turn flags
    // outlive it.
    EXPECT_EQ(record->getBet(), 400);
    EXPECT_TRUE(record->getHasBetThisTurn());
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"start", "finish"}));
}

TEST_F(BaiXiToGameTest, ChangeIntoStartPhaseResetsFirstAndOtherCurrenciesAreIgnored) {
    game->updateSession(session({item(kOther, kFiveCards)}, {{"results", {{{"id", kOther}, {"result", "win"},
                                 {"change", 1}, {"money", 2}, {"card_type", "pair"}}}}}));
    // The result was set by the update before, and this push carries none. Entering start_phase is
    // what clears it, so the new round does not begin with old results.
    pushSession("baixito", "change", {{"phase", "start_phase"}, {"seconds_until_next_phase", 5}});
    EXPECT_FALSE(game->getPlayer(kOther)->getHasResult());
    EXPECT_EQ(game->phase, "start_phase");
    // This game belongs to the currency "money". A push for test_money must neither change the
    // phase nor reach the delegate, which is why only one change is recorded below.
    pushSession("baixito", "change", {{"phase", "select_card_up"}, {"seconds_until_next_phase", 5}}, "test_money");
    EXPECT_EQ(game->phase, "start_phase");
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"change"}));
}

TEST_F(BaiXiToGameTest, ErrorsOfTheFourRequestsAreShown) {
    using Send = std::function<void()>;
    // Each request is sent without callbacks, so a shown error must come from the game's own
    // handling and not from the caller.
    const std::pair<const char*, Send> requests[] = {
        {"baixito_open_card", [&] { game->opencard(1, room.get(), nullptr, nullptr); }},
        {"baixito_skip_turn", [&] { game->skipTurn(room.get(), nullptr, nullptr); }},
        {"baixito_out_turn", [&] { game->outTurn(room.get(), nullptr, nullptr); }},
        {"baixito_bet_turn", [&] { game->betTurn("bet_half", room.get(), nullptr, nullptr); }},
    };
    for (const auto& [name, send] : requests) {
        SCOPED_TRACE(name);
        send();
        // Cleared after sending, so that the single entry counted below can only come from the
        // answer.
        journal.clear();
        answer(lastRequestId(name), nullptr, {{"message", "err:not_your_turn"}});
        EXPECT_EQ(journal.size(), 1u);
    }
    EXPECT_EQ(peer.getSentRequests("baixito_bet_turn").back()["params"].value("bet_type", ""), "bet_half");
}

TEST_F(BaiXiToGameTest, EverySessionIsLoggedWithItsCompactText) {
    const json sessions[] = {
        session(json::array({item(kMe, kFiveCards, 2), item(kOther, {"d j", "c 3"})})),
        session(json::array({item(kOther, {"d j", "c 3", "h q"})}),
                {{"phase", "result_phase"},
                 {"results", {{{"id", kOther}, {"result", "win"}, {"change", 10}, {"money", 20}, {"card_type", "pair"}}}}}),
    };
    for (const json& each : sessions) {
        log.clear();
        pushSession("baixito", "change", each);
        const auto heading = std::find(log.begin(), log.end(), "XITO SESSION...");
        ASSERT_NE(heading, log.end());
        // The text is expected on the line right after the heading, so that line has to exist
        // before it is read.
        ASSERT_NE(heading + 1, log.end());
        EXPECT_EQ(*(heading + 1), each.dump());
    }
}

// Each result item a record takes is logged whole on the line after its marker, before any of its
// members is read (a wrong-typed one is complained of after it), with secret members masked.
TEST_F(BaiXiToGameTest, EveryResultIsLoggedWholeUnderItsMarkerBeforeItIsRead) {
    const json full = {{"id", kOther}, {"result", "win"},  {"change", 10},
                       {"money", 20},  {"card_type", "pair"}, {"cards", {"d j", "c 3", "h q", "s 4", "c 9"}}};
    // The variants are copies of one full item with a single member changed, so a difference in
    // the log can only come from that member.
    json wrongTyped = full;
    wrongTyped["change"] = "ten";
    json withSecret = full;
    withSecret["token"] = "t-123";
    json masked = withSecret;
    masked["token"] = "***";
    // The session pushed below lists only the other player, so id 99 matches no record. Its item
    // must leave no marker in the log, which the empty optional stands for.
    json stranger = full;
    stranger["id"] = 99;
    struct Case {
        const char* name;
        json item;
        std::optional<json> logged;
        bool complained;
    };
    const Case cases[] = {
        {"a full item", full, full, false},
        {"a wrong-typed change", wrongTyped, wrongTyped, true},
        {"a secret member", withSecret, masked, false},
        {"an id without a record", stranger, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        pushSession("baixito", "change", session(json::array({item(kOther, {"d j", "c 3"})}), {{"results", {c.item}}}));
        // Searches the whole log and not just the result's line, because the session is logged too
        // and holds the same token.
        EXPECT_FALSE(logged("t-123"));
        const auto marker = std::find(log.begin(), log.end(), "====PLAYER RESULT====");
        if (!c.logged) {
            EXPECT_EQ(marker, log.end());
            continue;
        }
        ASSERT_NE(marker, log.end());
        ASSERT_NE(marker + 1, log.end());
        EXPECT_EQ(*(marker + 1), c.logged->dump());
        EXPECT_EQ(std::count(log.begin(), log.end(), "====PLAYER RESULT===="), 1);
        const auto complaint = std::find_if(log.begin(), log.end(), [](const std::string& line) {
            return line.find("\"change\" has the wrong type") != std::string::npos;
        });
        // The search stops at the end of the log if there is no complaint, so this also proves
        // that the good items cause none. For the wrong-typed one, the position of the complaint
        // then shows the order: marker, item, complaint.
        ASSERT_EQ(complaint != log.end(), c.complained);
        if (c.complained) {
            EXPECT_GT(complaint, marker + 1) << "the item is logged before its members are read";
        }
    }
}

TEST_F(BaiXiToGameTest, OnlyAMoneyTheReaderCanReadChangesTheBalance) {
    // An item with nothing but an id is enough to create a record, and the result items are then
    // applied to that record.
    game->updateSession({{"players_data", {{{"id", kOther}}}}});
    ZQBaiXiToPlayer* record = game->getPlayer(kOther);
    ASSERT_NE(record, nullptr);
    // The base item has no money of its own. The lambda hands each item straight to the record,
    // with no session around it, so a change in the balance can only come from reading the result.
    balancerows::expectOnlyReadableMoneySetsTheBalance(other, "money", {{"id", kOther}, {"result", "win"}, {"change", 1}},
                                                       [record](const json& item) { record->updateWithResult(item); });
}
