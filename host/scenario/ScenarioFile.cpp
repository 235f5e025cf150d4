#include "host/scenario/ScenarioFile.h"

#include "host/scenario/ScenarioError.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace zqhost {

namespace {

// nlohmann's message carries its own prefix and position; keep only the explanation.
std::string explanationOf(const nlohmann::json::parse_error& error) {
    std::string text = error.what();
    const std::string marker = ": ";
    std::size_t prefixEnd = text.find("parse error");
    if (prefixEnd != std::string::npos) {
        std::size_t colon = text.find(marker, prefixEnd);
        if (colon != std::string::npos) {
            return text.substr(colon + marker.size());
        }
    }
    return text;
}

}  // namespace

nlohmann::json ScenarioFile::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ScenarioError(path + ": cannot be read: " + std::strerror(errno));
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        throw ScenarioError(path + ": cannot be read");
    }
    return parse(text.str(), path);
}

nlohmann::json ScenarioFile::parse(const std::string& text, const std::string& source) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // error.byte counts from 1 and points at the last byte read, which is where the fault shows.
        std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
        throw ScenarioError(source + ":" + positionOf(text, offset) + ": not valid JSON: " + explanationOf(error));
    }
}

std::string ScenarioFile::positionOf(const std::string& text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    const std::size_t end = offset < text.size() ? offset : text.size();
    for (std::size_t i = 0; i < end; ++i) {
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
