/*
 * Drives the leaderboard and top-player screens through scripted server answers and checks what
 * ends up on screen. A test opens a view, reads the requests it sent, answers the last one, lets
 * time pass, then inspects cells, labels and pictures. The leaderboard rows carry no rank, so the
 * ranks checked are worked out on the client, and they have to carry over from one page to the
 * next. The order is fixed: a first page is answered only after its request went out, and rows are
 * read only once the refresh has had time to end.
 */
#include "SocialFixture.h"

#include "social/ZQLeaderboardView.h"
#include "social/ZQProfileView.h"
#include "social/ZQRankedPlayerCell.h"
#include "social/ZQRankedPlayersView.h"
#include "social/ZQTopPlayerCell.h"
#include "social/ZQTopPlayerListview.h"
#include "social/ZQTopPlayerView.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQGame.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQUtils.h"
#include "widgets/EmptyResultCell.h"
#include "widgets/YWRefreshControl.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQRefreshableList.h"

#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using nlohmann::json;

// Ids count up from firstId in the order of the values and the usernames follow from them:
// rowsOf(10, {500}) is one row with id 10, username "p10" and value 500. An empty list of values
// gives an empty array.
json rowsOf(int firstId, const std::vector<int64_t>& values) {
    json rows = json::array();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int id = firstId + static_cast<int>(i);
        rows.push_back({{"id", id}, {"username", "p" + std::to_string(id)}, {"value", values[i]}});
    }
    return rows;
}

// Returns the cells the table is using at the moment, limited to one cell class and put in row
// order. The sort lets a test treat cells[0] as the top row whatever order the table keeps its
// cells in.
template <typename Cell>
std::vector<Cell*> cellsOf(ZQRefreshableList* list) {
    std::vector<Cell*> cells;
    for (engine::TableViewCell* cell : list->getTableView()->getCellsInUse()) {
        // A cell of another class is dropped, so asking for ranked cells while the placeholder
        // shows gives an empty vector instead of a wrongly typed pointer.
        if (auto* row = dynamic_cast<Cell*>(cell)) cells.push_back(row);
    }
    std::sort(cells.begin(), cells.end(), [](Cell* a, Cell* b) { return a->getIdx() < b->getIdx(); });
    return cells;
}

class LeaderboardTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        signIn(1, "lan");
        // Both currency icons are provided because one test answers in test_money, while the
        // requests ask for money.
        providePictures({"icon/rank1.png", "icon/rank2.png", "icon/rank3.png", "icon/money_icon.png",
                         "icon/test_money_icon.png", "icon/purple_btn.png", "icon/selected_purple_btn.png"});
        tienlen = game("tienlen");
        tienlen->setName(engine::Value("Tiến Lên"));
    }
    // One frame is run before returning, as the tests read the first request straight after this
    // call.
    ZQLeaderboardView* show() {
        ZQLeaderboardView* view = ZQLeaderboardView::displayView(scene, engine::Size(1136, 640), tienlen);
        testsupport::nextFrame();
        return view;
    }
    // "time_type kind offset" of every leaderboard request sent.
    std::vector<std::string> requests() const {
        std::vector<std::string> texts;
        // Each call checks the fixed parameters of every request sent so far, so a wrong game,
        // currency or limit fails in whichever test asks. A missing offset reads as -1, which
        // keeps it apart from the real first offset 0.
        for (const json& params : sent("get_leaderboard")) {
            EXPECT_EQ(params.value("game_code", ""), "tienlen");
            EXPECT_EQ(params.value("currency_type", ""), "money");
            EXPECT_EQ(params.value("limit", 0), 20);
            texts.push_back(params.value("time_type", "") + " " + params.value("leaderboard_type", "") + " " +
                            std::to_string(params.value("offset", -1)));
        }
        return texts;
    }
    // Answers the newest leaderboard request, then advances past the end of the refresh so that
    // the rows can be read. The currency is that of the answer and may differ from the one
    // requested.
    void answerPage(const json& rows, int total, const std::string& currency = "money") {
        answerLast("get_leaderboard", {{"currency_type", currency}, {"results", rows}, {"total", total}});
        testsupport::advance(1.3);
    }
    ZQGame* tienlen = nullptr;
};

