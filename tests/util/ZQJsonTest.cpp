#include "util/ZQJson.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>

namespace {

using nlohmann::json;

class ZQJsonTest : public ::testing::Test {
protected:
    void SetUp() override {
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
    EXPECT_FALSE(ZQJson::has(json::array(), "a"));
    EXPECT_FALSE(ZQJson::has(json("text"), "a"));
}

TEST_F(ZQJsonTest, IntegersFollowTheirRangeAndTypeOrFallBack) {
    json j = json::parse(R"({"small": 7, "big": 9000000000, "neg": -5, "real": 3.9, "text": "12",
                             "huge": 1e30, "flag": true})");
    EXPECT_EQ(ZQJson::getInt(j, "small"), 7);
    EXPECT_EQ(ZQJson::getInt(j, "big", -1), -1);
    EXPECT_EQ(ZQJson::getInt64(j, "big"), 9000000000LL);
    EXPECT_EQ(ZQJson::getInt(j, "neg"), -5);
    EXPECT_EQ(ZQJson::getInt(j, "real"), 3);
    EXPECT_EQ(ZQJson::getInt(j, "text", 4), 4);
    EXPECT_EQ(ZQJson::getInt64(j, "huge", 2), 2);
    EXPECT_EQ(ZQJson::getInt(j, "flag", 9), 9);
    EXPECT_EQ(ZQJson::getInt(j, "missing", 11), 11);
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
        EXPECT_EQ(ZQJson::getFlag(j, "k", !c.expected), c.expected) << c.text;
    }
    EXPECT_TRUE(ZQJson::getFlag(json::parse(R"({"k": "maybe"})"), "k", true));
    EXPECT_FALSE(ZQJson::getBool(json::parse(R"({"k": 1})"), "k"));
}

TEST_F(ZQJsonTest, ObjectsAndArraysOfTheWrongKindAreEmpty) {
    json j = json::parse(R"({"o": {"x": 1}, "a": [1, 2], "s": "no"})");
    EXPECT_EQ(ZQJson::getObject(j, "o").size(), 1u);
    EXPECT_EQ(ZQJson::getArray(j, "a").size(), 2u);
    EXPECT_TRUE(ZQJson::getObject(j, "a").is_object());
    EXPECT_TRUE(ZQJson::getObject(j, "a").empty());
    EXPECT_TRUE(ZQJson::getArray(j, "s").is_array());
    EXPECT_TRUE(ZQJson::getArray(j, "missing").empty());
    EXPECT_EQ(ZQJson::getString(j, "o", "fallback"), "fallback");
}

TEST_F(ZQJsonTest, ParseNeverThrows) {
    EXPECT_TRUE(ZQJson::parse("{\"a\": [1, 2").is_discarded());
    EXPECT_TRUE(ZQJson::parse("").is_discarded());
    EXPECT_EQ(ZQJson::parse("{\"a\":1}")["a"], 1);
    EXPECT_EQ(ZQJson::dump(json{{"b", 1}, {"a", "x"}}), R"({"a":"x","b":1})");
    EXPECT_NO_THROW(ZQJson::dump(json(std::string("\xff\xfe"))));
}

}  // namespace
