/*
 * Implements a tagged value that holds nothing, a scalar, a string or one of three containers. The
 * type_ tag says which member is live: scalars sit in scalar_, the rest behind one owning pointer
 * each. The as...() readers convert between kinds without throwing on bad text, falling back to
 * zero, false or empty and clamping integers that do not fit. Text goes through the parse helpers
 * at the top, so the numeric readers share the same rules for spaces and signs.
 */
#include "engine/base/Value.h"

#include <charconv>
#include <cmath>
#include <cctype>
#include <limits>

namespace engine {

const Value Value::Null;

namespace {

// A fixed set of characters, independent of the locale and valid for negative char values, which
// std::isspace() does not accept.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

const char* skipSpaces(const char* begin, const char* end) {
    while (begin < end && isSpace(*begin)) ++begin;
    return begin;
}

// Stops at begin, so text made only of spaces becomes an empty range.
const char* trimEnd(const char* begin, const char* end) {
    while (end > begin && isSpace(end[-1])) --end;
    return end;
}

// Converting a double that is out of range for an integer is undefined behaviour, so the limits
// are tested before the cast.
template <typename T>
T clampedFromDouble(double d) {
    if (std::isnan(d)) return 0;
    // Must be >= and not >. The largest int64_t, 2^63 - 1, rounds up to 2^63 as a double, and that
    // value itself does not fit.
    if (d >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (d <= static_cast<double>(std::numeric_limits<T>::lowest())) return std::numeric_limits<T>::lowest();
    return static_cast<T>(d);
}

bool parseDouble(const std::string& text, double& out) {
    const char* begin = skipSpaces(text.data(), text.data() + text.size());
    const char* end = trimEnd(begin, text.data() + text.size());
    // from_chars() accepts a leading minus but neither a plus nor spaces, so these are skipped by
    // hand.
    if (begin < end && *begin == '+') ++begin;
    auto result = std::from_chars(begin, end, out);
    // The whole trimmed text must be used up: " 1.5 " passes, "1.5x" and "" fail.
    return result.ec == std::errc() && result.ptr == end;
}

// Whole numbers parse exactly; "12.7" and "1e3" go through double and are truncated.
int64_t parseInt64(const std::string& text) {
    const char* begin = skipSpaces(text.data(), text.data() + text.size());
    const char* end = trimEnd(begin, text.data() + text.size());
    if (begin < end && *begin == '+') ++begin;
    int64_t value = 0;
    auto result = std::from_chars(begin, end, value);
    // For "12.7" the integer parse stops at the point, so ptr is not end and the double path below
    // yields 12. Trying integers first keeps large values exact, since a double cannot hold every
    // whole number above 2^53.
    if (result.ec == std::errc() && result.ptr == end) return value;
    double d = 0;
    if (parseDouble(text, d)) return clampedFromDouble<int64_t>(d);
    // Reached when the double parse has failed too, for instance on a number with 400 digits. The
    // sign then picks the limit.
    if (result.ec == std::errc::result_out_of_range) {
        return *begin == '-' ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return 0;
}

bool parseBool(const std::string& text) {
    const char* begin = skipSpaces(text.data(), text.data() + text.size());
    const char* end = trimEnd(begin, text.data() + text.size());
    std::string word(begin, end);
    // tolower() is undefined for negative values other than EOF, hence the cast through unsigned
    // char.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word == "true" || word == "yes") return true;
    double d = 0;
    // Other words are true only as non-zero numbers: "2" is true, "0.0" and "on" are false.
    return parseDouble(word, d) && d != 0;
}

template <typename T>
std::string formatFloating(T value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buffer[64];
    // Writes the shortest text that reads back as the same value. T stays float for floats, so
    // 0.1f gives "0.1" and not the longer digits of its double value. That form fits easily in 64
    // characters, so the result is not checked.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <typename T>
const T& emptyOf() {
    // One shared instance per type lets the const accessors return a reference that stays valid
    // when the Value holds another kind.
    static const T empty;
    return empty;
}

}  // namespace

Value::Value(bool v) : type_(Type::BOOLEAN) { scalar_.boolValue = v; }
Value::Value(int v) : type_(Type::INTEGER) { scalar_.intValue = v; }
Value::Value(unsigned int v) : type_(Type::INTEGER) { scalar_.intValue = v; }
Value::Value(long v) : type_(Type::INTEGER) { scalar_.intValue = v; }
Value::Value(long long v) : type_(Type::INTEGER) { scalar_.intValue = static_cast<int64_t>(v); }
Value::Value(unsigned long v) : type_(Type::INTEGER) {
    // Values above the int64_t maximum are clamped; a plain cast would turn them negative.
    scalar_.intValue = v > static_cast<unsigned long>(std::numeric_limits<int64_t>::max())
                           ? std::numeric_limits<int64_t>::max()
                           : static_cast<int64_t>(v);
}
Value::Value(float v) : type_(Type::FLOAT) { scalar_.floatValue = v; }
Value::Value(double v) : type_(Type::DOUBLE) { scalar_.doubleValue = v; }
// Without this overload a string literal would convert to bool. A null pointer becomes an empty
// string, still of type STRING.
Value::Value(const char* v) : type_(Type::STRING), string_(std::make_unique<std::string>(v ? v : "")) {}
Value::Value(std::string v) : type_(Type::STRING), string_(std::make_unique<std::string>(std::move(v))) {}
Value::Value(ValueVector v) : type_(Type::VECTOR), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::MAP), map_(std::make_unique<ValueMap>(std::move(v))) {}
Value::Value(ValueMapIntKey v)
    : type_(Type::INT_KEY_MAP), intKeyMap_(std::make_unique<ValueMapIntKey>(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept { moveFrom(other); }
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copies before clearing because other may live inside this value, as in v =
        // v.asValueVector()[0]. Clearing first would destroy the source.
        Value copy(other);
        clear();
        moveFrom(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        clear();
        moveFrom(other);
    }
    return *this;
}

// Expects this value to hold no content, since pointers that are null in other are left as they
// are. Containers are copied deeply, so the recursion goes as deep as the nesting.
void Value::copyFrom(const Value& other) {
    type_ = other.type_;
    scalar_ = other.scalar_;
    if (other.string_) string_ = std::make_unique<std::string>(*other.string_);
    if (other.vector_) vector_ = std::make_unique<ValueVector>(*other.vector_);
    if (other.map_) map_ = std::make_unique<ValueMap>(*other.map_);
    if (other.intKeyMap_) intKeyMap_ = std::make_unique<ValueMapIntKey>(*other.intKeyMap_);
}

void Value::moveFrom(Value& other) noexcept {
    type_ = other.type_;
    scalar_ = other.scalar_;
    string_ = std::move(other.string_);
    vector_ = std::move(other.vector_);
    map_ = std::move(other.map_);
    intKeyMap_ = std::move(other.intKeyMap_);
    // The tag must be reset with the pointers. A source still marked STRING would make asString()
    // dereference a null pointer.
    other.type_ = Type::NONE;
    other.scalar_.intValue = 0;
}

void Value::clear() {
    type_ = Type::NONE;
    scalar_.intValue = 0;
    string_.reset();
    vector_.reset();
    map_.reset();
    intKeyMap_.reset();
}

bool Value::asBool() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.boolValue;
        case Type::INTEGER: return scalar_.intValue != 0;
        case Type::FLOAT: return scalar_.floatValue != 0;
        case Type::DOUBLE: return scalar_.doubleValue != 0;
        case Type::STRING: return parseBool(*string_);
        default: return false;
    }
}

int64_t Value::asInt64() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.boolValue ? 1 : 0;
        case Type::INTEGER: return scalar_.intValue;
        // Fractions are cut towards zero: 2.9 gives 2 and -2.9 gives -2.
        case Type::FLOAT: return clampedFromDouble<int64_t>(scalar_.floatValue);
        case Type::DOUBLE: return clampedFromDouble<int64_t>(scalar_.doubleValue);
        case Type::STRING: return parseInt64(*string_);
        default: return 0;
    }
}

