#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// UTF-8 helpers. Malformed bytes never stop a walk: each one counts as a single U+FFFD code point,
// so counts, indices and byte ranges stay consistent with one another on any input.
class Utf8 {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    // Decodes the code point starting at `offset`; returns the number of bytes it spans (0 at the end).
    static size_t decodeAt(const std::string& text, size_t offset, char32_t& codePoint);
    static std::vector<char32_t> decode(const std::string& text);
    static std::string encode(char32_t codePoint);
    static std::string encode(const std::vector<char32_t>& codePoints);
    static size_t count(const std::string& text);
    // Byte offset and byte length of the code point at `index`; {text.size(), 0} past the end.
    static std::pair<size_t, size_t> byteRange(const std::string& text, size_t index);
    // The code points [first, first + length) as text.
    static std::string substring(const std::string& text, size_t first, size_t length);
    static bool isSpace(char32_t codePoint);
};

}  // namespace engine
