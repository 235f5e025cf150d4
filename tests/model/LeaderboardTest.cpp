/*
 * Feeds pages of rows to one leaderboard and checks the ranks, offset and total it builds up from
 * them. Pages are added to what the board already holds, so the order of the updateData calls
 * decides the result. The fixture retains the board for the length of a test and releases it
 * before the base fixture clears the autorelease pool.
 */
#include "ModelFixture.h"

#include "model/ZQLeaderboard.h"
#include "model/ZQPlayer.h"

class LeaderboardTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        board = ZQLeaderboard::create();
        board->retain();
    }
    void TearDown() override {
        board->release();
        ModelFixture::TearDown();
    }

    static json page(std::vector<std::pair<int, int64_t>> rows, int total) {
        json results = json::array();
        for (const auto& row : rows) {
            // Every row claims rank 999, so a board that copied the server's rank instead of
            // working it out from the values would fail.
            results.push_back({{"id", row.first}, {"username", "p" + std::to_string(row.first)},
                               {"value", row.second}, {"rank", 999}});
        }
        return {{"currency_type", "money"}, {"results", results}, {"total", total}};
    }

    std::vector<int32_t> ranks() const {
        std::vector<int32_t> out;
        for (const ZQRankedPlayer* row : board->rankedPlayers) out.push_back(row->getRank());
        return out;
    }

    ZQLeaderboard* board = nullptr;
};

TEST_F(LeaderboardTest, RanksAreDenseAndTiesCarryAcrossPages) {
    board->updateData(page({{1, 500}, {2, 500}, {3, 300}}, 6));
    EXPECT_EQ(ranks(), (std::vector<int32_t>{1, 1, 2}));
    EXPECT_TRUE(board->shouldRunInfiniteLoading());
    EXPECT_EQ(board->currentOffset(), 3);

    // The 300 of player 4 ties with the last row of the page before and keeps rank 2; the two rows
    // of 100 then share rank 3. With 6 rows of 6 held, no more loading is due.
    board->updateData(page({{4, 300}, {5, 100}, {6, 100}}, 6));
    EXPECT_EQ(ranks(), (std::vector<int32_t>{1, 1, 2, 2, 3, 3}));
    EXPECT_FALSE(board->shouldRunInfiniteLoading());
    EXPECT_EQ(board->rankedPlayers.at(3)->getCurrencyType(), "money");
}

TEST_F(LeaderboardTest, TheFirstRowIsRankOneEvenWithAZeroValue) {
    // A value of 0 must not pass for a tie with a row before the first one.
    board->updateData(page({{1, 0}, {2, 0}}, 2));
    EXPECT_EQ(ranks(), (std::vector<int32_t>{1, 1}));
}

TEST_F(LeaderboardTest, RowsPointAtTheSharedPlayerRecords) {
    ZQPlayer* shared = manager()->getPlayer(2);
    board->updateData(page({{2, 9000000000}}, 1));
    EXPECT_EQ(board->rankedPlayers.at(0)->getPlayer(), shared);
    EXPECT_EQ(shared->getUsername().asString(), "p2");
    EXPECT_EQ(board->rankedPlayers.at(0)->getValue(), 9000000000);
}

TEST_F(LeaderboardTest, AnEmptyOrBadPageChangesOnlyTheTotal) {
    board->updateData(page({{1, 500}, {2, 400}}, 2));
    board->updateData(page({}, 40));
    EXPECT_EQ(board->currentOffset(), 2);
    EXPECT_TRUE(board->shouldRunInfiniteLoading());

    board->updateData(json::parse(R"({"results": "none", "total": "many"})"));
    // No row here is usable: a text id, a missing value, a number and a null. The total stays at
    // 40 too, since these pages carry no numeric one.
    board->updateData(json::parse(R"({"results": [{"id": "x", "value": 1}, {"id": 8}, 5, null]})"));
    board->updateData(json::parse("null"));
    EXPECT_EQ(board->getTotal(), 40);
    EXPECT_EQ(ranks(), (std::vector<int32_t>{1, 2}));

    // Ties with the 400 that was last before the bad pages, so it gets rank 2. The page names no
    // currency, and the row takes the board's earlier "money".
    board->updateData(json::parse(R"({"results": [{"id": 9, "value": 400}]})"));
    EXPECT_EQ(ranks(), (std::vector<int32_t>{1, 2, 2}));
    EXPECT_EQ(board->rankedPlayers.at(2)->getCurrencyType(), "money");
}
