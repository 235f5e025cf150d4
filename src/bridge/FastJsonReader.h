#pragma once

#include "engine/base/JsonReader.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>

// The bridge's parse of the texts that come in from the platform: a SIMD parse into a compact
// document, converted into the client's JSON value in one walk. A text that the fast parse refuses
// for any reason (not JSON, nested too deep, a number it cannot hold) is read again by
// engine::JsonReader, so that every text gets exactly the value, fault and explanation that reader
// gives; nothing nested deeper than the bound is ever converted.
class FastJsonReader {
public:
    static engine::JsonReader::Result read(const std::string& text, int maxDepth = engine::kMaxNesting);

    using EnvelopeSink = std::function<void(std::string_view name, nlohmann::json&& params)>;
    // One pass over an envelope: an object whose (last) member nameKey is a text gives that text and
    // the value of its (last) member paramsKey, null when absent, to the sink, and true; the name
    // lives only for the call. Any other text gives false and nothing: the caller reads it the
    // general way, for its faults and their logs.
    static bool readEnvelope(const std::string& text, std::string_view nameKey, std::string_view paramsKey,
                             const EnvelopeSink& sink);
};