// The presses form a chain: each starts from the tab the one before it left selected. Biggest win
// by week, for example, is pressed while total gain by week is selected, so only the kind changes.
TEST_F(LeaderboardTest, OpensOnTheDailyTotalGainAndTabsReloadOnlyOnAChange) {
    ZQLeaderboardView* view = show();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(requests(), (std::vector<std::string>{"day total_gain 0"}));
    answerPage(rowsOf(10, {500}), 1);

    struct Press {
        const char* name;
        bool (ZQLeaderboardView::*press)();
        ZQBtn* (ZQLeaderboardView::*tab)() const;
        const char* request;  // null: nothing is sent
    };
    const Press presses[] = {
        {"the selected tab again", &ZQLeaderboardView::totalGainDailyPressed, &ZQLeaderboardView::getTotalGainDailyBtn,
         nullptr},
        {"same kind, by week", &ZQLeaderboardView::totalGainWeeklyPressed, &ZQLeaderboardView::getTotalGainWeeklyBtn,
         "week total_gain 0"},
        {"biggest win by week", &ZQLeaderboardView::biggestWinWeeklyPressed,
         &ZQLeaderboardView::getBiggestWinWeeklyBtn, "week biggest_win 0"},
        {"biggest win by day", &ZQLeaderboardView::biggestWinDailyPressed, &ZQLeaderboardView::getBiggestWinDailyBtn,
         "day biggest_win 0"},
        {"biggest win by day again", &ZQLeaderboardView::biggestWinDailyPressed,
         &ZQLeaderboardView::getBiggestWinDailyBtn, nullptr},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        // Counting before the tap shows that a changed tab sends exactly one request and an
        // unchanged one sends none.
        const std::size_t before = requests().size();
        tapNode((view->*(p.tab))());
        // The reloads in this loop get no answer, so a change of tab has to send its request even
        // while an earlier one is still open.
        testsupport::advance(1.3);
        if (p.request) {
            ASSERT_EQ(requests().size(), before + 1);
            EXPECT_EQ(requests().back(), p.request);
        } else {
            EXPECT_EQ(requests().size(), before);
        }
        // All four tabs are checked after each press, which also catches a previously selected tab
        // that keeps its selected picture.
        for (ZQBtn* tab : {view->getTotalGainDailyBtn(), view->getTotalGainWeeklyBtn(), view->getBiggestWinDailyBtn(),
                           view->getBiggestWinWeeklyBtn()}) {
            EXPECT_EQ(pictureOf(tab->getBackground()),
                      tab == (view->*(p.tab))() ? "icon/selected_purple_btn.png" : "icon/purple_btn.png");
        }
    }
}

TEST_F(LeaderboardTest, TabsSitAroundTheMiddleAndTheTableFillsTheRest) {
    ZQLeaderboardView* view = show();
    ZQRankedPlayersView* table = view->getTable();
    EXPECT_FLOAT_EQ(table->getContentSize().width, 910);
    // The expected height comes to 344.
    EXPECT_FLOAT_EQ(table->getContentSize().height, 614 - 270);
    EXPECT_FLOAT_EQ(table->getPositionY(), 60);
    std::vector<float> lefts;
    for (ZQBtn* tab : {view->getTotalGainDailyBtn(), view->getTotalGainWeeklyBtn(), view->getBiggestWinDailyBtn(),
                       view->getBiggestWinWeeklyBtn()}) {
        lefts.push_back(tab->getPositionX());
    }
    // Left to right the tabs are total gain by day, total gain by week, biggest win by day and
    // biggest win by week.
    EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end()));
    // The float literal keeps the half: 979.f / 2 + 10 is 499.5, where whole-number division would
    // give 499.
    EXPECT_FLOAT_EQ(view->getBiggestWinDailyBtn()->getPositionX(), 979.f / 2 + 10);
}

TEST_F(LeaderboardTest, RowsShowMedalsRanksAmountsAndTheRowsCurrency) {
    show();
    // The values rank as 1, 2, 3, 3, 4: medals for the first four rows, a number for the fifth.
    json rows = rowsOf(10, {1234567, 900, 800, 800, 700});
    // The request asked for money but the answer says test_money, so the icon checked below proves
    // that a row follows the answer.
    answerPage(rows, 5, "test_money");
    ZQLeaderboardView* view = testsupport::findFirst<ZQLeaderboardView>(scene);
    std::vector<ZQRankedPlayerCell*> cells = cellsOf<ZQRankedPlayerCell>(view->getTable()->getList());
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_TRUE(cells[0]->getRankSprite()->isVisible());
    EXPECT_FALSE(cells[0]->getRankLbl()->isVisible());
    EXPECT_EQ(pictureOf(cells[0]->getRankSprite()), "icon/rank1.png");
    EXPECT_EQ(pictureOf(cells[2]->getRankSprite()), "icon/rank3.png");
    // Tied values share a rank: the fourth row is third again.
    EXPECT_EQ(pictureOf(cells[3]->getRankSprite()), "icon/rank3.png");
    // A cell shows either the medal or the rank label. From rank 4 on the medal is hidden and the
    // label takes over.
    EXPECT_FALSE(cells[4]->getRankSprite()->isVisible());
    // The tie uses up one rank, not two, so the fifth row reads "4." and not "5.".
    EXPECT_EQ(cells[4]->getRankLbl()->getString(), "4.");
    EXPECT_EQ(cells[0]->getAmountLbl()->getString(), "1.234.567");
    EXPECT_EQ(cells[0]->getNameLbl()->getString(), "p10");
    EXPECT_EQ(pictureOf(cells[0]->getCurrencyIcon()), "icon/test_money_icon.png");
    EXPECT_FLOAT_EQ(cells[0]->getContentSize().height, 77);
}

