/*
 * Feeds chip data with JSON that maps amounts to lists of number codes and checks the flat list of
 * entries it becomes, one entry for each code. The total, the JSON written back and the copies are
 * all derived from that list. An update replaces the list, while colour and the current player
 * flag are kept apart from it.
 */
#include "games/roulette/ZQRouletteChipData.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using nlohmann::json;

namespace {

using RouletteChipDataTest = testsupport::EngineFixture;

// "amount:n1,n2,..." of every entry in order.
std::vector<std::string> listed(const ZQRouletteChipData* data) {
    std::vector<std::string> out;
    for (const ZQRouletteChipDataEntry* entry : data->entries) {
        std::string line = std::to_string(entry->getBetAmount()) + ":";
        for (const std::string& number : entry->getNumbers()) line += number + ",";
        out.push_back(line);
    }
    return out;
}

}  // namespace

// Amounts are member names, so they come in text order, "1000" before "50". A code covering
// several numbers still counts its amount once: "0;1;2" for 50 and "17" for 1000 total 1050. A
// value that is no list is skipped whole, but in a list only the wrong element is, so {5, "3"}
// still yields the entry for 3.
TEST_F(RouletteChipDataTest, ReadsTheServerFormInMemberNameOrder) {
    struct Case {
        const char* name;
        json data;
        std::vector<std::string> entries;
        int64_t total;
    };
    const Case cases[] = {
        {"empty", json::object(), {}, 0},
        {"null", json(), {}, 0},
        {"one code twice", {{"100", {"17", "17"}}}, {"100:17,", "100:17,"}, 200},
        {"text order of amounts", {{"50", {"0;1;2"}}, {"1000", {"17"}}}, {"1000:17,", "50:0,1,2,"}, 1050},
        {"wrong types are skipped", {{"100", "17"}, {"200", {5, "3"}}}, {"200:3,"}, 200},
        {"an object that is no object", json::array({1}), {}, 0},
        {"amounts beyond 32 bits",
         {{"3000000000", {"7", "17"}}},
         {"3000000000:7,", "3000000000:17,"},
         6000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<ZQRouletteChipData> data = ZQRouletteChipData::create();
        // Seeds an entry that must be gone after the next update, so the empty, null and array
        // cases prove that such input clears the list instead of leaving it as it was.
        data->updateWithData({{"999", {"1"}}});
        data->updateWithData(c.data);
        EXPECT_EQ(listed(data.get()), c.entries);
        EXPECT_EQ(data->getTotalBet(), c.total);
    }
}

TEST_F(RouletteChipDataTest, RedCoversItsEighteenNumbers) {
    engine::RefPtr<ZQRouletteChipData> data = ZQRouletteChipData::create();
    data->updateWithData({{"1000", {"red"}}});
    ASSERT_EQ(data->entries.size(), 1u);
    EXPECT_EQ(data->entries.at(0)->getNumbers().size(), 18u);
}

TEST_F(RouletteChipDataTest, EntryFormAndCopies) {
    engine::RefPtr<ZQRouletteChipData> data = ZQRouletteChipData::create();
    // Numbers are kept as sorted text, so "2;10" comes back as "10", "2", while the amount turns
    // from a member name into a JSON number.
    data->updateWithData({{"20", {"2;10"}}});
    EXPECT_EQ(data->getJsonData(), json::parse(R"([{"bet":20,"numbers":["10","2"]}])"));

    data->setColor(ZQRouletteChipColor::Yellow);
    data->isCurrentPlayer = true;
    // A clone takes over the entries only: colour is back at blue and the player flag at false.
    // The entries are new objects, so cleaning up the source leaves the copy's list intact.
    engine::RefPtr<ZQRouletteChipData> copy = data->clone();
    EXPECT_EQ(copy->getColor(), ZQRouletteChipColor::Blue);
    EXPECT_FALSE(copy->isCurrentPlayer);
    EXPECT_EQ(listed(copy.get()), listed(data.get()));
    EXPECT_NE(copy->entries.at(0), data->entries.at(0));
    data->cleanup();
    EXPECT_EQ(data->getColor(), ZQRouletteChipColor::Yellow);
    EXPECT_EQ(copy->entries.size(), 1u);

    // A missing member and a null one both mean no change; only a real list, even an empty one,
    // replaces the entries.
    copy->updateWithMapData({{"other", 1}});
    EXPECT_EQ(copy->entries.size(), 1u);
    copy->updateWithMapData({{"entries", nullptr}});
    EXPECT_EQ(copy->entries.size(), 1u);
    copy->updateWithMapData({{"entries", json::array()}});
    EXPECT_TRUE(copy->entries.empty());
}

// Order does not matter, but a subset is not enough: {"1"} differs from {"1", "2"}.
TEST_F(RouletteChipDataTest, SameNumbers) {
    ZQRouletteChipDataEntry* entry = ZQRouletteChipDataEntry::create();
    entry->setNumbers({"1", "2"});
    EXPECT_TRUE(entry->isSameNumbersWith({"2", "1"}));
    EXPECT_FALSE(entry->isSameNumbersWith({"1"}));
}
