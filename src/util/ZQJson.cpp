/*
 * Looks up members, converts them and handles mismatches in layers. member reduces a failed lookup
 * to a null pointer, toInteger and the as* functions hold the conversion rules, and the get*, opt*
 * and read* families decide what a mismatch means: a fallback, an empty optional, or a field left
 * untouched. The read* functions go through opt*, so both accept the same values. Readers that
 * return references point into the caller's document or at shared statics, so the document must
 * outlive their results.
 */
#include "util/ZQJson.h"

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "util/ZQUtils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cmath>
#include <limits>
#include <string_view>

namespace ZQJson {

namespace {

// Member names are short: a plain loop compares them faster than a library call does.
bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

// The server's objects are small: a walk that compares lengths first beats the tree's search,
// whose every step compares the texts.
constexpr std::size_t kWalkedObjectSize = 8;

// Both branches find the same member, as keys in an object are unique; the size only picks the
// quicker search. The pointer refers into the object and lasts no longer than the entry.
const json* findMember(const json::object_t& members, std::string_view key) {
    if (members.size() > kWalkedObjectSize) {
        auto it = members.find(key);
        return it == members.end() ? nullptr : &it->second;
    }
    for (const auto& [name, value] : members) {
        if (sameText(name, key)) return &value;
    }
    return nullptr;
}

// Folds a parent that is not an object, an absent key and a null value into one null result, so
// callers need a single test.
const json* member(const json& j, const char* key) {
    if (!j.is_object()) {
        return nullptr;
    }
    const json* value = findMember(j.get_ref<const json::object_t&>(), key);
    return value && !value->is_null() ? value : nullptr;
}

void logWrongType(const char* key, const json& value) {
    engine::log("ZQJson: member \"%s\" has the wrong type (%s)", key, value.type_name());
}

// The records' readers keep the line the model has always logged for a member it keeps its value
// over.
void logRejected(const char* key, const json& value) {
    engine::log("model: member \"%s\" ignored, wrong type (%s)", key, value.type_name());
}

bool isIntegral(const json& v) {
    return v.is_number_integer() || v.is_number_unsigned();
}

// Writes out only on success. Unsigned is tested first because is_number_integer is also true for
// unsigned values, and reading 2^63 or more as int64_t would turn it negative.
template <typename Int>
bool toInteger(const json& v, Int& out) {
    using Limits = std::numeric_limits<Int>;
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(Limits::max())) return false;
        out = static_cast<Int>(u);
        return true;
    }
    if (v.is_number_integer()) {
        int64_t i = v.get<int64_t>();
        if (i < static_cast<int64_t>(Limits::min()) || i > static_cast<int64_t>(Limits::max())) return false;
        out = static_cast<Int>(i);
        return true;
    }
    if (v.is_number_float()) {
        // The upper bound is written as the negated minimum, exactly 2^31 or 2^63, since the
        // 64-bit maximum has no exact double. For 32 bits, 2147483647.5 passes and is cut to
        // 2147483647, while 2147483648.0 is refused. The check must precede the cast, which is
        // undefined for a value out of range.
        double d = v.get<double>();
        // Compare in double against bounds that are exactly representable.
        if (!std::isfinite(d) || d < static_cast<double>(Limits::min()) ||
            d >= -static_cast<double>(Limits::min())) {
            return false;
        }
        out = static_cast<Int>(d);
        return true;
    }
    return false;
}

}  // namespace

// Built once and kept for the whole run, so a getter can return a reference to it when there is no
// member to refer to.
const json& emptyObject() {
    static const json value = json::object();
    return value;
}

const json& emptyArray() {
    static const json value = json::array();
    return value;
}

bool has(const json& j, const char* key) {
    return member(j, key) != nullptr;
}

bool isObjectMember(const json& j, const char* key) {
    const json* v = member(j, key);
    return v && v->is_object();
}

bool isArrayMember(const json& j, const char* key) {
    const json* v = member(j, key);
    return v && v->is_array();
}

int32_t asInt(const json& value, int32_t fallback) {
    int32_t out = fallback;
    return toInteger(value, out) ? out : fallback;
}

int64_t asInt64(const json& value, int64_t fallback) {
    int64_t out = fallback;
    return toInteger(value, out) ? out : fallback;
}

double asNumber(const json& value, double fallback) {
    return value.is_number() ? value.get<double>() : fallback;
}

bool asFlag(const json& value, bool fallback) {
    if (value.is_boolean()) return value.get<bool>();
    if (isIntegral(value)) return value.get<int64_t>() != 0;
    if (value.is_number_float()) return value.get<double>() != 0.0;
    // Empty text is a real false, while text outside the listed forms, such as "yes" or "2", falls
    // through to the fallback.
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        // The unsigned char parameter matters: tolower is undefined for the negative values a
        // plain char can hold.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        if (text == "1" || text == "true") return true;
        if (text == "0" || text == "false" || text.empty()) return false;
    }
    return fallback;
}

