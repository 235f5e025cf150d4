/*
 * Drives a table of uneven rows through loading, scrolling, editing and touch. One object serves
 * as data source and delegate: it supplies the row count and heights, and tallies the cells
 * created, recycled and touched. A shared check recomputes from the heights alone where each row
 * belongs and compares that with the cells the table holds. A test that changes the row count does
 * so before telling the table, since the check reads the same count.
 */
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

namespace {

using engine::Size;
using engine::TableView;
using engine::TableViewCell;
using engine::Vec2;

// Heights cycle through 30, 40, 50 and 60, so four rows take 180 points and the default 100 rows
// take 25 * 180 = 4500.
float heightOf(ssize_t idx) { return 30 + static_cast<float>(idx % 4) * 10; }

struct Rows : engine::TableViewDataSource, engine::TableViewDelegate {
    ssize_t count = 100;
    int created = 0;
    int recycled = 0;
    std::vector<std::string> events;

    Size tableCellSizeForIndex(TableView*, ssize_t idx) override { return Size(320, heightOf(idx)); }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t) override {
        // A new cell is made and counted only when the queue has none to reuse, so created stays
        // low while reuse works.
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++created;
        }
        return cell;
    }
    void tableCellWillRecycle(TableView*, TableViewCell*) override { ++recycled; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { record("touched", cell); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { record("highlight", cell); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { record("unhighlight", cell); }
    void record(const char* what, TableViewCell* cell) { events.push_back(what + std::to_string(cell->getIdx())); }
};

// In top-down order, the distance from the top of the content to the top of row idx: startOf(5) =
// 30 + 40 + 50 + 60 + 30 = 210.
float startOf(ssize_t idx) {
    float along = 0;
    for (ssize_t i = 0; i < idx; ++i) along += heightOf(i);
    return along;
}

class TableViewTest : public testsupport::EngineFixture {
protected:
    TableView* makeTable() {
        TableView* table = TableView::create(&rows, Size(320, 200));
        table->setDelegate(&rows);
        table->reloadData();
        return table;
    }

    // Every shown cell sits where its index says, and the shown cells are exactly those meeting the view.
    void expectVisibleCellsPlaced(TableView* table) {
        const float contentHeight = table->getContentSize().height;
        // y grows upwards from the bottom of the content, and the view starts at the negated
        // offset: with 100 rows, -4300 shows 4300 to 4500, and row 2 sits at 4500 - 70 - 50 =
        // 4380.
        const float viewBottom = -table->getContentOffset().y;
        const float viewTop = viewBottom + 200;
        std::set<ssize_t> shown;
        for (TableViewCell* cell : table->getCellsInUse()) {
            const ssize_t idx = cell->getIdx();
            shown.insert(idx);
            EXPECT_EQ(cell->getParent(), table->getContainer());
            EXPECT_FLOAT_EQ(cell->getPositionY(), contentHeight - startOf(idx) - heightOf(idx)) << idx;
        }
        std::set<ssize_t> expected;
        for (ssize_t i = 0; i < rows.count; ++i) {
            const float top = contentHeight - startOf(i);
            const float bottom = top - heightOf(i);
            // Both comparisons are strict, so a row that merely touches an edge of the view is not
            // expected.
            if (top > viewBottom && bottom < viewTop) expected.insert(i);
        }
        EXPECT_EQ(shown, expected);
        // The set would merge two cells with the same index; the child count exposes such
        // duplicates, and recycled cells left in the container.
        EXPECT_EQ(table->getContainer()->getChildrenCount(), shown.size());
    }

    Rows rows;
};

TEST_F(TableViewTest, ReusesCellsWhileScrollingVariableHeights) {
    TableView* table = makeTable();
    float total = 0;
    for (ssize_t i = 0; i < rows.count; ++i) total += heightOf(i);
    EXPECT_FLOAT_EQ(table->getContentSize().height, total);
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, table->minContainerOffset().y);
    expectVisibleCellsPlaced(table);
    const int createdAtStart = rows.created;

    for (float y = table->minContainerOffset().y; y <= 0; y += 37) {
        table->setContentOffset(Vec2(0, y));
        expectVisibleCellsPlaced(table);
    }
    table->setContentOffset(Vec2::ZERO);
    expectVisibleCellsPlaced(table);
    EXPECT_NE(table->cellAtIndex(rows.count - 1), nullptr);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_LE(rows.created, createdAtStart + 2);
    // At the bottom, rows 95 to 99 (60 + 30 + 40 + 50 + 60 points) meet the view, so the other 95
    // must have been recycled on the way.
    EXPECT_GT(rows.recycled, 90);
}

TEST_F(TableViewTest, ReloadKeepsTheOffsetInRangeAndUpdateReplacesOneCell) {
    TableView* table = makeTable();
    table->setContentOffset(Vec2(0, -300));
    rows.count = 3;
    table->reloadData();
    // Rows of 30 + 40 + 50 = 120 points fit in the 200-point view, so all three show and the old
    // offset of -300 is out of range.
    EXPECT_EQ(table->getCellsInUse().size(), 3u);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, table->minContainerOffset().y);
    expectVisibleCellsPlaced(table);

    const int recycledBefore = rows.recycled;
    table->updateCellAtIndex(1);
    TableViewCell* after = table->cellAtIndex(1);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->getIdx(), 1);
    EXPECT_EQ(rows.recycled, recycledBefore + 1);
    EXPECT_EQ(table->getCellsInUse().size(), 3u);
    expectVisibleCellsPlaced(table);

    rows.count = 0;
    table->reloadData();
    EXPECT_TRUE(table->getCellsInUse().empty());
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 0u);
}

