/*
 * Checks how a player's chips on the table follow the data that arrives for him, which maps a bet
 * code to text of "amount:count" pairs. updateData takes the whole new state but changes the chip
 * list only by the difference, so chips that stay remain the same objects with their isShown mark.
 * The other tests cover the queries by code and amount, and the limits on the number of chip
 * objects, which shorten the list but leave the totals whole.
 */
#include "games/common/ZQXocdiaChipData.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

class ChipDataTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        data = ZQXocdiaChipData::create();
        // Set before the first update, so that the chips made there carry the id.
        data->playerId = 12;
    }

    // "code amount" of every chip in list order.
    std::vector<std::string> listed() const {
        std::vector<std::string> out;
        for (const ZQXocdiaChip* chip : data->chips) out.push_back(chip->betCode + " " + std::to_string(chip->amount));
        return out;
    }

    engine::RefPtr<ZQXocdiaChipData> data;
};

}  // namespace

TEST_F(ChipDataTest, AppliesEachObjectAsADifference) {
    struct Case {
        const char* name;
        json before;
        json after;
        std::vector<std::string> chips;
        // Positions in the chip list after the update of the chips that were there before it.
        std::vector<int> kept;
    };
    // In the last column -1 marks a chip that left. In the first case five 100s become three: the
    // two oldest go, and the chips from places 2, 3 and 4 move to 0, 1 and 2. Pairs of the same
    // amount are not added up, so "100:2;100:3" gives three chips, not five.
    const Case cases[] = {
        {"fewer chips drop the oldest", {{"e", "100:5"}}, {{"e", "100:3"}}, {"e 100", "e 100", "e 100"}, {-1, -1, 0, 1, 2}},
        {"a new amount is appended", {{"e", "100:2"}}, {{"e", "100:2;500:1"}}, {"e 100", "e 100", "e 500"}, {0, 1}},
        {"an unlisted amount goes", {{"e", "100:1;500:1"}}, {{"e", "100:1"}}, {"e 100"}, {0, -1}},
        {"an unlisted code goes", {{"e", "100:1"}, {"o", "200:1"}}, {{"o", "200:1"}}, {"o 200"}, {-1, 0}},
        {"the later pair of one amount decides", {}, {{"e", "100:2;100:3"}}, {"e 100", "e 100", "e 100"}, {}},
        {"a part without one colon is skipped", {{"e", "100:1;500:1"}}, {{"e", "100:1;500;7:1:2"}}, {"e 100"}, {0, -1}},
        {"a negative count removes the amount", {{"e", "100:2"}}, {{"e", "100:-1"}}, {}, {-1, -1}},
        {"an empty object clears", {{"e", "100:2"}}, json::object(), {}, {-1, -1}},
        {"null clears", {{"e", "100:2"}}, json(), {}, {-1, -1}},
        {"a value that is no text lists nothing", {{"e", "100:2"}}, {{"e", 100}}, {}, {-1, -1}},
        {"pieces without digits read 0", {}, {{"e", "x:1"}}, {"e 0"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so that no chips are carried over from the one before.
        data = ZQXocdiaChipData::create();
        data->updateData(c.before);
        std::vector<ZQXocdiaChip*> before(data->chips.begin(), data->chips.end());
        // The mark tells a kept chip from one made again with the same values, as a new chip
        // starts out not shown.
        for (ZQXocdiaChip* chip : before) chip->isShown = true;
        // Holds the old chips through the update. A freed chip's address could go to a new one,
        // which would then pass for the old.
        engine::Vector<ZQXocdiaChip*> held(data->chips);
        data->updateData(c.after);
        EXPECT_EQ(listed(), c.chips);
        // The loop reads kept by the index of each earlier chip, so a shorter list would be read
        // past its end.
        ASSERT_EQ(before.size(), c.kept.size());
        for (size_t i = 0; i < before.size(); ++i) {
            if (c.kept[i] < 0) {
                EXPECT_FALSE(data->chips.contains(before[i])) << i;
            } else {
                ASSERT_LT(static_cast<size_t>(c.kept[i]), data->chips.size());
                EXPECT_EQ(data->chips.at(static_cast<size_t>(c.kept[i])), before[i]) << i;
                EXPECT_TRUE(before[i]->isShown);
            }
        }
        for (const ZQXocdiaChip* chip : data->chips) {
            if (std::find(before.begin(), before.end(), chip) == before.end()) {
                EXPECT_FALSE(chip->isShown);
            }
        }
    }
}

TEST_F(ChipDataTest, TheSameObjectTwiceChangesNothingButComesBackAfterAClearing) {
    const json chips = {{"e", "100:2"}, {"4h", "500:1"}};
    data->updateData(chips);
    ZQXocdiaChip* first = data->chips.at(0);
    data->updateData(chips);
    EXPECT_EQ(data->chips.size(), 3u);
    // The same object at the front shows that the list was left alone and not rebuilt from equal
    // chips.
    EXPECT_EQ(data->chips.at(0), first);

    // The next round may carry exactly the chips of the round before (a repeated bet).
    data->clearChips();
    EXPECT_TRUE(data->chips.empty());
    // Clearing also has to forget the last data taken. If this object still passed for unchanged,
    // the new round would show no chips.
    data->updateData(chips);
    EXPECT_EQ(data->chips.size(), 3u);
}

TEST_F(ChipDataTest, QueriesCountAndSumByCodeAndAmount) {
    data->updateData({{"e", "100:3;500:1"}, {"o", "1000:2"}});
    EXPECT_EQ(data->getQuantityOfChipAtBetCodeWithAmount("e", 100), 3);
    EXPECT_EQ(data->getQuantityOfChipAtBetCodeWithAmount("o", 100), 0);
    // Code "e" holds 3 x 100 + 500 = 800 and "o" holds 2 x 1000 = 2000, together 2800.
    EXPECT_EQ(data->getTotalBetAtBetCode("e"), 800);
    EXPECT_EQ(data->getTotalBet(), 2800);
    EXPECT_EQ(data->getChipsAtBetCode("o").size(), 2u);
    // The answer is expected to be the first matching chip, despite the query's name, and nullptr
    // for an amount without chips.
    EXPECT_EQ(data->getRandomChipAtBetCodeWithAmount("e", 100), data->chips.at(0));
    EXPECT_EQ(data->getRandomChipAtBetCodeWithAmount("e", 200), nullptr);
    for (const ZQXocdiaChip* chip : data->chips) EXPECT_EQ(chip->playerId, 12);
}

TEST_F(ChipDataTest, AHugeCountIsHeldAtTheTableLimitButSummedWhole) {
    data->updateData({{"e", "100:2000000000"}});
    EXPECT_EQ(data->getQuantityOfChipAtBetCodeWithAmount("e", 100), ZQXocdiaChipData::kMaxChipsPerAmount);
    // 2000000000 chips of 100 make 200000000000, far more than the chips held are worth, so the
    // total cannot come from adding up the list.
    EXPECT_EQ(data->getTotalBetAtBetCode("e"), 200000000000);
    EXPECT_EQ(data->getTotalBet(), 200000000000);

    // Sums beyond 64 bits are held at the largest amount.
    data->updateData({{"e", "4611686018427387904:3"}, {"o", "9223372036854775807:1"}});
    // 4611686018427387904 is 2^62, and three of them pass INT64_MAX, which is 2^63 - 1. The total
    // then adds another INT64_MAX and has to stay at the limit instead of wrapping round to a
    // negative number.
    EXPECT_EQ(data->getTotalBetAtBetCode("e"), INT64_MAX);
    EXPECT_EQ(data->getTotalBet(), INT64_MAX);
}

TEST_F(ChipDataTest, ManyAmountsAreHeldAtTheTableLimitTogether) {
    std::string pairs;
    // Sixty amounts of 100 chips make 6000 for each code, so the limit on the whole list is met
    // here and not the one per amount. The last semicolon leaves an empty part, which is skipped
    // for want of a colon.
    for (int amount = 1; amount <= 60; ++amount) pairs += std::to_string(amount) + ":100;";
    data->updateData({{"e", pairs}, {"o", pairs}});
    EXPECT_EQ(data->chips.size(), static_cast<size_t>(ZQXocdiaChipData::kMaxChips));
    EXPECT_EQ(data->getQuantityOfChipAtBetCodeWithAmount("e", 1), 100) << "the amounts listed first come first";
    EXPECT_EQ(data->getQuantityOfChipAtBetCodeWithAmount("o", 1), 0);
    // The totals are the stake on the table, not that of the chips drawn: 100 chips of each of 1..60.
    EXPECT_EQ(data->getTotalBetAtBetCode("e"), 183000);
    // 1 + 2 + ... + 60 is 1830, which times 100 chips gives 183000 for each code.
    EXPECT_EQ(data->getTotalBetAtBetCode("o"), 183000) << "a code with no chip drawn still has its stake";
    EXPECT_EQ(data->getTotalBet(), 366000);

    // Room freed by fewer chips of one amount goes to the amounts still held back.
    data->updateData({{"e", "1:100"}, {"o", "1:3"}});
    // 100 chips of "e" and 3 of "o", each worth 1, so count and total are both 103.
    EXPECT_EQ(listed().size(), 103u);
    EXPECT_EQ(data->getTotalBet(), 103);

    data->clearChips();
    // The stakes are more than the chip list shows, so emptying the list alone would not bring
    // them to 0.
    EXPECT_EQ(data->getTotalBet(), 0);
    EXPECT_EQ(data->getTotalBetAtBetCode("e"), 0);
}
