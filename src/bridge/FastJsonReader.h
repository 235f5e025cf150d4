#pragma once

#include "engine/base/JsonReader.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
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
    // The largest text whose parse buffers a thread keeps for the next parse. The largest answers the
    // server sends (the room lists) are about 100 KB; past this size the buffers go back after the
    // parse, as a phone has little memory to hold them for the rest of the run.
    static constexpr std::size_t kMaxKeptCapacity = 1024 * 1024;

    static engine::JsonReader::Result read(const std::string& text, int maxDepth = engine::kMaxNesting);

    using EnvelopeSink = std::function<void(std::string_view name, nlohmann::json&& params)>;
    // One pass over an envelope: an object whose (last) member nameKey is a text gives that text and
    // the value of its (last) member paramsKey, null when absent, to the sink, and true; the name
    // lives only for the call. Any other text gives false and nothing: the caller reads it the
    // general way, for its faults and their logs.
    static bool readEnvelope(const std::string& text, std::string_view nameKey, std::string_view paramsKey,
                             const EnvelopeSink& sink);

    // The size of text the calling thread's parse buffers hold now.
    static std::size_t keptCapacity();
};
