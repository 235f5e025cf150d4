/*
 * Plays the server to the jackpot badge, its countdown strip, the Ba Cây panel with its paged
 * winners list, and a single winner row. Events are sent with push, while answer replies to the
 * latest request of a given name, so that request must have been made first by the manager, the
 * panel or the list. After the traffic the tests read labels, parents and sent parameters. Amounts
 * count up over time, which is why settle comes before reading them.
 */
#include "games/TableSceneFixture.h"

#include "games/bacay/ZQBaCayGame.h"
#include "games/bacay/ZQBaCayJackpotCell.h"
#include "games/bacay/ZQBaCayJackpotListView.h"
#include "games/bacay/ZQBaCayJackpotView.h"
#include "games/bacay/ZQJackpotHelpView.h"
#include "games/bacay/ZQJackpotTimerView.h"
#include "games/bacay/ZQJackpotView.h"
#include "kit/YWLabel.h"
#include "net/ZQServerConfig.h"
#include "util/ZQUtils.h"
#include "widgets/EmptyResultCell.h"
#include "widgets/YWRefreshControl.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQMoneyLabel.h"

#include "engine/ui/TableView.h"
#include "engine/ui/WebView.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

#include <ctime>

namespace {

// A UTC date text of the server, that many seconds from now.
std::string utcInSeconds(int64_t seconds) {
    // The text is cut to whole seconds, so a countdown read just after may already be one second
    // lower than the number passed in.
    const std::time_t at = std::time(nullptr) + static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&at, &utc);
    // The format gives 20 characters, as in 2016-06-01T12:00:00Z, and the closing zero, so 32
    // bytes are enough.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// By default an available money pool with no closing time. Keys in extra replace those of the same
// name and add new ones, so {"available", false} turns the default around and "available_at" is
// added.
json jackpot(const std::string& code, int64_t value, const json& extra = json::object()) {
    json data = {{"code", code}, {"currency_type", "money"}, {"value", value}, {"available", true},
                 {"available_until", ""}};
    data.update(extra);
    return data;
}

// Names run from p<from> to p<from + count - 1>: winners(20, 20) gives p20 to p39, so successive
// pages hold different players. A count of 0 gives an empty array.
json winners(int from, int count) {
    json rows = json::array();
    for (int i = from; i < from + count; ++i) {
        rows.push_back({{"created_at", "2016-06-01T12:00:00Z"},
                        {"username", "p" + std::to_string(i)},
                        {"requirement", 1000},
                        {"cards", "s a,h 10,d k"},
                        {"money", 1234567}});
    }
    return rows;
}

class JackpotViewTest : public TableSceneFixture {
protected:
    ZQJackpotView* badge(const std::string& code = "bacay") {
        ZQJackpotView* view = ZQJackpotView::create(code, "money");
        // The badge joins the lobby only if it was created; otherwise the caller gets the null
        // back.
        if (view) lobby->addChild(view);
        return view;
    }

    std::string countdown(ZQJackpotView* view) const { return view->getTimer()->getCountdownLbl()->getString(); }

    // The panel that a tap on a Ba Cây badge shows, with its first page asked for.
    ZQBaCayJackpotView* openPanel() {
        ZQJackpotView* view = badge();
        testsupport::tapNode(view);
        step();
        return testsupport::findFirst<ZQBaCayJackpotView>(engine::Director::getInstance()->getRunningScene());
    }

    // The total is the size of the whole list, not of this page: 20 rows with a total of 45 tell
    // the list that more can be asked for.
    void answerPage(const json& rows, int total) {
        answer(lastRequestId("bacay_jackpot_record"), {{"results", rows}, {"total", total}}, nullptr);
    }
};

}  // namespace

