#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// Checked reads of server JSON. Server data is outside input: a member may be missing, null or of
// the wrong type. "Present" means the member exists and is not null; a wrong type gives the
// fallback and one log line naming the key. Nothing here throws.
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

// Parses text without throwing; invalid or truncated text, or text nested deeper than
// engine::kMaxNesting, gives a discarded value (is_discarded()).
json parse(const std::string& text);
// Compact serialisation that never throws: invalid UTF-8 in strings is replaced.
std::string dump(const json& value);

}  // namespace ZQJson
