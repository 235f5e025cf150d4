/*
 * Checks how ZQJson reads members of loosely typed server JSON. The get functions return a
 * fallback, the opt functions return nothing, and the read functions fill a variable and tell
 * whether they did; further tests cover parsing, bounded counts, dates and integers at the start
 * of a text. The fixture diverts the engine log into lines_, so a test can check the value and the
 * logging together. In the record reads absent and null members stay silent while a wrong type is
 * logged, and optStrictInt logs nothing at all.
 */
#include "util/ZQJson.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

class ZQJsonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // setLogCapture hands back the capture it replaces, and TearDown reinstalls it. The lambda
        // holds this, so leaving it installed would let later log lines reach a destroyed fixture.
        previous_ = engine::setLogCapture([this](const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override { engine::setLogCapture(previous_); }

    std::vector<std::string> lines_;
    engine::LogCapture previous_;
};

TEST_F(ZQJsonTest, PresentMeansExistsAndNotNull) {
    json j = json::parse(R"({"a": 1, "b": null, "c": "x"})");
    EXPECT_TRUE(ZQJson::has(j, "a"));
    EXPECT_FALSE(ZQJson::has(j, "b"));
    EXPECT_FALSE(ZQJson::has(j, "missing"));
    // A value that is not an object has no members, so the answer is false and not an exception.
    EXPECT_FALSE(ZQJson::has(json::array(), "a"));
    EXPECT_FALSE(ZQJson::has(json("text"), "a"));
}

TEST_F(ZQJsonTest, IntegersFollowTheirRangeAndTypeOrFallBack) {
    json j = json::parse(R"({"small": 7, "big": 9000000000, "neg": -5, "real": 3.9, "text": "12",
                             "huge": 1e30, "flag": true})");
    EXPECT_EQ(ZQJson::getInt(j, "small"), 7);
    // 9000000000 does not fit in 32 bits, so the fallback is returned instead of a truncated
    // number. A real number in range is accepted and cut, 3.9 to 3, while a text of digits or a
    // boolean counts as a wrong type.
    EXPECT_EQ(ZQJson::getInt(j, "big", -1), -1);
    EXPECT_EQ(ZQJson::getInt64(j, "big"), 9000000000LL);
    EXPECT_EQ(ZQJson::getInt(j, "neg"), -5);
    EXPECT_EQ(ZQJson::getInt(j, "real"), 3);
    EXPECT_EQ(ZQJson::getInt(j, "text", 4), 4);
    EXPECT_EQ(ZQJson::getInt64(j, "huge", 2), 2);
    EXPECT_EQ(ZQJson::getInt(j, "flag", 9), 9);
    EXPECT_EQ(ZQJson::getInt(j, "missing", 11), 11);
    // 2^64 - 1 is stored by the parser as unsigned. A plain cast to int64_t would turn it into -1,
    // so the range check must treat unsigned values as well.
    EXPECT_EQ(ZQJson::getInt64(json::parse("{\"m\": 18446744073709551615}"), "m", 1), 1);
    EXPECT_FALSE(lines_.empty()) << "a wrong type is logged";
}

TEST_F(ZQJsonTest, FlagsAcceptTheServersForms) {
    struct Case {
        const char* text;
        bool expected;
    } cases[] = {
        {"true", true}, {"false", false}, {"1", true}, {"0", false}, {"2", true}, {"0.0", false},
        {"\"1\"", true}, {"\"TRUE\"", true}, {"\"0\"", false}, {"\"false\"", false}, {"\"\"", false},
    };
    for (const Case& c : cases) {
        json j = {{"k", json::parse(c.text)}};
        // The fallback is the opposite of the expected flag, so a case cannot pass by falling
        // back.
        EXPECT_EQ(ZQJson::getFlag(j, "k", !c.expected), c.expected) << c.text;
    }
    EXPECT_TRUE(ZQJson::getFlag(json::parse(R"({"k": "maybe"})"), "k", true));
    // getBool is stricter than getFlag: the number 1 is no boolean for it, and the default false
    // comes back.
    EXPECT_FALSE(ZQJson::getBool(json::parse(R"({"k": 1})"), "k"));
}

TEST_F(ZQJsonTest, ObjectsAndArraysOfTheWrongKindAreEmpty) {
    json j = json::parse(R"({"o": {"x": 1}, "a": [1, 2], "s": "no"})");
    EXPECT_EQ(ZQJson::getObject(j, "o").size(), 1u);
    EXPECT_EQ(ZQJson::getArray(j, "a").size(), 2u);
    // A member of the wrong kind yields an empty container of the kind asked for, so a caller can
    // loop over it or look up keys without testing first.
    EXPECT_TRUE(ZQJson::getObject(j, "a").is_object());
    EXPECT_TRUE(ZQJson::getObject(j, "a").empty());
    EXPECT_TRUE(ZQJson::getArray(j, "s").is_array());
    EXPECT_TRUE(ZQJson::getArray(j, "missing").empty());
    EXPECT_EQ(ZQJson::getString(j, "o", "fallback"), "fallback");
}