TEST_F(JackpotViewTest, TheBadgeCountsUpToItsPoolAndIgnoresOthers) {
    ZQJackpotView* empty = badge();
    settle(1.2);
    EXPECT_EQ(empty->getAmountLbl()->getString(), "") << "no amount before a record";

    // Sends the request that the next line answers; lastRequestId needs it to exist.
    manager->getJackpotData();
    answer(lastRequestId("get_jackpot_data"),
           {{"results", {jackpot("bacay", 100), jackpot("baicao", 999), jackpot("bacay", 2500000)}}}, nullptr);
    // Created after the answer, so it can only have its amount from records already held, while
    // the first badge had to be told of them. Of the two bacay records, 100 and 2500000, the later
    // one counts.
    ZQJackpotView* later = badge();
    settle(1.2);
    EXPECT_EQ(later->getAmountLbl()->getMoney(), 2500000) << "the last record of its pool";
    EXPECT_EQ(empty->getAmountLbl()->getMoney(), 2500000) << "the records reach the badge on screen";

    // Each of these two events misses on one key: the first has the right code but another
    // currency, the second the right currency but another code. Both must match for the amount to
    // change.
    push("jackpot_change", jackpot("bacay", 7000000000LL, {{"currency_type", "test_money"}}));
    push("jackpot_change", jackpot("xidach", 5));
    settle(1.2);
    EXPECT_EQ(later->getAmountLbl()->getMoney(), 2500000);
    // 7,000,000,000 is above 4,294,967,295, the largest unsigned 32-bit value, so a narrower type
    // anywhere on the way would change the number.
    push("jackpot_change", jackpot("bacay", 7000000000LL));
    settle(1.2);
    EXPECT_EQ(later->getAmountLbl()->getMoney(), 7000000000LL) << "a pool beyond 32 bits";
}

TEST_F(JackpotViewTest, TheStripCountsDownShowsTheOpeningTimeAndStopsAtZero) {
    ZQJackpotView* view = badge();
    ZQJackpotTimerView* timer = view->getTimer();
    EXPECT_FALSE(timer->isVisible());

    // 3605 seconds are one hour and five seconds, hence 01:00:05. If the clock moves on between
    // making the text and reading the strip, 3604 and 01:00:04 are right as well.
    push("jackpot_change", jackpot("bacay", 100, {{"available_until", utcInSeconds(3605)}}));
    EXPECT_TRUE(timer->isVisible());
    const int64_t remaining = timer->getRemainingSeconds();
    EXPECT_TRUE(remaining == 3605 || remaining == 3604) << remaining;
    EXPECT_EQ(countdown(view), remaining == 3605 ? "01:00:05" : "01:00:04");
    // The amount sits at 18 while the strip is shown and goes back to 12 once the strip is hidden,
    // as checked at the end.
    EXPECT_FLOAT_EQ(view->getAmountLbl()->getPositionY(), 18);
    settle(1.0);
    EXPECT_EQ(timer->getRemainingSeconds(), remaining - 1);

    // 100 hours and 30 seconds: hours run past 99 and are not folded into days. Only the first
    // four characters are compared because the seconds may already have moved.
    push("jackpot_change", jackpot("bacay", 100, {{"available_until", utcInSeconds(100 * 3600 + 30)}}));
    EXPECT_EQ(countdown(view).substr(0, 4), "100:");

    // An unavailable pool swaps the countdown for the opening label and stops the ticking. The
    // opening time is printed as the server sent it.
    push("jackpot_change", jackpot("bacay", 100, {{"available", false}, {"available_at", "2016-06-01T12:00:00Z"}}));
    EXPECT_TRUE(timer->getOpeningLbl()->isVisible());
    EXPECT_FALSE(timer->getCountdownLbl()->isVisible());
    EXPECT_EQ(timer->getOpeningLbl()->getString(), "Mở lúc: 2016-06-01T12:00:00Z");
    EXPECT_FALSE(timer->getIsTicking());

    push("jackpot_change", jackpot("bacay", 100, {{"available_until", utcInSeconds(2)}}));
    // Makes sure the countdown really started; otherwise the later check that it has stopped would
    // prove nothing.
    ASSERT_TRUE(timer->getIsTicking());
    // Five seconds for a two-second countdown, so there is time to run past zero if nothing held
    // it there.
    settle(5.0);
    EXPECT_EQ(countdown(view), "00:00:00") << "never below zero";
    EXPECT_FALSE(timer->getIsTicking());
    push("jackpot_change", jackpot("bacay", 100, {{"available_until", "2001-01-01T00:00:00Z"}}));
    EXPECT_EQ(countdown(view), "00:00:00");
    EXPECT_FALSE(timer->getIsTicking()) << "a closing time already past";

    // An empty closing time on an available pool means no countdown, so the strip disappears
    // altogether.
    push("jackpot_change", jackpot("bacay", 100, {{"available_until", ""}}));
    EXPECT_FALSE(timer->isVisible());
    EXPECT_FLOAT_EQ(view->getAmountLbl()->getPositionY(), 12);
}

