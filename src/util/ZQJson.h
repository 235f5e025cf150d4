#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Value;
}

// Checked reads of server JSON, the one set the client reads server data with. Server data is
// outside input: a member may be missing, null or of the wrong type. "Present" means the member
// exists and is not null; a wrong type gives the fallback (or nothing) and one log line naming the
// key. Nothing here throws.
namespace ZQJson {

using json = nlohmann::json;

bool has(const json& j, const char* key);
bool isObjectMember(const json& j, const char* key);
bool isArrayMember(const json& j, const char* key);

int32_t getInt(const json& j, const char* key, int32_t fallback = 0);
int64_t getInt64(const json& j, const char* key, int64_t fallback = 0);
double getNumber(const json& j, const char* key, double fallback = 0);
// Strict: only a JSON boolean counts.
bool getBool(const json& j, const char* key, bool fallback = false);
// Lenient, for flags the server sends as true/false, 0/1 or "0"/"1"/"true"/"false":
// true is a true boolean, a non-zero number, or the text "1" or "true" (any case).
bool getFlag(const json& j, const char* key, bool fallback = false);
std::string getString(const json& j, const char* key, const std::string& fallback = std::string());
// The member's own text, or a shared empty text when it is absent or not a text, without a log
// line: for the members that many readers of one message look at (a push's "method").
const std::string& getStringRef(const json& j, const char* key);
// A shared empty object / array when the member is absent or of another kind.
const json& getObject(const json& j, const char* key);
const json& getArray(const json& j, const char* key);

// The same reads on a value itself (array elements, whole documents).
int32_t asInt(const json& value, int32_t fallback = 0);
int64_t asInt64(const json& value, int64_t fallback = 0);
double asNumber(const json& value, double fallback = 0);
bool asFlag(const json& value, bool fallback = false);
std::string asString(const json& value, const std::string& fallback = std::string());

const json& emptyObject();
const json& emptyArray();

// Reads of the records' members: a member yields a value only when it is present and of its type.
// A member of another type gives nothing and one log line naming the key, so the caller keeps what
// it held.
std::optional<int32_t> optInt(const json& j, const char* key);
std::optional<int64_t> optInt64(const json& j, const char* key);
// Only a JSON integer within the 32-bit range: a fraction, a float of any value, a text or a larger
// integer give nothing, without a log line (the caller says what it refuses).
std::optional<int32_t> optStrictInt(const json& j, const char* key);
std::optional<float> optFloat(const json& j, const char* key);
// The server's booleans, in the forms asFlag takes.
std::optional<bool> optBool(const json& j, const char* key);
std::optional<std::string> optString(const json& j, const char* key);
// Elements that are not integers are dropped with a log line.
std::optional<std::vector<int64_t>> optInt64List(const json& j, const char* key);
std::optional<std::vector<std::string>> optStringList(const json& j, const char* key);

// Assigns the member to `field` when present and of its type; true when assigned.
bool readInt(const json& j, const char* key, int32_t& field);
bool readInt64(const json& j, const char* key, int64_t& field);
bool readFloat(const json& j, const char* key, float& field);
bool readBool(const json& j, const char* key, bool& field);
bool readString(const json& j, const char* key, std::string& field);
// A count the server sends that sizes memory or a loop (seats, list lengths): an integer of any
// size is held within [0, bound], with a log line when it was outside; true when assigned.
bool readCount(const json& j, const char* key, int32_t& field, int32_t bound);
int32_t boundedCount(int64_t count, int32_t bound, const char* key);
// A text member into a variant field (the field then holds a string value).
bool readString(const json& j, const char* key, engine::Value& field);

// A server date member ("%Y-%m-%dT%H:%M:%SZ") as a broken-down UTC time; absent, of another type
// or not of the server's form gives nothing.
std::optional<std::tm> optServerDate(const json& j, const char* key);

// A decimal integer from the leading digits of a text (an optional "-" first); 0 when there are
// none, saturated to the 32-bit range. Map keys of the server ("3": ...) are read this way.
int32_t leadingInt(const std::string& text);
// The same reading, but nothing when no digit leads the text (after the optional sign).
std::optional<int32_t> optLeadingInt(const std::string& text);

// Arithmetic on numbers the server sends: sums and products stop at the 64-bit limits instead of
// wrapping around (which is undefined), so a hostile amount shows as the largest amount, not as a
// negative one.
int64_t addSaturated(int64_t a, int64_t b);
int64_t subtractSaturated(int64_t a, int64_t b);
int64_t multiplySaturated(int64_t a, int64_t b);
// The amount times a factor, cut towards zero; outside the 64-bit range it stops at the limit, and
// a factor that is not a number gives 0.
int64_t multiplySaturated(int64_t amount, double factor);
// part × 100 / (whole × wholeFactor), cut towards zero whatever the signs, worked in 128 bits; 0 when
// the divisor is 0, and a share beyond the 64-bit range stops at the limit of its sign.
int64_t percentOf(int64_t part, int64_t whole, int64_t wholeFactor = 1);

// Parses text without throwing; invalid or truncated text, or text nested deeper than
// engine::kMaxNesting, gives a discarded value (is_discarded()).
json parse(const std::string& text);
// Compact serialisation that never throws: invalid UTF-8 in strings is replaced.
std::string dump(const json& value);

}  // namespace ZQJson
