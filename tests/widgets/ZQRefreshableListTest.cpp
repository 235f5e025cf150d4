/*
 * Drives a list that loads its rows page by page, with the test playing the server. The list hands
 * a page request to a sender that merely records it, and the test passes that request back
 * together with an answer, at the time and in the order it likes. A first page that arrives during
 * a refresh is held as pending rows until the refresh ends, while a further page is appended at
 * once. Most tests therefore show a list, answer the first request, let 1.3 seconds pass and then
 * look at the rows, the requests or the table.
 */
#include "WidgetsFixture.h"

#include "widgets/EmptyResultCell.h"
#include "widgets/ZQRefreshableList.h"

#include "kit/YWActivityIndicatorView.h"
#include "kit/YWLabel.h"
#include "widgets/YWRefreshControl.h"

#include "engine/scene/Creation.h"
#include "engine/ui/TableView.h"

#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using json = nlohmann::json;
using Page = ZQRefreshableList::Page;

// A row that shows its row's "name".
class NameCell : public engine::TableViewCell {
public:
    static NameCell* create(const engine::Size& size) { return engine::createInitialised<NameCell>(size); }
    bool init(const engine::Size& size) {
        if (!engine::TableViewCell::init()) return false;
        setContentSize(size);
        return true;
    }
    std::string name;
};

json rows(int from, int count) {
    // With a count of 0 the result stays an empty array and does not become null.
    json list = json::array();
    for (int i = from; i < from + count; ++i) list.push_back({{"name", "row" + std::to_string(i)}});
    return list;
}

// The total is that of the whole list, not of this page: answer(30, 15, 45) is the second page of
// 45 rows.
json answer(int from, int count, int total) { return {{"results", rows(from, count)}, {"total", total}}; }

class ZQRefreshableListTest : public WidgetsFixture {
protected:
    ZQRefreshableList* makeList(int32_t pageSize, bool paged = true) {
        ZQRefreshableList* list = ZQRefreshableList::create(engine::Size(600, 300));
        list->setPageSize(pageSize);
        list->setLoadsFurtherPages(paged);
        list->setEmptyText("Không có giao dịch.");
        list->setFixedRowHeight(64);
        // Nothing is sent; the recorded requests are what the tests check and later answer.
        list->setPageSender([this](const Page& page) { pages_.push_back(page); });
        list->setCellMaker([](engine::TableViewCell* recycled, const engine::Size& size, const json& row, ssize_t) {
            NameCell* cell = ZQRefreshableList::reuseOrCreate<NameCell>(recycled, size);
            // Must be set in both cases, because a recycled cell still carries the name of the row
            // it showed before.
            cell->name = row.value("name", "");
            return cell;
        });
        return list;
    }

    // On screen: the list asks for its first page at once.
    ZQRefreshableList* showList(int32_t pageSize, bool paged = true) {
        ZQRefreshableList* list = makeList(pageSize, paged);
        // Comes after the setup in makeList, because entering the scene sends the first request,
        // which already needs the page size and the sender.
        scene_->addChild(list);
        return list;
    }

    static std::vector<std::string> shownNames(ZQRefreshableList* list) {
        std::vector<std::string> names;
        for (const json& row : list->getShownRows()) names.push_back(row.value("name", ""));
        return names;
    }

    // A null error marks an answer as a success; a failure carries an object with a message.
    static json noError() { return json(); }

    // The player pulls the end of the list up past the spinner's band.
    static void pullPastTheEnd(ZQRefreshableList* list) {
        // Offset 0 shows the end of the list. The top row is reached at the view's height minus
        // the content's height, which is negative for a long list.
        list->getTableView()->setContentOffset(engine::Vec2(0, 0));
        const int touch = testsupport::touchDown(engine::Vec2(300, 50));
        // Six moves of 25 carry the finger from 50 up to 200, with a frame after each, so the
        // table sees a drag and not a jump.
        for (int step = 1; step <= 6; ++step) {
            testsupport::touchMove(touch, engine::Vec2(300, 50 + 25 * step));
            testsupport::nextFrame();
        }
        // Lifted where the last move ended, so the release adds no movement.
        testsupport::touchUp(touch, engine::Vec2(300, 200));
    }