TEST_F(JackpotViewTest, ATapOpensThePanelOfBaCayPoolsOnly) {
    // The pool of another game comes first, while no panel is open yet, so finding none shows that
    // this tap opened nothing.
    testsupport::tapNode(badge("xidach"));
    step();
    EXPECT_EQ(testsupport::findFirst<ZQBaCayJackpotView>(engine::Director::getInstance()->getRunningScene()), nullptr);

    ZQBaCayJackpotView* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(testsupport::findByText(panel, "HŨ BA CÂY"), nullptr);
    EXPECT_EQ(panel->getGame(), manager->getGame("bacay", "money"));
    // Opening the panel is enough to ask for the first page: 20 rows from offset 0.
    EXPECT_EQ(lastParams("bacay_jackpot_record"), json({{"limit", 20}, {"offset", 0}}));
}

TEST_F(JackpotViewTest, TabsKeepTheRulesPageAndAskForTheWinnersAgain) {
    ZQBaCayJackpotView* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    for (const ZQBtn* tab : {panel->getWinnersBtn(), panel->getRulesBtn()}) {
        const engine::Node* caption = tab->getLabel();
        // The scaled caption must fit the tab's width less 16; the 0.01 only absorbs float
        // rounding.
        EXPECT_LE(caption->getContentSize().width * caption->getScaleX(), tab->getContentSize().width - 16 + 0.01f)
            << tab->getText();
    }
    EXPECT_EQ(panel->getSelectedTab(), ZQBaCayJackpotViewTabWinners);
    engine::WebView* page = panel->getRulesPage()->getWebView();
    EXPECT_EQ(page->getURL(), ZQServerConfig::getHttpBaseUrl() + "/jackpot/bacay/help");
    // A tab's content is shown and hidden by adding it to its parent and taking it out, not by a
    // visibility flag, so the tests look at getParent.
    EXPECT_EQ(page->getParent(), nullptr) << "hidden with the rules tab";
    answerPage(winners(0, 3), 3);
    settle(1.2);
    // Taken after the first page is answered, as a baseline: the later checks count requests
    // relative to it.
    const int asked = sentCount("bacay_jackpot_record");

    // Calls the handler directly with null arguments, so it has to cope without a sender.
    panel->leaderboardPressed(nullptr, nullptr);
    EXPECT_EQ(sentCount("bacay_jackpot_record"), asked) << "the chosen tab again does nothing";
    testsupport::tapNode(panel->getRulesBtn());
    EXPECT_EQ(panel->getSelectedTab(), ZQBaCayJackpotViewTabRules);
    EXPECT_EQ(page->getParent(), panel->getRulesPage());
    EXPECT_EQ(panel->getWinnersList()->getParent(), nullptr);
    testsupport::tapNode(panel->getWinnersBtn());
    step();
    EXPECT_EQ(panel->getSelectedTab(), ZQBaCayJackpotViewTabWinners);
    EXPECT_EQ(sentCount("bacay_jackpot_record"), asked + 1) << "the first page again";
    EXPECT_EQ(page->getParent(), nullptr);
    EXPECT_EQ(page->getURL(), ZQServerConfig::getHttpBaseUrl() + "/jackpot/bacay/help") << "loaded once";
}

