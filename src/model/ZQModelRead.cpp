/*
 * Reads typed members out of server JSON without throwing on a missing or mistyped one. Each opt
 * function finds the member, checks or converts it, and returns an empty optional after logging a
 * mismatch. The read functions build on these and touch the caller's field only when a value came
 * back. Counts and leading integers are clamped to their range instead of being rejected.
 */
#include "model/ZQModelRead.h"

#include "engine/base/Log.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cinttypes>
#include <cmath>
#include <limits>

namespace ZQModelRead {

namespace {

const json* member(const json& j, const char* key) {
    // Anything but an object has no members, so a list or text passed as the record reads as if
    // the member were absent.
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    // An explicit null counts as absent and is therefore not logged as a wrong type.
    if (it == j.end() || it->is_null()) return nullptr;
    return &*it;
}

void logRejected(const char* key, const json& value) {
    engine::log("model: member \"%s\" ignored, wrong type (%s)", key, value.type_name());
}

// ZQJson's conversions give their fallback on a mismatch; two different fallbacks tell a real value
// from a rejected one without a second set of conversion rules.
template <typename T, typename Convert>
std::optional<T> convert(const json* v, const char* key, Convert fn, T a, T b) {
    if (!v) return std::nullopt;
    T first = fn(*v, a);
    // With fallbacks 0 and 1, a real 0 converts to 0 both times and is kept, while a rejected
    // value gives 0 and then 1. A real 5 differs from the first fallback and needs no second
    // conversion.
    if (first == a && fn(*v, b) == b) {
        logRejected(key, *v);
        return std::nullopt;
    }
    return first;
}

}  // namespace

std::optional<int32_t> optInt(const json& j, const char* key) {
    return convert<int32_t>(member(j, key), key, ZQJson::asInt, 0, 1);
}

std::optional<int64_t> optInt64(const json& j, const char* key) {
    return convert<int64_t>(member(j, key), key, ZQJson::asInt64, 0, 1);
}

std::optional<float> optFloat(const json& j, const char* key) {
    const json* v = member(j, key);
    if (!v) return std::nullopt;
    if (!v->is_number()) {
        logRejected(key, *v);
        return std::nullopt;
    }
    double d = ZQJson::asNumber(*v);
    // Checked before the cast, because converting a double beyond float's range is undefined. A
    // value such as 1e300 is rejected, not clamped.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        logRejected(key, *v);
        return std::nullopt;
    }
    return static_cast<float>(d);
}

std::optional<bool> optBool(const json& j, const char* key) {
    return convert<bool>(member(j, key), key, ZQJson::asFlag, false, true);
}

std::optional<std::string> optString(const json& j, const char* key) {
    const json* v = member(j, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) {
        logRejected(key, *v);
        return std::nullopt;
    }
    return ZQJson::asString(*v);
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
        // A bad element is dropped and the rest move up, so positions in the result may differ
        // from those in the JSON. An empty array gives an empty list, not an empty optional.
        if (auto value = convert<int64_t>(&element, key, ZQJson::asInt64, 0, 1)) out.push_back(*value);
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
            out.push_back(ZQJson::asString(element));
        } else {
            logRejected(key, element);
        }
    }
    return out;
}

namespace {

// The reader passed in decides which types are accepted; the field is written only on success.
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

int32_t boundedCount(int64_t count, int32_t bound, const char* key) {
    // With a bound of 9, a count of 4 passes, 12 becomes 9 and -3 becomes 0.
    if (count >= 0 && count <= bound) return static_cast<int32_t>(count);
    engine::log("model: \"%s\" of %" PRId64 " held within 0..%d", key, count, bound);
    return count < 0 ? 0 : bound;
}

bool readCount(const json& j, const char* key, int32_t& field, int32_t bound) {
    // Read as 64 bits so that a count too large for 32 bits reaches the clamp with its real value.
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

std::optional<std::tm> optServerDate(const json& j, const char* key) {
    auto text = optString(j, key);
    if (!text) return std::nullopt;
    // The parser gives a zeroed time (day 0) for a text of another form.
    std::tm date = ZQUtils::timeFromUTCDateStringFromServer(*text);
    // A real date has a day of at least 1, so day 0 can only mean that parsing failed.
    if (date.tm_mday == 0) {
        engine::log("model: member \"%s\" is not a server date", key);
        return std::nullopt;
    }
    return date;
}

int32_t leadingInt(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    // A plus sign is accepted as well; a sign without digits after it gives 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t value = 0;
    // One above the largest int32_t, which is the magnitude of the smallest one, so that
    // "-2147483648" is read exactly.
    const int64_t limit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Clamping at every digit keeps the product far inside 64 bits however long the text is.
        // Reading stops at the first other character: "12abc" gives 12.
        value = std::min(limit, value * 10 + (text[i] - '0'));
    }
    if (negative) return static_cast<int32_t>(-value);
    // A positive value may still sit at the limit, one too many for int32_t, so "2147483648" gives
    // 2147483647.
    return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

}  // namespace ZQModelRead
