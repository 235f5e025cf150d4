/*
 * Checks the list that shows the banker and the players waiting for that role, with its register
 * and unregister buttons. The tests build lists from players of the shared player manager, read
 * the rows back as text from the table's cells, and read button presses from a recording delegate.
 * A tapped button goes into a loading state, and since the delegate here answers nothing, the
 * state lasts until updateView or endLoadingAnimationBtns ends it.
 */
#include "TableFixture.h"

#include "table/ZQOwnerCell.h"
#include "table/ZQOwnerListView.h"
#include "table/ZQOwnerListViewDelegate.h"

#include "kit/YWLabel.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "widgets/ZQBtn.h"

#include "support/FrameStepping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class RecordingDelegate : public ZQOwnerListViewDelegate {
public:
    void didPressRegister(ZQOwnerListView*) override { calls.push_back("register"); }
    void didPressUnregister(ZQOwnerListView*) override { calls.push_back("unregister"); }
    std::vector<std::string> calls;
};

class OwnerListTest : public TableFixture {
protected:
    ZQPlayer* player(int32_t id, const char* name) {
        ZQPlayer* p = ZQPlayerManager::getInstance()->getPlayer(id);
        p->setUsername(engine::Value(name));
        return p;
    }
    engine::Vector<ZQPlayer*> queueOf(std::vector<ZQPlayer*> players) {
        engine::Vector<ZQPlayer*> queue;
        for (ZQPlayer* p : players) queue.pushBack(p);
        return queue;
    }
    // "order name status" of every row, top to bottom.
    std::vector<std::string> rows(ZQOwnerListView* list) {
        std::vector<engine::TableViewCell*> cells = list->getTableView()->getCellsInUse();
        // Sorting by index makes the result independent of the order in which the table keeps its
        // cells. The cast below relies on the table holding nothing but ZQOwnerCell rows.
        std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->getIdx() < b->getIdx(); });
        std::vector<std::string> texts;
        for (engine::TableViewCell* cell : cells) {
            auto* row = static_cast<ZQOwnerCell*>(cell);
            texts.push_back(row->getOrderLbl()->getString() + " " + row->getNameLbl()->getString() + " " +
                            row->getStatusLbl()->getString());
        }
        return texts;
    }
    ZQOwnerListView* show(ZQPlayer* banker, const engine::Vector<ZQPlayer*>& queue, bool stops) {
        ZQOwnerListView* list = ZQOwnerListView::create(banker, queue, stops);
        list->setDelegate(&delegate);
        list->display();
        // Tests that tap buttons go through here, so the list is displayed and has had a frame
        // before the first tap. Rows can be read straight after create().
        testsupport::nextFrame();
        return list;
    }
    RecordingDelegate delegate;
};

TEST_F(OwnerListTest, RowsShowTheBankerThenTheQueue) {
    ZQPlayer* banker = player(1, "cai");
    ZQPlayer* a = player(2, "an");
    ZQPlayer* b = player(3, "binh");
    struct Case { const char* name; ZQPlayer* banker; std::vector<ZQPlayer*> queue; bool stops;
                  std::vector<std::string> rows; };
    const Case cases[] = {
        {"nobody", nullptr, {}, false, {}},
        {"banker only", banker, {}, false, {"1 cai Đang làm cái"}},
        {"banker stopping", banker, {}, true, {"1 cai Ngưng làm cái ván sau"}},
        {"banker and two", banker, {a, b}, false, {"1 cai Đang làm cái", "2 an Đang chờ", "3 binh Đang chờ"}},
        {"no banker", nullptr, {a, b}, false, {"1 an Đang chờ", "2 binh Đang chờ"}},
    };
    // A banker takes order 1 and pushes the queue to 2 and up; without one the queue itself starts
    // at 1. The stop flag changes the banker's status text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZQOwnerListView* list = ZQOwnerListView::create(c.banker, queueOf(c.queue), c.stops);
        EXPECT_EQ(rows(list), c.rows);
    }
}

TEST_F(OwnerListTest, UpdateViewReplacesTheQueueAndStopsTheSpinners) {
    ZQOwnerListView* list = show(nullptr, queueOf({player(2, "an")}), false);
    tapNode(list->getRegisterBtn());
    EXPECT_TRUE(list->getRegisterBtn()->getIsLoading());
    // The queue passed in replaces the old one, so an is gone, and binh gets order 2 because a
    // banker now comes first.
    list->updateView(player(1, "cai"), queueOf({player(3, "binh")}), false);
    EXPECT_FALSE(list->getRegisterBtn()->getIsLoading());
    EXPECT_EQ(rows(list), (std::vector<std::string>{"1 cai Đang làm cái", "2 binh Đang chờ"}));
}

TEST_F(OwnerListTest, ARunningRequestBlocksOnlyItsOwnButton) {
    ZQOwnerListView* list = show(nullptr, {}, false);
    tapNode(list->getRegisterBtn());
    testsupport::advance(0.5);
    tapNode(list->getRegisterBtn());
    tapNode(list->getUnregisterBtn());
    // Two register taps give one call, as the second came while that button was loading. The
    // unregister tap gets through because the state is kept per button.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"register", "unregister"}));
    list->endLoadingAnimationBtns();
    EXPECT_FALSE(list->getRegisterBtn()->getIsLoading());
    EXPECT_FALSE(list->getUnregisterBtn()->getIsLoading());
}

}  // namespace