// Pages through 45 winners at offsets 0, 20 and 40, with one failure in between, then fails a
// refresh. The offset follows the rows received so far.
TEST_F(JackpotViewTest, WinnersPageOnAndAFailedPageKeepsTheRows) {
    ZQBaCayJackpotView* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ZQRefreshableList* list = panel->getWinnersList()->getList();
    answerPage(json::array(), 0);
    settle(1.2);
    EXPECT_NE(testsupport::findByText(list, "Chưa ai trúng jackpot."), nullptr);
    // With a total of 0 there is nothing further to load, so reaching the bottom must not ask
    // again.
    EXPECT_FALSE(list->getRefreshControl()->getShouldRunInfiniteLoading());

    list->refresh();
    answerPage(winners(0, 20), 45);
    settle(1.2);
    EXPECT_TRUE(list->getRefreshControl()->getShouldRunInfiniteLoading());
    // Called directly in place of scrolling to the end. With 20 rows held, the next request starts
    // at offset 20.
    list->didReachBottom(list->getRefreshControl());
    EXPECT_EQ(lastParams("bacay_jackpot_record"), json({{"limit", 20}, {"offset", 20}}));
    answer(lastRequestId("bacay_jackpot_record"), nullptr, {{"message", "err:server"}});
    EXPECT_TRUE(list->getRefreshControl()->getShouldRunInfiniteLoading()) << "a further pull asks again";
    list->didReachBottom(list->getRefreshControl());
    // The same offset as before the error: a failed page adds no rows and must not move the
    // position, or 20 winners would be skipped.
    EXPECT_EQ(lastParams("bacay_jackpot_record"), json({{"limit", 20}, {"offset", 20}}));
    answerPage(winners(20, 20), 45);
    list->didReachBottom(list->getRefreshControl());
    EXPECT_EQ(lastParams("bacay_jackpot_record"), json({{"limit", 20}, {"offset", 40}}));
    answerPage(winners(40, 5), 45);
    // 20 + 20 + 5 rows reach the total of 45, which is also what switches further loading off.
    EXPECT_EQ(list->getShownRows().size(), 45u);
    EXPECT_FALSE(list->getRefreshControl()->getShouldRunInfiniteLoading());

    list->refresh();
    answer(lastRequestId("bacay_jackpot_record"), nullptr, {{"message", "err:server"}});
    settle(1.2);
    EXPECT_EQ(list->getShownRows().size(), 45u) << "a failed refresh keeps all rows";
    // rfind with position 0 matches only at the start of a line, so this looks for a journal entry
    // beginning with displayError: the failure is reported although the rows stay.
    EXPECT_NE(std::find_if(journal.begin(), journal.end(),
                           [](const std::string& line) { return line.rfind("displayError", 0) == 0; }),
              journal.end());
}

TEST_F(JackpotViewTest, ARowShowsTimePlayerStakeCardsAndWin) {
    ZQBaCayJackpotCell* cell = ZQBaCayJackpotCell::create(engine::Size(900, 60));
    ASSERT_NE(cell, nullptr);
    cell->updateView(winners(0, 1)[0]);
    // The expected text is built with the same ZQUtils helpers, so this checks which time reaches
    // the label rather than one fixed date format.
    std::tm at = ZQUtils::timeFromUTCDateStringFromServer("2016-06-01T12:00:00Z");
    EXPECT_EQ(cell->getTimeLbl()->getString(), ZQUtils::formatTimeShowDateTime(at));
    EXPECT_EQ(cell->getPlayerLbl()->getString(), "p0");
    EXPECT_EQ(cell->getRoomLbl()->getString(), "1.000");
    EXPECT_EQ(cell->getCardsLbl()->getString(), "Xì Bích,10 Cơ,Già Rô");
    EXPECT_EQ(cell->getAmountLbl()->getString(), "1.234.567");
    // A code is suit, then rank, and is printed the other way round: "s a" becomes Xì Bích and "h
    // q" Đầm Cơ. The empty piece between two commas is kept, so the number of pieces stays the
    // same.
    EXPECT_EQ(ZQBaCayJackpotCell::cardsFromCardsCode("s a,x 99,,h q"), "Xì Bích,x 99,,Đầm Cơ")
        << "a piece that names no card as it came";
    // Values of the wrong type and missing keys must not throw. The cell already showed p0 and
    // 1.234.567, so this also proves that old texts are replaced by an empty name and 0.
    cell->updateView({{"username", 5}, {"money", "x"}});
    EXPECT_EQ(cell->getPlayerLbl()->getString(), "");
    EXPECT_EQ(cell->getAmountLbl()->getString(), "0");
}