TEST_F(LeaderboardTest, FurtherPagesContinueTheRanksUntilTheTotalIsShown) {
    ZQLeaderboardView* view = show();
    ZQRefreshableList* list = view->getTable()->getList();
    // Twenty equal values all share rank 1, and 20 of 45 rows leaves more to load.
    answerPage(rowsOf(100, std::vector<int64_t>(20, 5000)), 45);
    EXPECT_TRUE(list->getRefreshControl()->getShouldRunInfiniteLoading());
    // Reaching the bottom is reported directly, without scrolling, and makes the list ask for the
    // rows from offset 20 on.
    list->didReachBottom(list->getRefreshControl());
    // The first row of the page has the value of the last row held: it keeps that rank.
    std::vector<int64_t> second(20, 4000);
    second[0] = 5000;
    answerLast("get_leaderboard", {{"currency_type", "money"}, {"results", rowsOf(120, second)}, {"total", 45}});
    // No time is advanced between the further pages: their rows have to be held at once, since the
    // next offset, 40, counts them.
    list->didReachBottom(list->getRefreshControl());
    answerLast("get_leaderboard", {{"currency_type", "money"}, {"results", rowsOf(140, {3000, 3000, 2000, 1000, 1})},
                                   {"total", 45}});
    EXPECT_EQ(requests(), (std::vector<std::string>{"day total_gain 0", "day total_gain 20", "day total_gain 40"}));
    const std::vector<json>& shown = list->getShownRows();
    // 20 + 20 + 5 rows reach the total of 45. Ranks run on across the pages: 5000 is 1, 4000 is 2,
    // 3000 is 3 twice, then 2000, 1000 and 1 are 4, 5 and 6.
    ASSERT_EQ(shown.size(), 45u);
    EXPECT_EQ(shown[19].value("rank", 0), 1);
    EXPECT_EQ(shown[20].value("rank", 0), 1);
    EXPECT_EQ(shown[21].value("rank", 0), 2);
    EXPECT_EQ(shown[40].value("rank", 0), 3);
    EXPECT_EQ(shown[44].value("rank", 0), 6);
    EXPECT_FALSE(list->getRefreshControl()->getShouldRunInfiniteLoading());
}

TEST_F(LeaderboardTest, AnEmptyLeaderboardShowsOneTransparentRowAndATapOnARowOpensTheProfile) {
    ZQLeaderboardView* view = show();
    ZQRefreshableList* list = view->getTable()->getList();
    answerPage(json::array(), 0);
    std::vector<EmptyResultCell*> empty = cellsOf<EmptyResultCell>(list);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_FLOAT_EQ(empty[0]->getContentSize().height, 77);
    EXPECT_NE(testsupport::findByText(empty[0], "Chưa có kết quả."), nullptr);
    // The placeholder row has no player behind it, so a tap on it must open no profile.
    list->tableCellTouched(list->getTableView(), empty[0]);
    EXPECT_EQ(testsupport::findFirst<ZQProfileView>(scene), nullptr);

    view->getTable()->setState(ZQLeaderboardViewStateTotalGain, false);
    answerPage(rowsOf(7, {10}), 1);
    std::vector<ZQRankedPlayerCell*> cells = cellsOf<ZQRankedPlayerCell>(list);
    ASSERT_EQ(cells.size(), 1u);
    list->tableCellTouched(list->getTableView(), cells[0]);
    ZQProfileView* profile = testsupport::findFirst<ZQProfileView>(scene);
    ASSERT_NE(profile, nullptr);
    // Pointers are compared: the profile has to show the very player object the manager holds for
    // id 7, not a copy built from the row.
    EXPECT_EQ(profile->getPlayer(), ZQPlayerManager::getInstance()->getPlayer(7));
    EXPECT_EQ(profile->getContentSize(), engine::Size(1136, 640));
}