    std::vector<Page> pages_;
};

TEST_F(ZQRefreshableListTest, FirstPageAndFurtherOffsetsFollowEachListsPageSize) {
    struct Case {
        int32_t pageSize;
        int firstRows;
        int total;
        bool loadsMore;
    };
    // The total decides whether more is loaded, not how full the page is: 100 rows of 100 fill the
    // page and still end the list.
    const Case cases[] = {
        {30, 30, 45, true},    // money history: the next page starts at 30
        {30, 12, 12, false},   // everything on one page
        {20, 20, 100, true},   // leaderboards
        {100, 100, 100, false},
        {100, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("page size " + std::to_string(c.pageSize) + ", total " + std::to_string(c.total));
        pages_.clear();
        ZQRefreshableList* list = showList(c.pageSize);
        ASSERT_EQ(pages_.size(), 1u);
        EXPECT_EQ(pages_[0].limit, c.pageSize);
        EXPECT_EQ(pages_[0].offset, 0);
        EXPECT_FALSE(pages_[0].further);
        list->takeAnswer(pages_[0], answer(0, c.firstRows, c.total), noError());
        // Long enough for the refresh to end, which lasts at least a second; before that the rows
        // would still be pending.
        testsupport::advance(1.3);
        EXPECT_EQ(static_cast<int>(list->getShownRows().size()), c.firstRows);
        EXPECT_EQ(list->getRefreshControl()->getShouldRunInfiniteLoading(), c.loadsMore);
        if (c.loadsMore) {
            // Reports the end of the list directly, since what counts here is the request that
            // follows and not the gesture.
            list->didReachBottom(list->getRefreshControl());
            ASSERT_EQ(pages_.size(), 2u);
            EXPECT_TRUE(pages_[1].further);
            // The next page starts after the rows already shown.
            EXPECT_EQ(pages_[1].offset, c.firstRows);
            EXPECT_EQ(pages_[1].limit, c.pageSize);
        }
        // Takes this list away before the next case, so that one list at a time is on the scene.
        list->removeFromParent();
    }
}

TEST_F(ZQRefreshableListTest, AFirstPageDuringARefreshWaitsForItsEndAndOneOutsideIsShownAtOnce) {
    ZQRefreshableList* list = showList(30);
    EXPECT_TRUE(list->getRefreshControl()->getIsRefreshing());
    testsupport::advance(0.2);
    // Arrives 0.2 s into the refresh. After 0.9 s the rows must still be held back, and after 1.5
    // s they must be shown.
    list->takeAnswer(pages_.at(0), answer(0, 2, 2), noError());
    EXPECT_EQ(list->getPendingRows().size(), 2u);
    EXPECT_TRUE(list->getShownRows().empty()) << "held back while the spinner turns";
    testsupport::advance(0.7);
    EXPECT_TRUE(list->getShownRows().empty()) << "a refresh lasts at least 1 s";
    testsupport::advance(0.6);
    EXPECT_EQ(shownNames(list), (std::vector<std::string>{"row0", "row1"}));
    auto* first = dynamic_cast<NameCell*>(list->getTableView()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "row0");

    // A longer first page starts at its top row, wherever the list stood.
    list->replaceRows(rows(10, 20), 20);
    engine::TableView* table = list->getTableView();
    // That is 300 - 1280 = -980, the offset at which the first of twenty rows touches the top of
    // the view.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 300 - 20 * 64);
    ASSERT_NE(table->cellAtIndex(0), nullptr);

    // Rows that come outside a refresh replace the rows at once.
    list->replaceRows(rows(5, 1), 1);
    EXPECT_EQ(shownNames(list), std::vector<std::string>{"row5"});
}

TEST_F(ZQRefreshableListTest, AnEmptyListShowsOneTransparentRowWithItsTextOrNothing) {
    ZQRefreshableList* list = showList(30);
    engine::TableView* table = list->getTableView();
    // The request is still unanswered here, so the row with the text is there before any answer
    // arrives.
    ASSERT_EQ(table->getNumberOfCells(), 1);
    auto* empty = dynamic_cast<EmptyResultCell*>(table->cellAtIndex(0));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getMessageLabel()->getString(), "Không có giao dịch.");
    // This row has its own height and ignores the fixed height of 64 set for the others.
    EXPECT_FLOAT_EQ(empty->getContentSize().height, 145);
    EXPECT_FLOAT_EQ(empty->getContentSize().width, 600);

    ZQRefreshableList* bare = ZQRefreshableList::create(engine::Size(600, 300));
    scene_->addChild(bare);
    EXPECT_EQ(bare->getTableView()->getNumberOfCells(), 0) << "a list without an empty text shows no row";
}

