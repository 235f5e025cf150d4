/*
 * Tests the leaderboard panel that several minigames share, from single rows up to paging and
 * tabs. The row tests create cells directly or call their static text and height functions, with
 * no server involved. The panel tests open the panel, play the server by answering the requests it
 * sends, and then check the rows held, the offsets asked for and the scroll position. Their usual
 * order is openPanel, answerFirstPage, then pullPastEnd and answerLast for every further page; an
 * answer has to come after the step that sends its request.
 */
#include "SicboViewFixture.h"

#include "engine/ui/TableView.h"
#include "games/common/ZQMinigameDailyLeaderboardView.h"
#include "games/common/ZQMinigameJackpotCell.h"
#include "games/common/ZQMinigameJackpotRecordView.h"
#include "games/common/ZQMinigameLeaderboardView.h"
#include "games/common/ZQMinigamePersonalCell.h"
#include "games/common/ZQMinigamePersonalRecordView.h"
#include "games/common/ZQMinigameTopCell.h"
#include "games/sicbo/ZQSicboGame.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQGameManager.h"
#include "model/ZQMinigame.h"
#include "util/ZQViewUtils.h"
#include "widgets/EmptyResultCell.h"
#include "widgets/YWRefreshControl.h"
#include "widgets/ZQBtn.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// Name and amount both follow from the index, so a test can tell which page a row came from.
// topRecords(20, 2) gives p20 with 20000 and p21 with 21000.
json topRecords(int from, int count) {
    json records = json::array();
    for (int i = from; i < from + count; ++i) records.push_back({{"username", "p" + std::to_string(i)}, {"change", 1000 * i}});
    return records;
}

// Adds the steps of the panel tests to the Sic Bo fixture: opening the panel, answering its first
// page, and pulling the list for more.
class LeaderboardTest : public SicboViewFixture {
protected:
    // Once the frame has passed, the top list's first request is out, so callers can inspect or
    // answer it straight away.
    ZQMinigameLeaderboardView* openPanel(ZQMinigame* minigame) {
        ZQMinigameLeaderboardView* panel = ZQMinigameLeaderboardView::open(minigame);
        testsupport::nextFrame();
        return panel;
    }
    ZQMinigameRecordListView* topList(ZQMinigameLeaderboardView* panel) {
        return panel->getListView(ZQMinigameLeaderboardView::TOP);
    }
    // Answers the first page and lets the refresh animation end.
    void answerFirstPage(const char* request, const json& records, int64_t total) {
        answerLast(request, {{"results", records}, {"total", total}});
        testsupport::advance(1.5);
    }
    // Scrolls the list to its end and past it, as far as the player can pull.
    void pullPastEnd(ZQMinigameRecordListView* list) {
        engine::TableView* table = list->getList()->getTableView();
        // The table's y offset counts from the bottom: 0 shows the end of the list, and a positive
        // value pulls the content up beyond it by the bottom inset. The frame that follows lets
        // the list react and ask for the next page.
        table->setContentOffset(engine::Vec2(0, table->getContentInsets().bottom));
        testsupport::nextFrame();
    }
    std::vector<int32_t> offsetsAsked(const char* request) const {
        std::vector<int32_t> offsets;
        // A request without an offset reads as -1, so it can't pass for a first page, whose offset
        // is 0.
        for (const json& sentRequest : sent(request)) offsets.push_back(sentRequest["params"].value("offset", -1));
        return offsets;
    }
};

}  // namespace

TEST_F(LeaderboardTest, TopRowsShowMedalsForTheFirstThreeAndNumbersAfter) {
    ZQMinigameTopCell* row = ZQMinigameTopCell::create(engine::Size(979, 0), sicbo());
    ASSERT_NE(row, nullptr);
    // One row is updated again and again, as a table does when it reuses cells. Going from index 2
    // to 3 shows that the medal is hidden again and the number appears. The index counts from 0,
    // so index 3 reads "4".
    for (int index : {0, 1, 2, 3, 5}) {
        SCOPED_TRACE(index);
        row->updateView(index, {{"username", "lan"}, {"change", 1234567}});
        const bool medal = index < 3;
        EXPECT_EQ(row->getMedalSprite()->isVisible(), medal);
        EXPECT_EQ(row->getRankLbl()->isVisible(), !medal);
        if (!medal) {
            EXPECT_EQ(row->getRankLbl()->getString(), std::to_string(index + 1));
        }
        EXPECT_EQ(row->getNameLbl()->getString(), "lan");
        EXPECT_EQ(row->getAmountLbl()->getString(), "1.234.567");
    }
    EXPECT_FLOAT_EQ(ZQMinigameTopCell::heightOfCell(json::object()), 60);
}