TEST_F(ZQJsonTest, ParseNeverThrows) {
    // Failure shows as a discarded value, which the caller has to test for before using the
    // result.
    EXPECT_TRUE(ZQJson::parse("{\"a\": [1, 2").is_discarded());
    EXPECT_TRUE(ZQJson::parse("").is_discarded());
    EXPECT_EQ(ZQJson::parse("{\"a\":1}")["a"], 1);
    // nlohmann's json keeps object keys sorted, so a is written before b whatever the order of
    // insertion.
    EXPECT_EQ(ZQJson::dump(json{{"b", 1}, {"a", "x"}}), R"({"a":"x","b":1})");
    // These bytes are not valid UTF-8, on which the library's own dump throws by default.
    EXPECT_NO_THROW(ZQJson::dump(json(std::string("\xff\xfe"))));
}

TEST_F(ZQJsonTest, RecordReadsGiveNothingForAbsentNullOrWrongType) {
    json j = json::parse(R"({"n": 7, "big": 9000000000, "null": null, "text": "7", "real": 2.5,
                             "flag": "1", "odd": "maybe", "huge": 1e300})");
    EXPECT_EQ(ZQJson::optInt(j, "n"), 7);
    EXPECT_EQ(ZQJson::optInt(j, "real"), 2);
    EXPECT_EQ(ZQJson::optInt64(j, "big"), 9000000000LL);
    EXPECT_EQ(ZQJson::optInt(j, "null"), std::nullopt);
    EXPECT_EQ(ZQJson::optInt(j, "missing"), std::nullopt);
    // The place of this check matters: the reads above cover present, null and missing members,
    // and the next one is the first wrong type, which has to add exactly one line.
    EXPECT_TRUE(lines_.empty()) << "absent and null are not logged";
    EXPECT_EQ(ZQJson::optInt(j, "text"), std::nullopt);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("model: member \"text\" ignored, wrong type (string)"), std::string::npos) << lines_[0];
    EXPECT_EQ(ZQJson::optInt(j, "big"), std::nullopt);
    EXPECT_EQ(ZQJson::optFloat(j, "real"), 2.5f);
    // 1e300 is far above the largest float, about 3.4e38; the read gives nothing where a cast
    // could not hold the value.
    EXPECT_EQ(ZQJson::optFloat(j, "huge"), std::nullopt);
    EXPECT_EQ(ZQJson::optBool(j, "flag"), true);
    EXPECT_EQ(ZQJson::optBool(j, "odd"), std::nullopt);
    EXPECT_EQ(ZQJson::optString(j, "text"), "7");
    EXPECT_EQ(ZQJson::optString(j, "n"), std::nullopt);
}