TEST_F(ZQRefreshableListTest, StaleAnswersAreDropped) {
    ZQRefreshableList* list = showList(30);
    list->takeAnswer(pages_.at(0), answer(0, 30, 45), noError());
    testsupport::advance(1.3);
    list->didReachBottom(list->getRefreshControl());
    // Copied, because the vector grows with later requests and a reference into it could dangle.
    const Page further = pages_.at(1);

    // A pull to refresh before the further page came back: that page belongs to the old rows.
    list->refresh();
    const Page refreshed = pages_.at(2);
    list->takeAnswer(further, answer(30, 15, 45), noError());
    EXPECT_EQ(list->getShownRows().size(), 30u) << "no stale page appended";
    // The late page must not slip into the held rows either, or it would show up when the refresh
    // ends.
    EXPECT_EQ(list->getPendingRows().size(), 30u);

    // A second first-page request while the first is out: only the latest answer counts.
    list->refresh();
    // The first refresh is still running, yet the second call sends a request of its own.
    const Page latest = pages_.at(3);
    // The order is what matters: the latest answer comes first, then the older one, then the
    // latest a second time. Just the first of the three may count.
    list->takeAnswer(latest, answer(100, 3, 3), noError());
    list->takeAnswer(refreshed, answer(200, 30, 45), noError());
    list->takeAnswer(latest, answer(300, 1, 1), noError());  // a duplicate of the taken answer
    testsupport::advance(1.5);
    EXPECT_EQ(shownNames(list), (std::vector<std::string>{"row100", "row101", "row102"}));
    EXPECT_EQ(list->getTotal(), 3);
    // The dropped answer had a total of 45 and would have switched further loading on.
    EXPECT_FALSE(list->getRefreshControl()->getShouldRunInfiniteLoading());
}

TEST_F(ZQRefreshableListTest, ErrorsKeepTheRowsAndAFailedFurtherPageIsAskedAgain) {
    ZQRefreshableList* list = showList(30);
    list->takeAnswer(pages_.at(0), answer(0, 30, 45), noError());
    testsupport::advance(1.3);

    pullPastTheEnd(list);
    ASSERT_EQ(pages_.size(), 2u);
    // The request is still open, so pulling again must not send a second one for the same page.
    pullPastTheEnd(list);
    EXPECT_EQ(pages_.size(), 2u) << "one report until the page answers";
    list->takeAnswer(pages_.at(1), json::object(), {{"message", "err:server"}});
    EXPECT_EQ(list->getShownRows().size(), 30u);
    // Further loading stays on after the error, or the player could not ask for the missing page
    // by pulling again.
    EXPECT_TRUE(list->getRefreshControl()->getShouldRunInfiniteLoading());
    pullPastTheEnd(list);
    ASSERT_EQ(pages_.size(), 3u);
    // The failed page added no rows, so the same offset is asked for.
    EXPECT_EQ(pages_[2].offset, 30);
    list->takeAnswer(pages_.at(2), answer(30, 15, 45), noError());
    ASSERT_EQ(list->getShownRows().size(), 45u);

    list->refresh();
    // Fails a refresh while two pages are shown. All 45 rows and the total must stay, not merely
    // the first 30.
    list->takeAnswer(pages_.at(3), json::object(), {{"message", "err:server"}});
    testsupport::advance(1.5);
    EXPECT_FALSE(list->getRefreshControl()->getIsRefreshing()) << "the refresh ends on an error too";
    EXPECT_EQ(list->getShownRows().size(), 45u) << "a failed refresh keeps the further page too";
    EXPECT_EQ(shownNames(list).back(), "row44");
    EXPECT_EQ(list->getTotal(), 45);
}