TEST_F(LeaderboardTest, JackpotRowsNameTheJackpotOfTheirGame) {
    // Names depend on the game as well as the code: "grand" has a name in sicbo but none in
    // poker_slot. An unknown code or a game without names gives an empty text instead of the raw
    // code.
    struct Case { const char* game; const char* code; const char* name; };
    for (const Case& c : {Case{"sicbo", "grand", "THẦN TÀI"}, Case{"sicbo", "mini", "Hũ nhỏ"},
                          Case{"poker_slot", "major", "Ruby"}, Case{"poker_slot", "grand", ""},
                          Case{"queen_slot", "major", ""}, Case{"sicbo", "", ""}}) {
        SCOPED_TRACE(std::string(c.game) + " " + c.code);
        EXPECT_EQ(ZQMinigameJackpotCell::jackpotName(c.game, c.code), c.name);
    }
    ZQMinigameJackpotCell* row = ZQMinigameJackpotCell::create(engine::Size(979, 0), sicbo());
    ASSERT_NE(row, nullptr);
    row->updateView({{"username", "lan"}, {"jackpot_code", "major"}, {"money", 1234567}, {"created_at", 5}});
    EXPECT_EQ(row->getJackpotLbl()->getString(), "Hũ lớn");
    EXPECT_EQ(row->getAmountLbl()->getString(), "1.234.567");
    // With the bare number 5 as created_at the time label stays empty.
    EXPECT_EQ(row->getTimeLbl()->getString(), "");
}