TEST_F(ZQJsonTest, RecordListsDropElementsOfAnotherType) {
    json j = json::parse(R"({"ids": [1, "x", 3], "names": ["a", 2, "b"], "not": 5})");
    // One bad element costs only itself: the others keep their order, and each of the two lists
    // adds one log line. A member that is no list at all gives nothing, which stays distinct from
    // an empty list.
    EXPECT_EQ(ZQJson::optInt64List(j, "ids"), (std::vector<int64_t>{1, 3}));
    EXPECT_EQ(ZQJson::optStringList(j, "names"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(lines_.size(), 2u);
    EXPECT_EQ(ZQJson::optInt64List(j, "not"), std::nullopt);
    EXPECT_EQ(ZQJson::optStringList(j, "missing"), std::nullopt);
}

TEST_F(ZQJsonTest, RecordReadsKeepTheFieldUnlessAssigned) {
    json j = json::parse(R"({"n": 4, "s": "x", "b": 0, "wrong": [1]})");
    int32_t number = 9;
    EXPECT_TRUE(ZQJson::readInt(j, "n", number));
    EXPECT_EQ(number, 4);
    // The variable holds 4 from the read before, and a refused read leaves it so. Callers can
    // therefore preset a default and ignore the result.
    EXPECT_FALSE(ZQJson::readInt(j, "wrong", number));
    EXPECT_EQ(number, 4);
    int64_t wide = 9;
    EXPECT_FALSE(ZQJson::readInt64(j, "missing", wide));
    EXPECT_EQ(wide, 9);
    bool flag = true;
    EXPECT_TRUE(ZQJson::readBool(j, "b", flag));
    EXPECT_FALSE(flag);
    float real = 1.5f;
    EXPECT_FALSE(ZQJson::readFloat(j, "s", real));
    EXPECT_EQ(real, 1.5f);
    std::string text = "kept";
    EXPECT_FALSE(ZQJson::readString(j, "n", text));
    EXPECT_EQ(text, "kept");
    engine::Value value;
    // A second overload fills an engine::Value, under the same rule for assignment.
    EXPECT_TRUE(ZQJson::readString(j, "s", value));
    EXPECT_EQ(value.asString(), "x");
}

TEST_F(ZQJsonTest, CountsAreHeldWithinTheirBound) {
    json j = json::parse(R"({"seats": 20000000, "neg": -3, "fine": 4, "text": "4"})");
    int32_t seats = 0;
    // A count outside the bound is still assigned, so the result is true although 20000000 became
    // 9. False is kept for a member that gave no number, and the variable then stays as it was.
    EXPECT_TRUE(ZQJson::readCount(j, "seats", seats, 9));
    EXPECT_EQ(seats, 9);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("\"seats\" of 20000000 held within 0..9"), std::string::npos) << lines_[0];
    EXPECT_TRUE(ZQJson::readCount(j, "neg", seats, 9));
    EXPECT_EQ(seats, 0);
    EXPECT_TRUE(ZQJson::readCount(j, "fine", seats, 9));
    EXPECT_EQ(seats, 4);
    EXPECT_FALSE(ZQJson::readCount(j, "text", seats, 9));
    EXPECT_EQ(seats, 4);
    // The bound itself is allowed, and the smallest 64-bit number is brought up to 0.
    EXPECT_EQ(ZQJson::boundedCount(9, 9, "k"), 9);
    EXPECT_EQ(ZQJson::boundedCount(std::numeric_limits<int64_t>::min(), 9, "k"), 0);
}

TEST_F(ZQJsonTest, ServerDatesTakeOnlyTheServersForm) {
    json j = json::parse(R"({"at": "2024-03-05T10:20:30Z", "bad": "yesterday", "n": 5})");
    std::optional<std::tm> at = ZQJson::optServerDate(j, "at");
    ASSERT_TRUE(at.has_value());
    // std::tm counts years from 1900 and months from 0, so both expected numbers are lower than
    // those in the text. Day and hour are as written: no time zone is applied.
    EXPECT_EQ(at->tm_year, 124);
    EXPECT_EQ(at->tm_mon, 2);
    EXPECT_EQ(at->tm_mday, 5);
    EXPECT_EQ(at->tm_hour, 10);
    EXPECT_FALSE(ZQJson::optServerDate(j, "bad").has_value());
    EXPECT_FALSE(ZQJson::optServerDate(j, "n").has_value());
    EXPECT_FALSE(ZQJson::optServerDate(j, "missing").has_value());
}

// An optional sign and the digits after it are read up to the first other character, so 12abc
// gives 12. Without digits the result is 0, and a number too long for 32 bits stops at the limit
// of its sign.
TEST_F(ZQJsonTest, LeadingIntegersOfTextsSaturate) {
    struct Case {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"3", 3}, {"12abc", 12}, {"-7", -7}, {"+8", 8}, {"", 0}, {"x1", 0}, {"-", 0},
        {"99999999999", std::numeric_limits<int32_t>::max()},
        {"-99999999999", std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) EXPECT_EQ(ZQJson::leadingInt(c.text), c.expected) << c.text;
}

// Tells a real 0 from a text without a number, which leadingInt cannot. A leading space is not
// skipped as strtol would do, so " 1" has no leading integer.
TEST_F(ZQJsonTest, ATextWithoutLeadingDigitsHasNoLeadingInteger) {
    const struct {
        const char* text;
        std::optional<int32_t> expected;
    } cases[] = {
        {"3x", 3}, {"0", 0}, {"-0", 0}, {"-4", -4}, {"", std::nullopt}, {"abc", std::nullopt},
        {"x1", std::nullopt}, {"-", std::nullopt}, {"+", std::nullopt}, {" 1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ZQJson::optLeadingInt(c.text), c.expected) << '"' << c.text << '"';
}

// 2.0 is refused although it is whole, because the parser stores it as a floating-point number.
// 4294967296 is 2^32 and would turn into 0 if it were merely cut to 32 bits.
TEST_F(ZQJsonTest, AStrictIntegerIsAJsonIntegerWithin32Bits) {
    const struct {
        const char* value;
        std::optional<int32_t> expected;
    } cases[] = {
        {"2", 2}, {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483647", std::numeric_limits<int32_t>::max()}, {"2147483648", std::nullopt},
        {"4294967296", std::nullopt}, {"-2147483649", std::nullopt}, {"18446744073709551615", std::nullopt},
        {"2.5", std::nullopt}, {"2.0", std::nullopt}, {"1e300", std::nullopt}, {"\"2\"", std::nullopt},
        {"true", std::nullopt}, {"null", std::nullopt}, {"[2]", std::nullopt},
    };
    for (const auto& c : cases) {
        // The case is pasted in as raw JSON, so the parser decides its type just as it would for a
        // received message.
        const json j = json::parse(std::string(R"({"index": )") + c.value + "}");
        EXPECT_EQ(ZQJson::optStrictInt(j, "index"), c.expected) << c.value;
    }
    EXPECT_EQ(ZQJson::optStrictInt(json::object(), "index"), std::nullopt);
    EXPECT_EQ(ZQJson::optStrictInt(json::array({2}), "index"), std::nullopt);
    EXPECT_TRUE(lines_.empty()) << "the caller logs what it refuses";
}

}  // namespace