int Value::asInt() const {
    int64_t v = asInt64();
    // Clamps instead of wrapping: 3000000000 gives 2147483647.
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

unsigned int Value::asUnsignedInt() const {
    int64_t v = asInt64();
    if (v < 0) return 0;
    if (v > std::numeric_limits<unsigned int>::max()) return std::numeric_limits<unsigned int>::max();
    return static_cast<unsigned int>(v);
}

double Value::asDouble() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.boolValue ? 1.0 : 0.0;
        case Type::INTEGER: return static_cast<double>(scalar_.intValue);
        case Type::FLOAT: return scalar_.floatValue;
        case Type::DOUBLE: return scalar_.doubleValue;
        case Type::STRING: {
            double d = 0;
            return parseDouble(*string_, d) ? d : 0.0;
        }
        default: return 0.0;
    }
}

float Value::asFloat() const {
    if (type_ == Type::FLOAT) return scalar_.floatValue;
    double d = asDouble();
    // Narrowing a finite double beyond the float range is undefined, so 1e300 becomes the largest
    // float. Infinity and NaN skip this branch and are kept.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) {
        return d > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    }
    return static_cast<float>(d);
}

std::string Value::asString() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.boolValue ? "true" : "false";
        case Type::INTEGER: return std::to_string(scalar_.intValue);
        case Type::FLOAT: return formatFloating(scalar_.floatValue);
        case Type::DOUBLE: return formatFloating(scalar_.doubleValue);
        case Type::STRING: return *string_;
        default: return std::string();
    }
}