TEST_F(ZQRefreshableListTest, AFurtherPageIsAppendedWithTheRowsInViewKeptInPlace) {
    ZQRefreshableList* list = showList(30);
    list->takeAnswer(pages_.at(0), answer(0, 30, 45), noError());
    testsupport::advance(1.3);
    engine::TableView* table = list->getTableView();
    pullPastTheEnd(list);
    ASSERT_EQ(pages_.size(), 2u);
    EXPECT_EQ(pages_[1].offset, 30);
    EXPECT_TRUE(list->getRefreshControl()->getBottomIndicator()->isVisible());
    // Taken after the pull and before the answer, so the difference below comes from the appended
    // rows alone.
    const float before = table->getContentOffset().y;
    const float heightBefore = table->getContentSize().height;
    list->takeAnswer(pages_.at(1), answer(30, 15, 45), noError());
    EXPECT_EQ(list->getShownRows().size(), 45u);
    EXPECT_EQ(shownNames(list).back(), "row44");
    // Fifteen rows of 64 make 960.
    EXPECT_FLOAT_EQ(table->getContentSize().height - heightBefore, 15 * 64);
    // Offsets are counted from the bottom, where the new rows go. Without lowering the offset by
    // the same 960, the rows in view would jump.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, before - 15 * 64);
    EXPECT_FALSE(list->getRefreshControl()->getShouldRunInfiniteLoading()) << "all 45 rows are shown";
    EXPECT_FALSE(list->getRefreshControl()->getBottomIndicator()->isVisible());
}

TEST_F(ZQRefreshableListTest, RowsChangedInPlaceAreShownAndSurviveTheHeldRows) {
    ZQRefreshableList* list = showList(30);
    list->takeAnswer(pages_.at(0), answer(0, 3, 3), noError());
    testsupport::advance(1.3);
    // The callback returns whether it changed the row, so it says false for the two rows it leaves
    // alone.
    list->updateRows([](json& row) {
        if (row.value("name", "") != "row1") return false;
        row["name"] = "changed";
        return true;
    });
    EXPECT_EQ(shownNames(list), (std::vector<std::string>{"row0", "changed", "row2"}));
    // Changing the data is not enough: the cell on screen has to show the new name too.
    auto* cell = dynamic_cast<NameCell*>(list->getTableView()->cellAtIndex(1));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->name, "changed");
    // The held copy must change along with the shown rows, or the old name could come back from
    // it.
    EXPECT_EQ(list->getPendingRows().at(1).value("name", ""), "changed");
}

TEST_F(ZQRefreshableListTest, BadAnswersGiveNoRows) {
    ZQRefreshableList* list = showList(30);
    // Both fields have the wrong type. They must be read as no rows and a total of 0, without
    // throwing.
    list->takeAnswer(pages_.at(0), {{"results", "oops"}, {"total", "many"}}, noError());
    testsupport::advance(1.3);
    EXPECT_TRUE(list->getShownRows().empty());
    EXPECT_EQ(list->getTotal(), 0);
    // The single cell is the row with the empty text, as for a list that really has no rows.
    EXPECT_EQ(list->getTableView()->getNumberOfCells(), 1);
}

}  // namespace
