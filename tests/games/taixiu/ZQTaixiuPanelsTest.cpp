/*
 * Runs the taixiu panels against scripted server answers and reads back what they show. The panel
 * tests share one path: create the panel, put it on the lobby or display it, check the request
 * that goes out, then hand it an answer and look at rows, labels or parents. An answer goes to the
 * last request of the given name, so a refresh, a pull or a tab change has to come before the
 * answer meant for it. The row builder and the cells are also checked directly with JSON, without
 * a request.
 */
#include "TaixiuViewFixture.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"
#include "games/taixiu/ZQMessageTaixiuView.h"
#include "games/taixiu/ZQPartialTaixiuChatView.h"
#include "games/taixiu/ZQTaixiuEventView.h"
#include "games/taixiu/ZQTaixiuGame.h"
#include "games/taixiu/ZQTaixiuLeaderboardView.h"
#include "games/taixiu/ZQTaixiuPersonalCell.h"
#include "games/taixiu/ZQTaixiuPersonalRecordView.h"
#include "games/taixiu/ZQTaixiuRecordView.h"
#include "games/taixiu/ZQTaixiuWinStreakCell.h"
#include "games/taixiu/ZQTaixiuWinStreakView.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQGameManager.h"
#include "model/ZQRoom.h"
#include "screen/ZQScene.h"
#include "social/ZQRankedPlayersView.h"
#include "util/ZQViewUtils.h"
#include "widgets/EmptyResultCell.h"
#include "widgets/YWRefreshControl.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQRefreshableList.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"

#include <gtest/gtest.h>

#include <limits>

using nlohmann::json;

namespace {

// Two stakes of this size add up to more than the type can hold, so the case that uses both shows
// that the sum stops at the limit instead of wrapping to a negative stake.
constexpr int64_t kMaxMoney = std::numeric_limits<int64_t>::max();

// Builds one round in the server's shape. Bets and results go in as given, so a case can also pass
// a plain string where a list belongs; the roll is carried to the row unchanged as "binary_roll".
json recordOf(int64_t id, const json& betData, const json& results, const char* roll = "1_2_3") {
    return {{"id", id},
            {"created_at", "2026-12-20T08:05:00Z"},
            {"match_data", {{"bet_data", betData}, {"results", results}, {"binary_roll", roll}}}};
}

// Numbers the rows from `from` on, so a second page continues the first without repeating a name:
// streakRows(21, 5) gives p21 to p25 with bets of 21000 to 25000.
json streakRows(int from, int count) {
    // Starting from an array keeps a count of 0 an empty list; a default json would stay null.
    json rows = json::array();
    for (int i = from; i < from + count; ++i) rows.push_back({{"username", "p" + std::to_string(i)}, {"change", i}, {"bet", 1000 * i}});
    return rows;
}

// The texts the rows of a list show on screen, top row first.
std::vector<std::string> shownTexts(ZQRefreshableList* list) {
    std::vector<std::string> texts;
    for (engine::TableViewCell* cell : testsupport::findAll<engine::TableViewCell>(list->getTableView())) {
        // Cells of other kinds are passed over. A list with ordinary rows therefore gives an empty
        // vector, and comparing with a single text demands exactly one message cell.
        if (auto* empty = dynamic_cast<EmptyResultCell*>(cell)) texts.push_back(empty->getMessageLabel()->getString());
    }
    return texts;
}

// Adds the two steps that the list tests repeat: answering a first page and pulling beyond the
// last row.
class TaixiuPanelsTest : public TaixiuViewFixture {
protected:
    // Answers the last first page and lets the refresh animation end.
    void answerFirstPage(const char* request, const json& response, const json& error = json()) {
        // With the default null error the answer is an accepted one. A refusal passes a null
        // response together with the error.
        answerLast(request, response, error);
        testsupport::advance(1.5);
    }
    // Puts the content straight at the offset of the bottom inset, then runs one frame so that the
    // list can react. It does not check that a request goes out, so the same step serves the case
    // where none may follow.
    void pullPastEnd(ZQRefreshableList* list) {
        engine::TableView* table = list->getTableView();
        table->setContentOffset(engine::Vec2(0, table->getContentInsets().bottom));
        testsupport::nextFrame();
    }
};

}  // namespace

