#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace zqhost {

// Reads a scenario file as JSON. Throws ScenarioError with "<file>:<line>:<column>: ..." when the
// text is not JSON (or is nested deeper than engine::kMaxNesting), and "<file>: ..." when the file cannot be read.
class ScenarioFile {
public:
    static nlohmann::json load(const std::string& path);
    static nlohmann::json parse(const std::string& text, const std::string& source);

    // "line:column" (both from 1) of the byte at `offset` (from 0) in `text`; columns count code
    // points, so Vietnamese text gives the column an editor shows.
    static std::string positionOf(const std::string& text, std::size_t offset);
};

}  // namespace zqhost