TEST_F(LeaderboardTest, TheTableAloneSendsNothingForItsOwnStateAndAtOnceForANewOne) {
    ZQRankedPlayersView* table = ZQRankedPlayersView::create(engine::Size(900, 400), tienlen);
    // Must come before the table enters the scene. Otherwise entering would send a first request
    // and the check for no requests would fail.
    table->getList()->setRefreshesOnEnter(false);
    scene->addChild(table);
    testsupport::nextFrame();
    table->setState(ZQLeaderboardViewStateTotalGain, false);
    EXPECT_TRUE(requests().empty());
    // No frame is run between this call and the check, so the request has to leave from within
    // setState itself.
    table->setState(ZQLeaderboardViewStateBiggestWin, true);
    EXPECT_EQ(requests(), (std::vector<std::string>{"day biggest_win 0"}));
}

// Adds nothing to the leaderboard fixture; it reuses its sign-in and pictures under a test suite
// name of its own.
class TopPlayersTest : public LeaderboardTest {};

TEST_F(TopPlayersTest, TwentyRowsAsTheServerWritesThemWithMedalsForTheFirstThree) {
    ZQTopPlayerView* view = ZQTopPlayerView::create(engine::Size(1136, 640));
    ASSERT_NE(view, nullptr);
    view->display();
    testsupport::nextFrame();
    ASSERT_EQ(sent("get_top_player_history").size(), 1u);
    EXPECT_EQ(sent("get_top_player_history").back().value("limit", 0), 20);
    EXPECT_EQ(sent("get_top_player_history").back().value("offset", -1), 0);
    json rows = json::array();
    for (int i = 0; i < 4; ++i) {
        // The balance is a string the server has already formatted and is shown unchanged, so even
        // "abc" comes through. Rows 1 to 3 have equal balances yet count on as second, third and
        // fourth: position decides here, not value.
        rows.push_back({{"username", "dai_gia_" + std::to_string(i)}, {"money", i == 0 ? "1.250.000.000" : "abc"},
                        {"created_at", "2020-01-0" + std::to_string(i + 1)}});
    }
    // A row with a numeric name, a null balance and no date still has to take its place in the
    // list, with an empty name.
    rows.push_back({{"username", 5}, {"money", nullptr}});
    answerLast("get_top_player_history", {{"results", rows}, {"total", 900}});
    testsupport::advance(1.3);
    ZQRefreshableList* list = view->getList()->getList();
    std::vector<ZQTopPlayerCell*> cells = cellsOf<ZQTopPlayerCell>(list);
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(pictureOf(cells[2]->getRankSprite()), "icon/rank3.png");
    EXPECT_FALSE(cells[3]->getRankSprite()->isVisible());
    // The rank label has no dot here, unlike the "4." of the leaderboard rows.
    EXPECT_EQ(cells[3]->getRankLbl()->getString(), "4");
    EXPECT_EQ(cells[0]->getBalanceLbl()->getString(), "1.250.000.000");
    EXPECT_EQ(cells[1]->getBalanceLbl()->getString(), "abc");
    EXPECT_EQ(cells[0]->getDateLbl()->getString(), "2020-01-01");
    EXPECT_EQ(cells[4]->getNameLbl()->getString(), "");
    EXPECT_FLOAT_EQ(cells[0]->getContentSize().height, 60);
    EXPECT_FLOAT_EQ(cells[0]->getBalanceLbl()->getPositionY(), 8);
    // No further pages, whatever the total says.
    EXPECT_FALSE(list->getRefreshControl()->getShouldRunInfiniteLoading());
}

// The list is used without its surrounding view, so it has to send its request by itself once it
// is in the scene.
TEST_F(TopPlayersTest, AnEmptyListShowsItsPlaceholderRow) {
    ZQTopPlayerListview* list = ZQTopPlayerListview::create();
    scene->addChild(list);
    testsupport::nextFrame();
    answerLast("get_top_player_history", {{"results", json::array()}, {"total", 0}});
    testsupport::advance(1.3);
    std::vector<EmptyResultCell*> empty = cellsOf<EmptyResultCell>(list->getList());
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_FLOAT_EQ(empty[0]->getContentSize().height, 145);
    EXPECT_NE(testsupport::findByText(empty[0], "Chưa có xếp hạng."), nullptr);
}

}  // namespace