const ValueVector& Value::asValueVector() const {
    return type_ == Type::VECTOR ? *vector_ : emptyOf<ValueVector>();
}

// Unlike the const version, this changes the value: anything that is not a vector is discarded and
// replaced by an empty one, so the returned reference can be filled in place. The two map
// accessors below work the same way.
ValueVector& Value::asValueVector() {
    if (type_ != Type::VECTOR) *this = Value(ValueVector());
    return *vector_;
}

const ValueMap& Value::asValueMap() const {
    return type_ == Type::MAP ? *map_ : emptyOf<ValueMap>();
}

ValueMap& Value::asValueMap() {
    if (type_ != Type::MAP) *this = Value(ValueMap());
    return *map_;
}

const ValueMapIntKey& Value::asIntKeyMap() const {
    return type_ == Type::INT_KEY_MAP ? *intKeyMap_ : emptyOf<ValueMapIntKey>();
}

ValueMapIntKey& Value::asIntKeyMap() {
    if (type_ != Type::INT_KEY_MAP) *this = Value(ValueMapIntKey());
    return *intKeyMap_;
}

bool Value::operator==(const Value& other) const {
    // Nothing is converted for the comparison, so the integer 1 differs from the double 1.0 and
    // from the text "1".
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::NONE: return true;
        case Type::BOOLEAN: return scalar_.boolValue == other.scalar_.boolValue;
        case Type::INTEGER: return scalar_.intValue == other.scalar_.intValue;
        case Type::FLOAT: return scalar_.floatValue == other.scalar_.floatValue;
        case Type::DOUBLE: return scalar_.doubleValue == other.scalar_.doubleValue;
        case Type::STRING: return *string_ == *other.string_;
        case Type::VECTOR: return *vector_ == *other.vector_;
        case Type::MAP: return *map_ == *other.map_;
        case Type::INT_KEY_MAP: return *intKeyMap_ == *other.intKeyMap_;
    }
    return false;
}

}  // namespace engine
