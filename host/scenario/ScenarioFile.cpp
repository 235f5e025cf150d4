/*
 * Turns a file's bytes, or text already in memory, into a JSON value, and turns the reader's byte
 * offset of a syntax error into the line and column that the thrown ScenarioError names.
 */
#include "host/scenario/ScenarioFile.h"

#include "engine/base/JsonReader.h"
#include "host/scenario/ScenarioError.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace zqhost {

nlohmann::json ScenarioFile::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ScenarioError(path + ": cannot be read: " + std::strerror(errno));
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on `text`, not on `in`, so it passes this test and parse
    // receives an empty string.
    if (in.bad()) {
        throw ScenarioError(path + ": cannot be read");
    }
    return parse(text.str(), path);
}

nlohmann::json ScenarioFile::parse(const std::string& text, const std::string& source) {
    engine::JsonReader::Result parsed = engine::JsonReader::read(text);
    if (!parsed.ok()) {
        throw ScenarioError(source + ":" + positionOf(text, parsed.offset) + ": not valid JSON: " + parsed.explanation);
    }
    return std::move(parsed.value);
}

std::string ScenarioFile::positionOf(const std::string& text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    const std::size_t end = offset < text.size() ? offset : text.size();
    for (std::size_t i = 0; i < end; ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 code point and leave the column alone: in
        // "é{" the brace is at offset 2 but at 1:2.
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

}  // namespace zqhost
