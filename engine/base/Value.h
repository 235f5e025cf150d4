#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;

using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueMapIntKey = std::unordered_map<int, Value>;

// A tagged variant: null, bool, integer (64-bit), float, double, text, vector, text-keyed map or
// integer-keyed map. The as...() conversions never fail: text is parsed ("12" -> 12, "true" -> true),
// numbers are formatted, and whatever does not convert gives 0, false or "".
class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, DOUBLE, STRING, VECTOR, MAP, INT_KEY_MAP };

    static const Value Null;

    constexpr Value() noexcept {}
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(unsigned int v);
    explicit Value(long v);
    explicit Value(long long v);
    explicit Value(unsigned long v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);
    explicit Value(ValueMapIntKey v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    template <typename T, typename = std::enable_if_t<!std::is_same<std::decay_t<T>, Value>::value>>
    Value& operator=(T&& v) { return *this = Value(std::forward<T>(v)); }

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }

    bool asBool() const;
    int asInt() const;
    unsigned int asUnsignedInt() const;
    int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;

    // The const forms give a shared empty container when the value holds something else; the
    // mutable forms turn the value into an empty container of that kind first.
    const ValueVector& asValueVector() const;
    ValueVector& asValueVector();
    const ValueMap& asValueMap() const;
    ValueMap& asValueMap();
    const ValueMapIntKey& asIntKeyMap() const;
    ValueMapIntKey& asIntKeyMap();

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    void clear();

private:
    void copyFrom(const Value& other);
    void moveFrom(Value& other) noexcept;

    Type type_ = Type::NONE;
    union Scalar {
        bool boolValue;
        int64_t intValue;
        float floatValue;
        double doubleValue;
    } scalar_{};
    // Held by pointer so that the containers may hold Value before it is complete and so that the
    // null value needs no dynamic initialisation.
    std::unique_ptr<std::string> string_;
    std::unique_ptr<ValueVector> vector_;
    std::unique_ptr<ValueMap> map_;
    std::unique_ptr<ValueMapIntKey> intKeyMap_;
};

}  // namespace engine
