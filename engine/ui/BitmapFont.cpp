/*
 * Reads the text form of a bitmap font into metrics and uses them to lay out text. load looks in a
 * cache shared by the whole program, then reads the file and passes it to parse, which feeds it
 * line by line to parseLine. The result is shared and constant, so a font that a caller holds
 * outlives clearCache.
 */
#include "engine/ui/BitmapFont.h"

#include <cstdlib>
#include <sstream>

#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

using Cache = std::unordered_map<std::string, std::shared_ptr<const BitmapFont>>;

Cache& cache() {
    static Cache fonts;
    return fonts;
}

// `key=value` pairs of one line; quoted values keep their spaces.
std::unordered_map<std::string, std::string> attributesOf(const std::string& line) {
    std::unordered_map<std::string, std::string> attributes;
    // Skips the tag word at the start of the line; a line without a space has no attributes.
    size_t i = line.find(' ');
    while (i != std::string::npos && i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const size_t equals = line.find('=', i);
        if (equals == std::string::npos) break;
        const std::string key = line.substr(i, equals - i);
        size_t valueStart = equals + 1;
        size_t valueEnd;
        if (valueStart < line.size() && line[valueStart] == '"') {
            ++valueStart;
            valueEnd = line.find('"', valueStart);
            if (valueEnd == std::string::npos) valueEnd = line.size();
            // Steps past the closing quote. If it is missing, the value runs to the end of the
            // line and i lands beyond it, which ends the loop.
            i = valueEnd + 1;
        } else {
            valueEnd = line.find(' ', valueStart);
            if (valueEnd == std::string::npos) valueEnd = line.size();
            i = valueEnd;
        }
        attributes[key] = line.substr(valueStart, valueEnd - valueStart);
    }
    return attributes;
}

// A missing key and a value that is not a number both give 0.
float numberOf(const std::unordered_map<std::string, std::string>& attributes, const char* key) {
    auto found = attributes.find(key);
    return found == attributes.end() ? 0.f : std::strtof(found->second.c_str(), nullptr);
}

bool startsWith(const std::string& line, const char* word) {
    // The added space keeps "char" from matching a "chars" line.
    const std::string prefix = std::string(word) + ' ';
    return line.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& fntPath) {
    auto found = cache().find(fntPath);
    if (found != cache().end()) return found->second;
    const std::string text = FileUtils::getInstance()->getStringFromFile(fntPath);
    auto font = text.empty() ? nullptr : parse(text);
    // A null result is stored too, so a missing or unusable file is not read again until
    // clearCache.
    cache().emplace(fntPath, font);
    return font;
}

std::shared_ptr<const BitmapFont> BitmapFont::parse(const std::string& text) {
    auto font = std::make_shared<BitmapFont>();
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // getline leaves the carriage return of Windows line ends, which would otherwise stick to
        // the last value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        font->parseLine(line);
    }
    if (!font->hasCommon_ || font->lineHeight_ <= 0) return nullptr;
    return font;
}

void BitmapFont::clearCache() { cache().clear(); }

void BitmapFont::parseLine(const std::string& line) {
    if (startsWith(line, "char")) {
        const auto attributes = attributesOf(line);
        const float id = numberOf(attributes, "id");
        // Checks the range, which ends at the last Unicode code point, before the cast from float.
        if (id >= 0 && id <= 0x10FFFF) advances_[static_cast<char32_t>(id)] = numberOf(attributes, "xadvance");
    } else if (startsWith(line, "common")) {
        lineHeight_ = numberOf(attributesOf(line), "lineHeight");
        hasCommon_ = true;
    } else if (startsWith(line, "info")) {
        // The size may be written as a negative number; only its magnitude is kept.
        nominalSize_ = std::abs(numberOf(attributesOf(line), "size"));
    } else if (startsWith(line, "page")) {
        const auto attributes = attributesOf(line);
        auto file = attributes.find("file");
        // With several pages, the first one that names a file is kept.
        if (file != attributes.end() && pageFile_.empty()) pageFile_ = file->second;
    }
}

float BitmapFont::advance(char32_t codePoint) const {
    auto found = advances_.find(codePoint);
    return found == advances_.end() ? 0.f : found->second;
}

TextLayout::Block BitmapFont::layout(const std::string& text, float scale, float maxWidth) const {
    // Line height and advances take the same scale, so maxWidth is compared in scaled units.
    return TextLayout::layout(text, maxWidth, lineHeight_ * scale,
                              [this, scale](char32_t cp) { return advance(cp) * scale; });
}

}  // namespace engine
