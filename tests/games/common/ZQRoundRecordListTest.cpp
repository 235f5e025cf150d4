/*
 * Checks a list of round records addressed by player id: assigning a whole list of ids, finding a
 * record, and appending one that is not held yet. The fixture gives the list a maker for new
 * records and a visitor that notes the ids it is called with, so tests can compare the resulting
 * order and the visits separately. Order and lookup are checked together, because a record that
 * leaves the list must also stop being found.
 */
#include "games/common/ZQRoundRecordList.h"
#include "games/common/ZQXocdiaPlayer.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace {

using Ids = std::vector<int32_t>;

// Counts up or down depending on which end is larger, with both ends included: range(1, 3) is 1 2
// 3, range(3, 1) is 3 2 1, and equal ends give one id.
Ids range(int32_t first, int32_t last) {
    Ids ids;
    for (int32_t id = first; first <= last ? id <= last : id >= last; id += first <= last ? 1 : -1) ids.push_back(id);
    return ids;
}

Ids joined(Ids a, const Ids& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class RoundRecordListTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The list lets go of its records first, then the pool is emptied by hand, as this fixture
        // runs no engine loop that would do it.
        list.clear();
        engine::AutoreleasePool::getInstance()->clear();
    }

    // Applies the lists in turn; records are made for every id but a negative one.
    void assignAll(const std::vector<Ids>& lists) {
        for (const Ids& ids : lists) {
            // Starting over for each list leaves only the visits of the last one to compare.
            visits.clear();
            list.assignIds(ids, makeRecord,
                           [this](ZQXocdiaPlayer* record) { visits.push_back(record->getPlayerId()); });
        }
    }

    static ZQXocdiaPlayer* makeRecord(int32_t id) {
        // A negative id plays the record that cannot be made.
        if (id < 0) return nullptr;
        ZQXocdiaPlayer* record = ZQXocdiaPlayer::create();
        record->setPlayerId(id);
        return record;
    }

    Ids order() const {
        Ids ids;
        for (ZQXocdiaPlayer* record : list) ids.push_back(record->getPlayerId());
        return ids;
    }

    ZQRoundRecordList<ZQXocdiaPlayer> list;
    Ids visits;
};

}  // namespace

TEST_F(RoundRecordListTest, ListedIdsKeepTheirPlaceNewOnesFollowInListOrderAndTheRestLeave) {
    struct Case {
        const char* name;
        std::vector<Ids> lists;
        Ids order;
        Ids visitsOfTheLast;
    };
    // In the second case 9 is listed first but ends last: 7 and 8 keep their places from the first
    // list and 9 follows, while the visits go 9, 8, 7 as listed. The long case likewise keeps 1 to
    // 3000 rising although the second list names them falling.
    const Case cases[] = {
        {"a first list", {{7, 8}}, {7, 8}, {7, 8}},
        {"kept ones stay in place, new ones follow", {{7, 8}, {9, 8, 7}}, {7, 8, 9}, {9, 8, 7}},
        {"unlisted ones leave", {{7, 8, 9}, {9}}, {9}, {9}},
        {"a repeated id is one record, seen each time", {{7, 7, 8, 7}}, {7, 8}, {7, 7, 8, 7}},
        {"a record that cannot be made is skipped", {{7, -1, 8}}, {7, 8}, {7, 8}},
        {"an empty list empties it", {{7, 8}, {}}, {}, {}},
        {"a long list reversed and grown",
         {range(1, 3000), joined(range(3000, 1), range(6000, 3001))},
         joined(range(1, 3000), range(6000, 3001)),
         joined(range(3000, 1), range(6000, 3001))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one list; ids left from the case before would otherwise hold their old
        // places.
        list.clear();
        assignAll(c.lists);
        EXPECT_EQ(order(), c.order);
        EXPECT_EQ(visits, c.visitsOfTheLast);
        // The lookup has to agree with the walk through the list after every kind of change.
        for (ZQXocdiaPlayer* record : list) ASSERT_EQ(list.find(record->getPlayerId()), record);
    }
}

TEST_F(RoundRecordListTest, AKeptIdKeepsItsRecordAndADroppedOneIsNoLongerFound) {
    assignAll({{7, 8, 9}});
    ZQXocdiaPlayer* seven = list.find(7);
    // Retained so that the old record outlives its removal. Otherwise a new record could be given
    // the same address, and the comparison further down would prove nothing.
    const engine::RefPtr<ZQXocdiaPlayer> eight(list.find(8));
    assignAll({{9, 7, 10}});
    EXPECT_EQ(list.find(7), seven);
    EXPECT_EQ(list.find(8), nullptr);
    EXPECT_EQ(list.find(-1), nullptr);
    assignAll({{8}});
    ASSERT_NE(list.find(8), nullptr);
    EXPECT_NE(list.find(8), eight.get()) << "a player listed again after leaving starts a new record";
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.find(8), nullptr);
}

TEST_F(RoundRecordListTest, FindOrAppendGivesTheHeldRecordOrAddsANewOneLast) {
    assignAll({{7, 8}});
    struct Step {
        int32_t id;
        bool made;
        Ids order;
    };
    const Step steps[] = {
        {8, false, {7, 8}},
        {9, true, {7, 8, 9}},
        {9, false, {7, 8, 9}},
        {-1, false, {7, 8, 9}},
        {6, true, {7, 8, 9, 6}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.id);
        // Looked up before the call, since afterwards a newly made record would be found as well
        // and the two cases could not be told apart.
        ZQXocdiaPlayer* held = list.find(step.id);
        int made = 0;
        ZQXocdiaPlayer* record = list.findOrAppend(step.id, [&made](int32_t id) {
            ++made;
            return makeRecord(id);
        });
        EXPECT_EQ(order(), step.order);
        EXPECT_EQ(list.find(step.id), record);
        // Id -1 counts as one call too: the maker is asked, answers nullptr, and the list stays as
        // it was.
        EXPECT_EQ(made, held ? 0 : 1) << "a held record is found without making one";
        if (held) {
            EXPECT_EQ(record, held);
        } else if (step.made) {
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(list.at(list.size() - 1), record);
        } else {
            EXPECT_EQ(record, nullptr);
        }
    }
    ZQXocdiaPlayer* nine = list.find(9);
    // From 7 8 9 6 this drops 7 and 8. The list names 6 first, but 9 already stood ahead of it and
    // stays there.
    assignAll({{6, 9}});
    EXPECT_EQ(order(), (Ids{9, 6})) << "appended records keep their place and leave like listed ones";
    EXPECT_EQ(list.find(9), nine);
    EXPECT_EQ(list.find(7), nullptr);
    EXPECT_EQ(list.records().size(), 2u);
}