// A round is listed when the player's money changed in it; his sides and stake come from the first
// "bet_data" item that names him (ids compared as numbers).
TEST_F(TaixiuPanelsTest, PersonalRecordsBecomeRowsOfTheRoundsThatChangedTheMoney) {
    // Shared by most cases: player 7 won 900. A case that needs another change brings its own
    // results.
    const json results = {{{"id", 7}, {"result", "win"}, {"change", 900}}};
    // The expected row names just the members to compare; others in the real row do not fail the
    // case.
    struct Case {
        const char* what;
        json record;
        json row;  // null: no row
    };
    // In the first case the stake is 500 + 300 = 800 and both sides are named. "0007" still
    // matches player 7, as the key is read as a number. In the third case the item of player 8 is
    // passed over, 50 is taken from the next one, and the later 60 is not added.
    const Case cases[] = {
        {"both sides", recordOf(1, {{{"7", {{"tai", 500}, {"xiu", 300}}}}}, results),
         {{"bet_code_string", "TÀI, XỈU"}, {"bet", 800}, {"change", 900}}},
        {"a side of 0 left out", recordOf(2, {{{"0007", {{"tai", 0}, {"xiu", 300}}}}}, results),
         {{"bet_code_string", "XỈU"}, {"bet", 300}, {"change", 900}}},
        {"first item naming him", recordOf(3, {{{"8", {{"tai", 1}}}}, {{"7", {{"tai", 50}}}}, {{"7", {{"xiu", 60}}}}}, results),
         {{"bet_code_string", "TÀI"}, {"bet", 50}, {"change", 900}}},
        {"an object of items", recordOf(4, {{"a", {{"7", {{"xiu", 20}}}}}}, results),
         {{"bet_code_string", "XỈU"}, {"bet", 20}, {"change", 900}}},
        {"a change but no stake", recordOf(5, {{{"8", {{"tai", 1}}}}}, results),
         {{"bet_code_string", ""}, {"bet", 0}, {"change", 900}}},
        {"no change", recordOf(6, {{{"7", {{"tai", 500}}}}}, {{{"id", 7}, {"change", 0}}}), json()},
        {"no bets", recordOf(7, json::array(), results), json()},
        {"bad members", recordOf(8, "x", "y"), json()},
        {"stakes at the money limit", recordOf(9, {{{"7", {{"tai", kMaxMoney}, {"xiu", kMaxMoney}}}}}, results),
         {{"bet_code_string", "TÀI, XỈU"}, {"bet", kMaxMoney}, {"change", 900}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const json rows = ZQTaixiuRecordView::rowsOf(json::array({c.record}), kMe);
        // Without an expected row there is no rows[0] to read, so the loop goes on after checking
        // that the list is empty.
        if (c.row.is_null()) {
            EXPECT_TRUE(rows.empty());
            continue;
        }
        ASSERT_EQ(rows.size(), 1u);
        for (auto member = c.row.begin(); member != c.row.end(); ++member) EXPECT_EQ(rows[0][member.key()], member.value());
        EXPECT_EQ(rows[0]["binary_roll"], "1_2_3");
    }
    EXPECT_TRUE(ZQTaixiuRecordView::rowsOf(json::array({cases[0].record}), -1).empty()) << "nobody signed in";

    // The cell gets the row of the first case, so its texts can be worked out from that record:
    // round 1, stake 500 + 300 = 800, dice 1 + 2 + 3 = 6.
    ZQTaixiuPersonalCell* cell = ZQTaixiuPersonalCell::create(engine::Size(979, 0), taixiu());
    cell->updateView(ZQTaixiuRecordView::rowsOf(json::array({cases[0].record}), kMe)[0]);
    EXPECT_EQ(cell->getRoundLbl()->getString(), "#1");
    EXPECT_EQ(cell->getDiceLbl()->getString(), "[1,2,3] - 6");
    EXPECT_EQ(cell->getStakeLbl()->getString(), "800");
    // A roll of two dice gives no text at all. With two dice at the 64-bit maximum the dice are
    // written in full and their sum stays at that maximum.
    EXPECT_EQ(ZQTaixiuPersonalCell::diceText("1_2"), "");
    EXPECT_EQ(ZQTaixiuPersonalCell::diceText("9223372036854775807_9223372036854775807_1"),
              "[9223372036854775807,9223372036854775807,1] - 9223372036854775807");
}

// Takes one panel through an empty answer, a filled one, a refused one and a second display, so
// each step starts from the rows the step before it left.
TEST_F(TaixiuPanelsTest, ThePersonalRecordAsksForFiveRoundsShowsThemAndNeverPages) {
    // The rows are built for a player id, and rowsOf lists nothing for -1, so a player is signed
    // in before the panel asks.
    signIn(1000);
    ZQTaixiuPersonalRecordView* panel = ZQTaixiuPersonalRecordView::create(taixiu());
    ASSERT_NE(panel, nullptr);
    panel->display();
    testsupport::nextFrame();
    ASSERT_EQ(sent("get_personal_record").size(), 1u);
    EXPECT_EQ(lastParams("get_personal_record"),
              json({{"limit", 5}, {"offset", 0}, {"currency_type", "money"}, {"game_code", "taixiu"}}));
    ZQRefreshableList* list = panel->getRecordView()->getList();
    answerFirstPage("get_personal_record", {{"results", json::array()}});
    EXPECT_EQ(shownTexts(list), (std::vector<std::string>{ZQTaixiuRecordView::kEmptyText}));

    list->refresh();
    answerFirstPage("get_personal_record",
                    {{"results", {recordOf(1, {{{"7", {{"tai", 500}}}}}, {{{"id", 7}, {"change", -500}}}),
                                  recordOf(2, {{{"7", {{"tai", 500}}}}}, {{{"id", 7}, {"change", 0}}})}}});
    // Two rounds were answered, but the one with a change of 0 is dropped, which leaves the loss
    // of 500 alone.
    ASSERT_EQ(list->getShownRows().size(), 1u);
    EXPECT_EQ(list->getShownRows()[0]["change"], -500);
    EXPECT_FALSE(list->getRefreshControl()->getShouldRunInfiniteLoading());

    // A refused refresh keeps the rows.
    list->refresh();
    answerFirstPage("get_personal_record", json(), {{"message", "err:server_busy"}});
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(list->getShownRows().size(), 1u);

    // Shown again, the panel still holds its one list.
    panel->retain();
    // The retain keeps the panel alive while it has no parent; the release at the end balances it.
    panel->removeFromParent();
    panel->display();
    testsupport::nextFrame();
    // A display that built its content anew would leave two record views under the panel.
    EXPECT_EQ(testsupport::findAll<ZQTaixiuRecordView>(panel).size(), 1u);
    panel->release();
}

TEST_F(TaixiuPanelsTest, StreakListsPageUntilTheTotalAndTabsReloadTheirFirstPage) {
    ZQTaixiuEventView* panel = ZQTaixiuEventView::create();
    ASSERT_NE(panel, nullptr);
    panel->display();
    testsupport::nextFrame();
    ASSERT_EQ(sent("taixiu_event_leaderboard").size(), 1u);
    EXPECT_EQ(lastParams("taixiu_event_leaderboard"),
              json({{"limit", 20}, {"offset", 0}, {"leaderboard_type", "win"}, {"currency_type", "money"},
                    {"game_code", "taixiu"}}));
    ZQRefreshableList* wins = panel->getWinList()->getList();
    // Only the chosen tab's list hangs in the panel. The other one exists without a parent, so it
    // can still be asked for.
    EXPECT_EQ(panel->getLoseList()->getParent(), nullptr);

    // 20 rows of a total of 25 leave a rest, so the list stays ready to load more.
    answerFirstPage("taixiu_event_leaderboard", {{"results", streakRows(1, 20)}, {"total", 25}});
    EXPECT_EQ(wins->getShownRows().size(), 20u);
    EXPECT_TRUE(wins->getRefreshControl()->getShouldRunInfiniteLoading());
    pullPastEnd(wins);
    ASSERT_EQ(sent("taixiu_event_leaderboard").size(), 2u);
    // The next offset is the number of rows already shown. The fallback of -1 makes the check fail
    // if the request has no offset.
    EXPECT_EQ(lastParams("taixiu_event_leaderboard").value("offset", -1), 20);
    // A refused page does not move the offset on: the repeated pull asks for 20 again, not for 40.
    answerLast("taixiu_event_leaderboard", json(), {{"message", "err:server_busy"}});
    EXPECT_TRUE(wins->getRefreshControl()->getShouldRunInfiniteLoading()) << "the next pull retries";
    pullPastEnd(wins);
    EXPECT_EQ(lastParams("taixiu_event_leaderboard").value("offset", -1), 20);
    // 20 + 5 rows reach the total of 25, which switches further loading off.
    answerLast("taixiu_event_leaderboard", {{"results", streakRows(21, 5)}, {"total", 25}});
    EXPECT_EQ(wins->getShownRows().size(), 25u);
    EXPECT_FALSE(wins->getRefreshControl()->getShouldRunInfiniteLoading());

    // The lose tab loads its own list; back on the win tab its first page comes again.
    panel->loseStreakPressed();
    EXPECT_EQ(panel->getWinList()->getParent(), nullptr);
    EXPECT_EQ(lastParams("taixiu_event_leaderboard").value("leaderboard_type", ""), "lose");
    answerFirstPage("taixiu_event_leaderboard", {{"results", json::array()}, {"total", 0}});
    EXPECT_EQ(shownTexts(panel->getLoseList()->getList()), (std::vector<std::string>{ZQTaixiuWinStreakView::kEmptyText}));
    panel->winStreakPressed();
    EXPECT_EQ(lastParams("taixiu_event_leaderboard").value("leaderboard_type", ""), "win");
    EXPECT_EQ(lastParams("taixiu_event_leaderboard").value("offset", -1), 0);
    answerFirstPage("taixiu_event_leaderboard", {{"results", streakRows(1, 3)}, {"total", 3}});
    EXPECT_EQ(wins->getShownRows().size(), 3u) << "the reloaded first page replaces the pages loaded before";
    pullPastEnd(wins);
    // The five are the first page, the refused second page, its retry, the lose list and the
    // reloaded win list.
    EXPECT_EQ(sent("taixiu_event_leaderboard").size(), 5u) << "all shown: nothing more is asked";
}

TEST_F(TaixiuPanelsTest, StreakRowsShowTheRankPictureForTheFirstThree) {
    ZQTaixiuWinStreakCell* row = ZQTaixiuWinStreakCell::create(engine::Size(979, 60));
    ASSERT_NE(row, nullptr);
    // The indexes lie on both sides of the limit: 2 is the last with a picture, 3 the first with a
    // number, and 10 gives two digits. One row object takes them in turn, so it must also hide
    // what the index before had shown.
    for (int index : {0, 2, 3, 10}) {
        SCOPED_TRACE(index);
        row->updateView(index, {{"username", "lan"}, {"change", 12}, {"bet", 1234567}});
        const bool picture = index < 3;
        EXPECT_EQ(row->getRankSprite()->isVisible(), picture);
        EXPECT_EQ(row->getRankLbl()->isVisible(), !picture);
        if (picture) {
            // Indexes count from 0 and ranks from 1: index 2 shows "icon/rank3.png", index 3 the
            // text "4".
            EXPECT_EQ(row->getRankSprite()->getName(), "icon/rank" + std::to_string(index + 1) + ".png");
        } else {
            EXPECT_EQ(row->getRankLbl()->getString(), std::to_string(index + 1));
        }
        EXPECT_EQ(row->getStakeLbl()->getString(), "1.234.567");
        EXPECT_GT(row->getMoneyIcon()->getPositionX(), row->getStakeLbl()->getPositionX());
    }
}

// The day's biggest wins of the game in play, under the title, and nothing else.
TEST_F(TaixiuPanelsTest, TheLeaderboardShowsTheDaysBiggestWins) {
    // displayView hangs the panel on the lobby itself, so no addChild follows. The game plays for
    // "test_money", which shows that the request takes its currency from the game passed in.
    ZQTaixiuLeaderboardView* panel =
        ZQTaixiuLeaderboardView::displayView(lobby, engine::Director::getInstance()->getVisibleSize(), taixiu("test_money"));
    ASSERT_NE(panel, nullptr);
    testsupport::nextFrame();
    EXPECT_EQ(panel->getParent(), lobby);
    EXPECT_EQ(panel->getTitleLbl()->getString(), "TOP THẮNG LỚN");
    ZQRankedPlayersView* table = panel->getRankedPlayersView();
    EXPECT_EQ(table->getState(), ZQLeaderboardViewStateBiggestWin);
    EXPECT_TRUE(table->getDaily());
    EXPECT_FLOAT_EQ(table->getContentSize().width, 910);
    EXPECT_FLOAT_EQ(table->getContentSize().height, 490);
    EXPECT_FLOAT_EQ(table->getPositionY(), 40);
    EXPECT_EQ(sent("get_leaderboard").size(), 1u);
    EXPECT_EQ(lastParams("get_leaderboard").value("currency_type", ""), "test_money");
    engine::RefPtr<ZQTaixiuLeaderboardView> held(panel);  // the parent held the only reference
    panel->closePressed();
    EXPECT_EQ(held->getParent(), nullptr);
}

TEST_F(TaixiuPanelsTest, TheChatPanelShowsItsOwnRoomsLinesAndSendsTyped) {
    signIn(1000);
    joinTaixiu();
    ZQGameManager* games = ZQGameManager::getInstance();
    // Taken after joining, when the game manager has the room. This reference is dropped further
    // down to show that the panel has one of its own.
    engine::RefPtr<ZQRoom> room = games->getTaixiuRoom();
    ZQPartialTaixiuChatView* panel = ZQPartialTaixiuChatView::create(engine::Director::getInstance()->getVisibleSize(), room.get());
    ASSERT_NE(panel, nullptr);
    // The last step takes the panel off the lobby and then asks for its parent, so the test needs
    // its own reference.
    panel->retain();
    lobby->addChild(panel);
    ZQMessageTaixiuView* lines = panel->getMessageView();
    EXPECT_EQ(lines->getTableView()->getContainer()->getChildrenCount(), 0u);

    push("room_receive_message", {{"room", {{"id", kTaixiuRoomId}}}, {"from_player", {{"id", 2002}, {"username", "minh"}}},
                                  {"message", "chào"}});
    EXPECT_EQ(room->getMessages().size(), 1u);
    EXPECT_EQ(testsupport::findAll<engine::TableViewCell>(lines).size(), 1u);

    // A room of another table does not reach this panel.
    engine::RefPtr<ZQRoom> other = ZQRoom::create(games->getGame("xocdia", "money"));
    // Calls the listener directly with a room of another game; the list must go on showing the
    // room it was created with.
    panel->gameManagerRoomDidReceiveMessage(other->getGame(), other.get());
    EXPECT_EQ(lines->getRoom(), room.get());

    // The panel holds its room when the game manager lets go of it.
    games->setTaixiuRoom(nullptr);
    // The test's own reference goes as well, or it would keep the room alive and the reload would
    // prove nothing about the panel.
    room = nullptr;
    lines->reloadData();
    EXPECT_EQ(testsupport::findAll<engine::TableViewCell>(lines).size(), 1u);

    tapNode(panel->getTypeBtn());
    ZQDialogView* dialog = panel->getTextDialog();
    EXPECT_EQ(dialog->getPurpose(), ZQPartialTaixiuChatView::kDialogPurpose);
    testsupport::nextFrame();
    dialog->okPressed();
    ASSERT_EQ(sent("chat_in_room").size(), 1u);
    EXPECT_EQ(lastParams("chat_in_room").value("message", "?"), "") << "an empty line goes too";
    EXPECT_EQ(lastParams("chat_in_room").value("room_id", 0), kTaixiuRoomId);
    // Sending leaves the chat open, unlike cancelling below.
    EXPECT_EQ(panel->getParent(), lobby);

    panel->typePressed(nullptr, nullptr);
    testsupport::nextFrame();
    // The dialog fetched at the first opening is used again, so the panel has to keep one dialog
    // for both openings.
    dialog->cancelPressed();
    EXPECT_EQ(panel->getParent(), nullptr) << "cancelling the dialog closes the chat";
    panel->release();
}
