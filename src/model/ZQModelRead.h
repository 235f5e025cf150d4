#pragma once

#include "engine/base/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

// Reads of the records' server members: a member yields a value only when it is present (exists and
// is not null) and of its type. A member of another type gives nothing and one log line naming the
// key, so the caller keeps what it held.
namespace ZQModelRead {

using json = nlohmann::json;

std::optional<int32_t> optInt(const json& j, const char* key);
std::optional<int64_t> optInt64(const json& j, const char* key);
std::optional<float> optFloat(const json& j, const char* key);
// The server's booleans: true/false, 0/1 and the texts "0"/"1"/"true"/"false" (ZQJson::asFlag).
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

}  // namespace ZQModelRead
