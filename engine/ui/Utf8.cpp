/*
 * Converts between UTF-8 bytes and code points. decodeAt takes one step of a walk, and decode,
 * count, byteRange and substring all move on by the byte count it returns, so they number code
 * points alike. encode goes the other way and puts U+FFFD in place of values that UTF-8 cannot
 * hold.
 */
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

size_t Utf8::decodeAt(const std::string& text, size_t offset, char32_t& codePoint) {
    if (offset >= text.size()) {
        codePoint = 0;
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[offset]);
    size_t length = 1;
    char32_t value = lead;
    // Smallest value that needs this many bytes; anything below it is an overlong form. C0 80
    // gives 0, below 0x80, and so decodes as two replacements, one per byte.
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        codePoint = REPLACEMENT;
        return 1;
    }
    // A sequence cut off by the end of the text spans one byte, not the rest: a final E2 82
    // decodes as two replacements.
    if (offset + length > text.size()) {
        codePoint = REPLACEMENT;
        return 1;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!isContinuation(byte)) {
            codePoint = REPLACEMENT;
            return 1;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        value = (value << 6) | (byte & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    codePoint = (value < minimum || value > 0x10FFFF || surrogate) ? REPLACEMENT : value;
    // A real U+FFFD in the text (EF BF BD) is valid and spans its 3 bytes; a rejected sequence
    // spans one, so the walk resumes at the next byte.
    return codePoint == REPLACEMENT && value != REPLACEMENT ? 1 : length;
}

std::vector<char32_t> Utf8::decode(const std::string& text) {
    std::vector<char32_t> result;
    // An upper bound, since a code point takes at least one byte.
    result.reserve(text.size());
    char32_t codePoint = 0;
    for (size_t offset = 0, step; (step = decodeAt(text, offset, codePoint)) > 0; offset += step) {
        result.push_back(codePoint);
    }
    return result;
}

std::string Utf8::encode(char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = REPLACEMENT;
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string Utf8::encode(const std::vector<char32_t>& codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) out += encode(cp);
    return out;
}

size_t Utf8::count(const std::string& text) {
    size_t total = 0;
    char32_t codePoint = 0;
    for (size_t offset = 0, step; (step = decodeAt(text, offset, codePoint)) > 0; offset += step) ++total;
    return total;
}

// Walks from the start on each call, so calling it for every index in a loop takes quadratic time.
std::pair<size_t, size_t> Utf8::byteRange(const std::string& text, size_t index) {
    char32_t codePoint = 0;
    size_t offset = 0;
    for (size_t i = 0;; ++i) {
        const size_t step = decodeAt(text, offset, codePoint);
        if (step == 0) return {text.size(), 0};
        if (i == index) return {offset, step};
        offset += step;
    }
}

std::string Utf8::substring(const std::string& text, size_t first, size_t length) {
    const size_t begin = byteRange(text, first).first;
    if (length == 0 || begin >= text.size()) return {};
    char32_t codePoint = 0;
    size_t end = begin;
    for (size_t i = 0; i < length; ++i) {
        const size_t step = decodeAt(text, end, codePoint);
        // A length that reaches past the end gives what is left of the text.
        if (step == 0) break;
        end += step;
    }
    return text.substr(begin, end - begin);
}

// The line feed is left out: TextLayout cuts paragraphs at it before it looks for spaces.
bool Utf8::isSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x00A0 || cp == 0x3000;
}

}  // namespace engine
