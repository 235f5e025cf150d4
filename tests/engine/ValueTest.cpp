/*
 * Checks how a value of changing type converts, compares, copies and is assigned. A table drives
 * the scalar conversions, one row for each stored value with the result expected from each
 * accessor; the plain tests cover numbers out of range, equality, nested containers and the type a
 * value takes on assignment. Conversions are expected to give a fallback or the nearest limit
 * rather than to fail.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Value;
using engine::ValueMap;
using engine::ValueMapIntKey;
using engine::ValueVector;

namespace {

// One stored value with what each scalar accessor should return for it.
struct Conversion {
    const char* name;
    Value value;
    bool asBool;
    int asInt;
    int64_t asInt64;
    double asDouble;
    const char* asString;
};

class ValueConversionTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(ValueConversionTest, ConvertsToEveryScalar) {
    const Conversion& c = GetParam();
    EXPECT_EQ(c.value.asBool(), c.asBool);
    EXPECT_EQ(c.value.asInt(), c.asInt);
    EXPECT_EQ(c.value.asInt64(), c.asInt64);
    // Doubles are compared within a few units in the last place, so rounding while parsing text
    // such as "12.7" is tolerated.
    EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
    EXPECT_EQ(c.value.asString(), c.asString);
}

// 2 to the power 40 fits in 64 bits but not in an int, so asInt is expected to stop at the int's
// maximum.
const int64_t kBig = int64_t(1) << 40;

// Reals are cut towards zero, so -3.75 gives -3. Text counts as a number only as a whole: " 42 "
// gives 42, but "12abc" gives 0. The words true and false matter to asBool alone.
// "9007199254740993" is 2 to the power 53 plus one, which a double cannot hold: asInt64 must keep
// it exactly, so it cannot be read by way of a double, while asDouble gives the neighbour ending
// in 2.
INSTANTIATE_TEST_SUITE_P(
    Table, ValueConversionTest,
    ::testing::Values(
        Conversion{"null", Value(), false, 0, 0, 0.0, ""},
        Conversion{"true", Value(true), true, 1, 1, 1.0, "true"},
        Conversion{"false", Value(false), false, 0, 0, 0.0, "false"},
        Conversion{"int", Value(-7), true, -7, -7, -7.0, "-7"},
        Conversion{"int64", Value(kBig), true, std::numeric_limits<int>::max(), kBig, double(kBig), "1099511627776"},
        Conversion{"float", Value(2.5f), true, 2, 2, 2.5, "2.5"},
        Conversion{"double", Value(-3.75), true, -3, -3, -3.75, "-3.75"},
        Conversion{"doubleWhole", Value(3.0), true, 3, 3, 3.0, "3"},
        Conversion{"hugeDouble", Value(1e30), true, std::numeric_limits<int>::max(),
                   std::numeric_limits<int64_t>::max(), 1e30, "1e+30"},
        Conversion{"textInt", Value("12"), true, 12, 12, 12.0, "12"},
        Conversion{"textSpaced", Value(" 42 "), true, 42, 42, 42.0, " 42 "},
        Conversion{"textNegative", Value("-5"), true, -5, -5, -5.0, "-5"},
        Conversion{"textReal", Value("12.7"), true, 12, 12, 12.7, "12.7"},
        Conversion{"textBigInt", Value("9007199254740993"), true, std::numeric_limits<int>::max(),
                   9007199254740993LL, 9007199254740992.0, "9007199254740993"},
        Conversion{"textTrue", Value("true"), true, 0, 0, 0.0, "true"},
        Conversion{"textTrueUpper", Value("TRUE"), true, 0, 0, 0.0, "TRUE"},
        Conversion{"textFalse", Value("false"), false, 0, 0, 0.0, "false"},
        Conversion{"textOne", Value("1"), true, 1, 1, 1.0, "1"},
        Conversion{"textZero", Value("0"), false, 0, 0, 0.0, "0"},
        Conversion{"textWord", Value("abc"), false, 0, 0, 0.0, "abc"},
        Conversion{"textNumberThenWord", Value("12abc"), false, 0, 0, 0.0, "12abc"},
        Conversion{"textEmpty", Value(""), false, 0, 0, 0.0, ""},
        Conversion{"textPlus", Value("+8"), true, 8, 8, 8.0, "+8"},
        Conversion{"vector", Value(ValueVector{Value(1)}), false, 0, 0, 0.0, ""}),
    [](const ::testing::TestParamInfo<Conversion>& info) { return std::string(info.param.name); });

TEST(ValueTest, NonFiniteNumbersConvertWithoutOverflow) {
    Value nan(std::nan(""));
    // Casting NaN to an integer is undefined in C++, so the conversion has to catch it first.
    EXPECT_EQ(nan.asInt(), 0);
    EXPECT_EQ(nan.asInt64(), 0);
    EXPECT_EQ(nan.asString(), "nan");
    EXPECT_EQ(Value(-INFINITY).asInt64(), std::numeric_limits<int64_t>::min());
    // Beyond the float's range the largest finite float is returned, not infinity.
    EXPECT_EQ(Value(1e300).asFloat(), std::numeric_limits<float>::max());
    EXPECT_EQ(Value("99999999999999999999999").asInt64(), std::numeric_limits<int64_t>::max());
}

TEST(ValueTest, EqualityComparesTypeAndValue) {
    EXPECT_EQ(Value(1), Value(1));
    // Both integer widths compare equal when the number is the same, unlike float and double
    // below, which count as different types.
    EXPECT_EQ(Value(int64_t(1)), Value(1));
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_NE(Value(1.0f), Value(1.0));
    EXPECT_NE(Value(true), Value(1));
    EXPECT_EQ(Value(), Value::Null);
    EXPECT_NE(Value(""), Value::Null);
    EXPECT_EQ(Value("a"), Value(std::string("a")));

    ValueMap a{{"k", Value(ValueVector{Value(1), Value("x")})}};
    ValueMap b = a;
    EXPECT_EQ(Value(a), Value(b));
    // The map was copied before this change, so the two differ only if the nested vector was
    // copied too.
    b["k"].asValueVector().push_back(Value(2));
    EXPECT_NE(Value(a), Value(b));
    EXPECT_EQ(Value(ValueMapIntKey{{3, Value(true)}}), Value(ValueMapIntKey{{3, Value(true)}}));
    // Two empty containers of different kinds are still different values.
    EXPECT_NE(Value(ValueMap()), Value(ValueVector()));
}

TEST(ValueTest, CopiesAreDeepAndMovesEmptyTheSource) {
    Value original(ValueMap{{"list", Value(ValueVector{Value(1)})}});
    Value copy = original;
    copy.asValueMap()["list"].asValueVector().push_back(Value(2));
    EXPECT_EQ(original.asValueMap().at("list").asValueVector().size(), 1u);
    EXPECT_EQ(copy.asValueMap().at("list").asValueVector().size(), 2u);

    Value moved = std::move(copy);
    EXPECT_TRUE(copy.isNull());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(moved.getType(), Value::Type::MAP);

    // Assigning a value to itself must not clear the contents before they are copied.
    moved = moved;
    EXPECT_EQ(moved.getType(), Value::Type::MAP);
}

TEST(ValueTest, ContainerAccessOnOtherTypes) {
    const Value text("abc");
    // Reading a container from a constant value of another type gives an empty one.
    EXPECT_TRUE(text.asValueVector().empty());
    EXPECT_TRUE(text.asValueMap().empty());
    EXPECT_TRUE(text.asIntKeyMap().empty());

    Value mutableValue(5);
    // On a value that can be changed, the same accessor turns it into a map and drops the 5.
    mutableValue.asValueMap()["a"] = 1;
    EXPECT_EQ(mutableValue.getType(), Value::Type::MAP);
    EXPECT_EQ(mutableValue.asValueMap().at("a"), Value(1));
}

TEST(ValueTest, AssignmentFromPlainTypesKeepsTheirType) {
    Value v;
    v = 3;
    EXPECT_EQ(v.getType(), Value::Type::INTEGER);
    // A pointer converts to bool more readily than to std::string, so text needs its own
    // assignment to end up as STRING.
    v = "three";
    EXPECT_EQ(v.getType(), Value::Type::STRING);
    v = 3.5f;
    EXPECT_EQ(v.getType(), Value::Type::FLOAT);
    v = false;
    EXPECT_EQ(v.getType(), Value::Type::BOOLEAN);
    v.clear();
    EXPECT_TRUE(v.isNull());
}

}  // namespace