std::string asString(const json& value, const std::string& fallback) {
    return value.is_string() ? value.get<std::string>() : fallback;
}

// A missing or null member gives the fallback silently; only a present value that does not
// convert, such as a text or 3000000000, is logged. A fraction like 4.7 is accepted and cut to 4.
int32_t getInt(const json& j, const char* key, int32_t fallback) {
    const json* v = member(j, key);
    if (!v) return fallback;
    int32_t out = fallback;
    if (!toInteger(*v, out)) {
        logWrongType(key, *v);
        return fallback;
    }
    return out;
}

int64_t getInt64(const json& j, const char* key, int64_t fallback) {
    const json* v = member(j, key);
    if (!v) return fallback;
    int64_t out = fallback;
    if (!toInteger(*v, out)) {
        logWrongType(key, *v);
        return fallback;
    }
    return out;
}

double getNumber(const json& j, const char* key, double fallback) {
    const json* v = member(j, key);
    if (!v) return fallback;
    if (!v->is_number()) {
        logWrongType(key, *v);
        return fallback;
    }
    return v->get<double>();
}

bool getBool(const json& j, const char* key, bool fallback) {
    const json* v = member(j, key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        logWrongType(key, *v);
        return fallback;
    }
    return v->get<bool>();
}

bool getFlag(const json& j, const char* key, bool fallback) {
    const json* v = member(j, key);
    return v ? asFlag(*v, fallback) : fallback;
}

std::string getString(const json& j, const char* key, const std::string& fallback) {
    const json* v = member(j, key);
    if (!v) return fallback;
    if (!v->is_string()) {
        logWrongType(key, *v);
        return fallback;
    }
    return v->get<std::string>();
}

// Spares a copy, but the reference is valid only as long as the member itself is neither changed
// nor destroyed.
const std::string& getStringRef(const json& j, const char* key) {
    static const std::string empty;
    const json* v = member(j, key);
    return v && v->is_string() ? v->get_ref<const std::string&>() : empty;
}

const json& getObject(const json& j, const char* key) {
    const json* v = member(j, key);
    if (v && v->is_object()) return *v;
    // A non-null value here must be of another kind; an absent member passes without a log line.
    if (v) logWrongType(key, *v);
    return emptyObject();
}

const json& getArray(const json& j, const char* key) {
    const json* v = member(j, key);
    if (v && v->is_array()) return *v;
    if (v) logWrongType(key, *v);
    return emptyArray();
}

namespace {

// The as* conversions give their fallback on a mismatch; two different fallbacks tell a real value
// from a rejected one without a second set of conversion rules.
template <typename T, typename Convert>
std::optional<T> convert(const json* v, const char* key, Convert fn, T a, T b) {
    if (!v) return std::nullopt;
    T first = fn(*v, a);
    // With fallbacks 0 and 1, a real 0 converts to 0 both times and is kept, while a text gives 0
    // and then 1 and is rejected. The second conversion runs only when the first result equals a,
    // so a value such as 7 is converted once.
    if (first == a && fn(*v, b) == b) {
        logRejected(key, *v);
        return std::nullopt;
    }
    return first;
}

}  // namespace

std::optional<int32_t> optInt(const json& j, const char* key) {
    return convert<int32_t>(member(j, key), key, asInt, 0, 1);
}

std::optional<int64_t> optInt64(const json& j, const char* key) {
    return convert<int64_t>(member(j, key), key, asInt64, 0, 1);
}

std::optional<int32_t> optStrictInt(const json& j, const char* key) {
    const json* v = member(j, key);
    int32_t out = 0;
    // isIntegral has to be asked as well, because toInteger alone would accept 3.0 and cut 3.7 to
    // 3.
    if (!v || !isIntegral(*v) || !toInteger(*v, out)) return std::nullopt;
    return out;
}

std::optional<float> optFloat(const json& j, const char* key) {
    const json* v = member(j, key);
    if (!v) return std::nullopt;
    if (!v->is_number()) {
        logRejected(key, *v);
        return std::nullopt;
    }
    double d = asNumber(*v);
    // Casting a double beyond float's range is undefined, so a value such as 1e39 is refused
    // before the cast.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        logRejected(key, *v);
        return std::nullopt;
    }
    return static_cast<float>(d);
}

std::optional<bool> optBool(const json& j, const char* key) {
    // A text like "yes" hands back each fallback in turn and so gives nothing, whereas "0" gives
    // false both times and counts as a value.
    return convert<bool>(member(j, key), key, asFlag, false, true);
}