// A bet-line code is cut after its "betline" prefix only when something follows it; anything else
// reads as the server wrote it.
TEST_F(LeaderboardTest, PersonalRowsShowTheLinesOrTheDiceOfTheRound) {
    struct Case { const char* game; json record; const char* shown; };
    // For poker_slot the text falls back to "5" when the code is absent or isn't a string, as with
    // the number 20. For sicbo the dice of the result are joined with dashes, and an empty result
    // list or match_data of the wrong type gives an empty text. queen_slot shows nothing even when
    // a valid code is present.
    const Case cases[] = {
        {"poker_slot", json::object(), "5"},
        {"poker_slot", {{"match_data", {{"betline_code", "betline9"}}}}, "9"},
        {"poker_slot", {{"match_data", {{"betline_code", "betline20"}}}}, "20"},
        {"poker_slot", {{"match_data", {{"betline_code", "betline"}}}}, "betline"},
        {"poker_slot", {{"match_data", {{"betline_code", "bet"}}}}, "bet"},
        {"poker_slot", {{"match_data", {{"betline_code", "lines_20"}}}}, "lines_20"},
        {"poker_slot", {{"match_data", {{"betline_code", 20}}}}, "5"},
        {"sicbo", {{"match_data", {{"results", {{{"values", {3, 5, 6}}}}}}}}, "3-5-6"},
        {"sicbo", {{"match_data", {{"results", json::array()}}}}, ""},
        {"sicbo", {{"match_data", "x"}}, ""},
        {"queen_slot", {{"match_data", {{"betline_code", "betline9"}}}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + c.record.dump());
        EXPECT_EQ(ZQMinigamePersonalCell::lineOrResultText(c.game, c.record), c.shown);
    }
}

TEST_F(LeaderboardTest, PersonalRowsReadFreespinOnlyForThePokerSlotAndGrowWithTheirBets) {
    ZQMinigame* poker = ZQGameManager::getInstance()->getMinigame("poker_slot", "money");
    ZQMinigame* queen = ZQGameManager::getInstance()->getMinigame("queen_slot", "money");
    ASSERT_NE(poker, nullptr);
    ASSERT_NE(queen, nullptr);
    // Both rows get this same record, so any difference between them comes from the game alone. A
    // bet of 0 reads as "Freespin" without the currency icon for poker_slot, and as a plain "0"
    // with the icon for queen_slot. With no bet text the row keeps its base height of 58.
    const json record = {{"id", 1024}, {"bet", 0}, {"win", 2500}, {"bet_code_string", ""}};
    ZQMinigamePersonalCell* pokerRow = ZQMinigamePersonalCell::create(engine::Size(979, 0), poker);
    ZQMinigamePersonalCell* queenRow = ZQMinigamePersonalCell::create(engine::Size(979, 0), queen);
    pokerRow->updateView(record);
    queenRow->updateView(record);
    EXPECT_EQ(pokerRow->getRoundLbl()->getString(), "#1024");
    EXPECT_EQ(pokerRow->getTotalBetLbl()->getString(), "Freespin");
    EXPECT_FALSE(pokerRow->getTotalBetIcon()->isVisible());
    EXPECT_EQ(queenRow->getTotalBetLbl()->getString(), "0");
    EXPECT_TRUE(queenRow->getTotalBetIcon()->isVisible());
    EXPECT_EQ(queenRow->getWinLbl()->getString(), "2.500");
    EXPECT_FLOAT_EQ(ZQMinigamePersonalCell::heightOfCell(record), 58);
    EXPECT_FLOAT_EQ(pokerRow->getContentSize().height, 58);

    // This text is long enough to wrap, so the row has to grow by more than 30 over its base
    // height. The same row object is updated, which shows that a reused row takes on the new
    // height.
    const json wrapped = {{"bet_code_string", "Bộ ba bất kì, Tổng 10, Tổng 11, Tài, Xỉu, 1-1-1, 2-2-2"}};
    pokerRow->updateView(wrapped);
    EXPECT_GT(ZQMinigamePersonalCell::heightOfCell(wrapped), 58 + 30);
    // The static height and the height of the updated row have to agree; otherwise a table that
    // sizes rows by heightOfCell would leave gaps or overlaps.
    EXPECT_FLOAT_EQ(pokerRow->getContentSize().height, ZQMinigamePersonalCell::heightOfCell(wrapped));
    // The label's y is its bottom edge, so y plus height is its top, which stays 8 below the top
    // of the row however many lines there are.
    EXPECT_FLOAT_EQ(pokerRow->getBetsLbl()->getPositionY() + pokerRow->getBetsLbl()->getContentSize().height,
                    pokerRow->getContentSize().height - 8);
}

TEST_F(LeaderboardTest, PersonalRecordsGetTheTextOfTheirBets) {
    struct Case { const char* game; json record; const char* text; };
    // Bets are listed in key order, since a JSON object keeps its keys sorted: any_triplet comes
    // before tai although it is written after it. A bet code without a name, such as mystery, is
    // shown as it is. The slot games give a stake instead of bet names, and mntq_slot reads "100"
    // even for an empty record.
    const Case cases[] = {
        {"sicbo", {{"match_data", {{"bet_data", {{"tai", 1000}, {"any_triplet", 500}}}}}}, "Bộ ba bất kì, Tài"},
        {"sicbo", {{"match_data", {{"bet_data", {{"sum_9", 100}, {"mystery", 5}}}}}}, "mystery, Tổng 9"},
        {"sicbo", {{"match_data", {{"bet_data", json::object()}}}}, ""},
        {"sicbo", json::object(), ""},
        {"poker_slot", {{"match_data", {{"bet", 250}}}}, "250"},
        {"mntq_slot", json::object(), "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + c.record.dump());
        ZQMinigame* minigame = ZQGameManager::getInstance()->getMinigame(c.game, "money");
        ASSERT_NE(minigame, nullptr);
        EXPECT_EQ(ZQMinigamePersonalRecordView::betCodeStringOf(*minigame, c.record), c.text);
    }
}

TEST_F(LeaderboardTest, TabsAndHeadingsFollowTheGameCode) {
    // The tab and the heading above the list are separate texts: queen_slot has the same tab as
    // sicbo but the same heading as poker_slot.
    struct Case { const char* game; const char* jackpotTab; const char* jackpotHeading; const char* betHeading; };
    for (const Case& c : {Case{"sicbo", "HŨ", "HŨ", "ĐẶT"}, Case{"poker_slot", "JACKPOT", "LOẠI JACKPOT", "MỨC ĐẶT"},
                          Case{"queen_slot", "HŨ", "LOẠI JACKPOT", "MỨC ĐẶT"}}) {
        SCOPED_TRACE(c.game);
        // The panel is only created, not opened, and no tab is tapped, so the jackpot and personal
        // lists must already have their headings when create returns.
        ZQMinigameLeaderboardView* panel =
            ZQMinigameLeaderboardView::create(ZQGameManager::getInstance()->getMinigame(c.game, "money"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getTabBtn(ZQMinigameLeaderboardView::JACKPOT)->getText(), c.jackpotTab);
        EXPECT_NE(testsupport::findByText(panel->getListView(ZQMinigameLeaderboardView::JACKPOT), c.jackpotHeading),
                  nullptr);
        EXPECT_NE(testsupport::findByText(panel->getListView(ZQMinigameLeaderboardView::PERSONAL), c.betHeading),
                  nullptr);
    }
}

TEST_F(LeaderboardTest, AnEmptyFirstPageLeavesOneMessageRow) {
    ZQMinigameLeaderboardView* panel = openPanel(sicbo());
    EXPECT_EQ(lastParams("minigame_daily_leaderboard"),
              json({{"limit", 20}, {"offset", 0}, {"currency_type", "money"}, {"game_code", "sicbo"}}));
    answerFirstPage("minigame_daily_leaderboard", json::array(), 0);

    engine::TableView* table = topList(panel)->getList()->getTableView();
    // The table counts the message as a cell, so an empty result still means one cell and not
    // zero.
    ASSERT_EQ(table->getNumberOfCells(), 1);
    auto* empty = testsupport::findFirst<EmptyResultCell>(table);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getMessageLabel()->getString(), "Chưa có xếp hạng.");
    EXPECT_FLOAT_EQ(empty->getContentSize().height, 145);
    // With a total of 0 there is nothing further to load, so pulling the list must not start
    // another request.
    EXPECT_FALSE(topList(panel)->getList()->getRefreshControl()->getShouldRunInfiniteLoading());
}

TEST_F(LeaderboardTest, FurtherPagesAreAskedUntilTheTotalIsHeld) {
    // Uses the test_money model, so the currency check below also shows that further pages keep
    // the currency of the game the panel was opened for.
    ZQMinigameLeaderboardView* panel = openPanel(sicbo("test_money"));
    ZQMinigameRecordListView* list = topList(panel);
    answerFirstPage("minigame_daily_leaderboard", topRecords(0, 20), 45);
    EXPECT_EQ(list->getList()->getShownRows().size(), 20u);
    EXPECT_TRUE(list->getList()->getRefreshControl()->getShouldRunInfiniteLoading());

    // The offset asked for is the number of rows already held: 20 after the first page, then 20 +
    // 20 = 40. The last page brings 5 rows, 45 in all, which reaches the total, so the third pull
    // sends nothing and the list of offsets ends at 40.
    pullPastEnd(list);
    answerLast("minigame_daily_leaderboard", {{"results", topRecords(20, 20)}, {"total", 45}});
    pullPastEnd(list);
    answerLast("minigame_daily_leaderboard", {{"results", topRecords(40, 5)}, {"total", 45}});
    pullPastEnd(list);

    EXPECT_EQ(offsetsAsked("minigame_daily_leaderboard"), (std::vector<int32_t>{0, 20, 40}));
    EXPECT_EQ(lastParams("minigame_daily_leaderboard").value("currency_type", ""), "test_money");
    EXPECT_EQ(list->getList()->getShownRows().size(), 45u);
    EXPECT_EQ(list->getList()->getTableView()->getNumberOfCells(), 45);
    EXPECT_FALSE(list->getList()->getRefreshControl()->getShouldRunInfiniteLoading());
}

TEST_F(LeaderboardTest, AFailedFurtherPageKeepsTheRowsAndIsAskedForAgain) {
    ZQMinigameLeaderboardView* panel = openPanel(sicbo());
    ZQMinigameRecordListView* list = topList(panel);
    answerFirstPage("minigame_daily_leaderboard", topRecords(0, 20), 45);
    pullPastEnd(list);
    // A failed page must not count as received. The rows stay at 20, loading stays on, and the
    // next pull asks for offset 20 a second time instead of skipping to 40.
    answerLast("minigame_daily_leaderboard", json(), {{"message", "err:server_error"}});

    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(list->getList()->getShownRows().size(), 20u);
    EXPECT_TRUE(list->getList()->getRefreshControl()->getShouldRunInfiniteLoading());
    pullPastEnd(list);
    EXPECT_EQ(offsetsAsked("minigame_daily_leaderboard"), (std::vector<int32_t>{0, 20, 20}));
}

TEST_F(LeaderboardTest, AFurtherPageLeavesTheRowsOnScreenWhereTheyWere) {
    ZQMinigameLeaderboardView* panel = openPanel(sicbo());
    ZQMinigameRecordListView* list = topList(panel);
    answerFirstPage("minigame_daily_leaderboard", topRecords(0, 20), 45);
    pullPastEnd(list);
    engine::TableView* table = list->getList()->getTableView();
    // Index 19 is the last row of the first page, the one next to where the new rows are added.
    // Its screen position, the offset and the content height are all taken before the answer,
    // because the answer changes the table.
    engine::TableViewCell* last = table->cellAtIndex(19);
    ASSERT_NE(last, nullptr);
    const float before = last->convertToWorldSpace(engine::Vec2::ZERO).y;
    const float offsetBefore = table->getContentOffset().y;
    const float heightBefore = table->getContentSize().height;

    answerLast("minigame_daily_leaderboard", {{"results", topRecords(20, 20)}, {"total", 45}});

    // Rows added at the bottom push the older ones up in the content, as the offset counts from
    // the bottom. To hold them still on screen the offset has to drop by exactly the growth: if
    // the content gets 1200 taller, the offset falls by 1200.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, offsetBefore - (table->getContentSize().height - heightBefore));
    ASSERT_NE(table->cellAtIndex(19), nullptr);
    // The cell is fetched again instead of using the earlier pointer, since loading the page may
    // have replaced the cell object.
    EXPECT_FLOAT_EQ(table->cellAtIndex(19)->convertToWorldSpace(engine::Vec2::ZERO).y, before);
}

TEST_F(LeaderboardTest, AnAnswerOvertakenByANewerRequestIsDropped) {
    ZQMinigameLeaderboardView* panel = openPanel(sicbo());
    ZQMinigameRecordListView* list = topList(panel);
    answerFirstPage("minigame_daily_leaderboard", topRecords(0, 20), 45);
    pullPastEnd(list);
    // The id is saved before the refresh, because afterwards lastRequestId would return the
    // refresh's own request and the older one could no longer be answered.
    const std::string furtherPage = lastRequestId("minigame_daily_leaderboard");
    list->getList()->getRefreshControl()->beginRefreshing();

    // The late page would have brought the list to 40 rows. It stays at 20, and the newer request
    // then replaces them all with its own 3, starting at p100.
    answer(furtherPage, {{"results", topRecords(20, 20)}, {"total", 45}});
    EXPECT_EQ(list->getList()->getShownRows().size(), 20u);
    answerFirstPage("minigame_daily_leaderboard", topRecords(100, 3), 3);
    ASSERT_EQ(list->getList()->getShownRows().size(), 3u);
    EXPECT_EQ(list->getList()->getShownRows().front().value("username", ""), "p100");
}

TEST_F(LeaderboardTest, TabsKeepTheirRowsAndRefreshEachTimeTheyAreShown) {
    ZQMinigameLeaderboardView* panel = openPanel(sicbo());
    answerFirstPage("minigame_daily_leaderboard", topRecords(0, 4), 4);
    // The count so far is the baseline for the checks below, which look only at how many requests
    // each tap adds.
    const size_t firstPages = sent("minigame_daily_leaderboard").size();

    // Tapping the tab that is already selected must not load the list again.
    tapNode(panel->getTabBtn(ZQMinigameLeaderboardView::TOP));
    EXPECT_EQ(sent("minigame_daily_leaderboard").size(), firstPages);
    EXPECT_EQ(panel->getSelectedTab(), ZQMinigameLeaderboardView::TOP);

    tapNode(panel->getTabBtn(ZQMinigameLeaderboardView::JACKPOT));
    testsupport::nextFrame();
    EXPECT_EQ(panel->getSelectedTab(), ZQMinigameLeaderboardView::JACKPOT);
    // The list leaves the node tree when another tab is shown, but it is used again below, so it
    // has to stay alive without a parent.
    EXPECT_EQ(topList(panel)->getParent(), nullptr);
    EXPECT_EQ(sent("minigame_jackpot_record").size(), 1u);

    tapNode(panel->getTabBtn(ZQMinigameLeaderboardView::TOP));
    testsupport::nextFrame();
    // Checked before the new request is answered: the 4 old rows are still there while the refresh
    // is under way.
    EXPECT_EQ(topList(panel)->getList()->getTableView()->getNumberOfCells(), 4);
    EXPECT_EQ(sent("minigame_daily_leaderboard").size(), firstPages + 1);
    EXPECT_EQ(panel->getListView(ZQMinigameLeaderboardView::JACKPOT)->getParent(), nullptr);

    // The list that came back still follows its refresh control: its new first page is shown.
    answerFirstPage("minigame_daily_leaderboard", topRecords(10, 2), 2);
    // The 2 new rows replace the 4 old ones and are not added to them.
    EXPECT_EQ(topList(panel)->getList()->getTableView()->getNumberOfCells(), 2);
    EXPECT_FALSE(topList(panel)->getList()->getRefreshControl()->getIsRefreshing());
}