TEST_F(TableViewTest, InsertAndRemoveShiftTheCellsAfter) {
    rows.count = 10;
    TableView* table = makeTable();
    TableViewCell* oldFirst = table->cellAtIndex(0);
    rows.count = 11;
    table->insertCellAtIndex(0);
    // The cell object stays with its row: what was row 0 becomes row 1 rather than being rebuilt.
    EXPECT_EQ(oldFirst->getIdx(), 1);
    EXPECT_NE(table->cellAtIndex(0), oldFirst);
    expectVisibleCellsPlaced(table);

    rows.count = 10;
    table->removeCellAtIndex(0);
    EXPECT_EQ(table->cellAtIndex(0), oldFirst);
    expectVisibleCellsPlaced(table);
}

TEST_F(TableViewTest, BottomUpPutsTheFirstCellAtTheBottom) {
    TableView* table = TableView::create(&rows, Size(320, 200));
    table->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
    table->reloadData();
    TableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->getPositionY(), 0);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 0);
    EXPECT_FLOAT_EQ(table->cellAtIndex(1)->getPositionY(), heightOf(0));
}

TEST_F(TableViewTest, TapTouchesACellAndADragDoesNot) {
    engine::Scene* scene = engine::Scene::create();
    TableView* table = makeTable();
    table->setPosition(Vec2(100, 100));
    scene->addChild(table);
    engine::Director::getInstance()->runWithScene(scene);
    testsupport::nextFrame();

    testsupport::tap(150, 290);  // 10 points below the top edge: cell 0
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight0", "unhighlight0", "touched0"}));

    rows.events.clear();
    testsupport::drag(Vec2(150, 200), Vec2(150, 260));
    ASSERT_EQ(rows.events.size(), 2u);
    // Searching at position 0 tests for a prefix, so any row index passes; with two events ending
    // in an unhighlight, no touch was reported after it.
    EXPECT_EQ(rows.events[1].rfind("unhighlight", 0), 0u);
    EXPECT_TRUE(table->cellAtIndex(0) == nullptr || table->getContentOffset().y > table->minContainerOffset().y);
}

}  // namespace