std::optional<std::string> optString(const json& j, const char* key) {
    const json* v = member(j, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) {
        logRejected(key, *v);
        return std::nullopt;
    }
    return asString(*v);
}

std::optional<std::vector<int64_t>> optInt64List(const json& j, const char* key) {
    const json* v = member(j, key);
    if (!v) return std::nullopt;
    if (!v->is_array()) {
        logRejected(key, *v);
        return std::nullopt;
    }
    std::vector<int64_t> out;
    for (const json& element : *v) {
        // One bad element does not discard the list: [1, "x", 3] gives 1 and 3, so an index in the
        // result need not match the index in the source.
        if (auto value = convert<int64_t>(&element, key, asInt64, 0, 1)) out.push_back(*value);
    }
    return out;
}

std::optional<std::vector<std::string>> optStringList(const json& j, const char* key) {
    const json* v = member(j, key);
    if (!v) return std::nullopt;
    if (!v->is_array()) {
        logRejected(key, *v);
        return std::nullopt;
    }
    std::vector<std::string> out;
    for (const json& element : *v) {
        if (element.is_string()) {
            out.push_back(asString(element));
        } else {
            logRejected(key, element);
        }
    }
    return out;
}

namespace {

// The field is written only when the reader yields a value, so a default set beforehand survives
// an absent or mistyped member.
template <typename T, typename Read>
bool assign(const json& j, const char* key, T& field, Read read) {
    if (auto value = read(j, key)) {
        field = *value;
        return true;
    }
    return false;
}

}  // namespace

bool readInt(const json& j, const char* key, int32_t& field) { return assign(j, key, field, optInt); }
bool readInt64(const json& j, const char* key, int64_t& field) { return assign(j, key, field, optInt64); }
bool readFloat(const json& j, const char* key, float& field) { return assign(j, key, field, optFloat); }
bool readBool(const json& j, const char* key, bool& field) { return assign(j, key, field, optBool); }
bool readString(const json& j, const char* key, std::string& field) { return assign(j, key, field, optString); }

// Takes the count in 64 bits so that the comparison comes before the narrowing: with a bound of 9,
// 5000000000 gives 9 and -1 gives 0. The bound itself must not be negative.
int32_t boundedCount(int64_t count, int32_t bound, const char* key) {
    if (count >= 0 && count <= bound) return static_cast<int32_t>(count);
    engine::log("model: \"%s\" of %" PRId64 " held within 0..%d", key, count, bound);
    return count < 0 ? 0 : bound;
}

bool readCount(const json& j, const char* key, int32_t& field, int32_t bound) {
    // Read as 64 bits on purpose: optInt would refuse a count past the 32-bit range, and the field
    // would keep its old value instead of taking the bound.
    std::optional<int64_t> count = optInt64(j, key);
    if (!count) return false;
    field = boundedCount(*count, bound, key);
    return true;
}

bool readString(const json& j, const char* key, engine::Value& field) {
    if (auto value = optString(j, key)) {
        field = engine::Value(std::move(*value));
        return true;
    }
    return false;
}

// The two failures log separately: optString reports a member that is not a text, and this
// function a text that does not parse as a date. An absent member is silent.
std::optional<std::tm> optServerDate(const json& j, const char* key) {
    auto text = optString(j, key);
    if (!text) return std::nullopt;
    std::optional<std::tm> date = ZQUtils::serverDate(*text);
    if (!date) engine::log("model: member \"%s\" is not a server date", key);
    return date;
}

// A result of 0 can mean a real zero or no digits; optLeadingInt tells the two apart.
int32_t leadingInt(const std::string& text) {
    return optLeadingInt(text).value_or(0);
}

std::optional<int32_t> optLeadingInt(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t firstDigit = i;
    int64_t value = 0;
    // This is 2^31, one above the 32-bit maximum, so that a negative text can reach -2147483648.
    const int64_t limit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Clamping at each digit keeps the 64-bit value from overflowing however long the text is.
        // "99999999999" sticks at 2147483648 and leaves the function as 2147483647, or as
        // -2147483648 with a minus sign.
        value = std::min(limit, value * 10 + (text[i] - '0'));
    }
    // No digit followed the optional sign: "", "-" and "abc" give nothing, while "12abc" gives 12.
    // Leading spaces are not skipped, so " 5" gives nothing either.
    if (i == firstDigit) return std::nullopt;
    if (negative) return static_cast<int32_t>(-value);
    return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

json parse(const std::string& text) {
    return engine::JsonReader::read(text).value;
}

std::string dump(const json& value) {
    // The default error handler would throw on invalid UTF-8. The -1 keeps the output on one line,
    // and false leaves non-ASCII characters unescaped.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace ZQJson
