/*
 * Parses the text between pos_ and end_ in one forward pass by recursive descent, without needing
 * a terminating null. parse skips the prolog, takes the root tag and calls readValue, which hands
 * containers to readDict or readArray; those call readValue again for their children. The methods
 * share pos_, so their call order matters: readText stops on the '<' that the following
 * expectClose reads. A false from a step passes up to parse, which then returns a null Value.
 */
#include "engine/platform/PlistParser.h"

#include "engine/base/Nesting.h"

#include <cstring>

namespace engine {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool startsWith(const char* pos, const char* end, const char* prefix) {
    std::size_t n = std::strlen(prefix);
    return static_cast<std::size_t>(end - pos) >= n && std::memcmp(pos, prefix, n) == 0;
}

std::string trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

}  // namespace

Value PlistParser::parse(const char* text, std::size_t size) {
    if (!text) return Value();
    PlistParser parser(text, size);
    if (!parser.skipProlog()) return Value();
    Tag tag;
    if (!parser.nextTag(tag) || tag.closing) return Value();
    Value root;
    // The plist wrapper is optional: a bare value element is accepted as the root too. With the
    // wrapper, exactly one value must sit between its tags. Text after the root is not looked at.
    if (tag.name == "plist") {
        if (tag.selfClosing) return Value();
        Tag inner;
        if (!parser.nextTag(inner) || inner.closing) return Value();
        if (!parser.readValue(inner, root, 0) || !parser.expectClose("plist")) return Value();
    } else if (!parser.readValue(tag, root, 0)) {
        return Value();
    }
    return root;
}

// Skips the XML declaration, processing instructions, comments and the DOCTYPE before the root.
bool PlistParser::skipProlog() {
    while (true) {
        while (pos_ < end_ && isSpace(*pos_)) ++pos_;
        if (pos_ >= end_) return false;
        // isSpace does not cover a UTF-8 byte order mark, so it is stepped over here.
        if (startsWith(pos_, end_, "\xEF\xBB\xBF")) {
            pos_ += 3;
            continue;
        }
        if (startsWith(pos_, end_, "<?") || startsWith(pos_, end_, "<!")) {
            if (!skipMarkup()) return false;
            continue;
        }
        return *pos_ == '<';
    }
}

bool PlistParser::skipMarkup() {
    const char* terminator = ">";
    if (startsWith(pos_, end_, "<?")) terminator = "?>";
    // A comment may contain '>', so it needs the longer terminator.
    if (startsWith(pos_, end_, "<!--")) terminator = "-->";
    const char* found = nullptr;
    std::size_t n = std::strlen(terminator);
    // The search begins behind the two opening characters, and the bound keeps the compared bytes
    // before end_. Without a terminator pos_ stays where it was.
    for (const char* p = pos_ + 2; p + n <= end_; ++p) {
        if (std::memcmp(p, terminator, n) == 0) {
            found = p;
            break;
        }
    }
    if (!found) return false;
    pos_ = found + n;
    return true;
}

// Reads the next element tag, skipping whitespace and comments between elements.
bool PlistParser::nextTag(Tag& tag) {
    while (true) {
        while (pos_ < end_ && isSpace(*pos_)) ++pos_;
        if (pos_ >= end_ || *pos_ != '<') return false;
        if (startsWith(pos_, end_, "<!--") || startsWith(pos_, end_, "<?")) {
            if (!skipMarkup()) return false;
            continue;
        }
        break;
    }
    ++pos_;
    tag = Tag();
    if (pos_ < end_ && *pos_ == '/') {
        tag.closing = true;
        ++pos_;
    }
    const char* nameStart = pos_;
    while (pos_ < end_ && !isSpace(*pos_) && *pos_ != '>' && *pos_ != '/') ++pos_;
    tag.name.assign(nameStart, pos_);
    if (tag.name.empty()) return false;
    // Attributes (such as version="1.0") carry nothing we use; quoted text may hold '>'.
    char quote = 0;
    while (pos_ < end_) {
        char c = *pos_;
        // Inside quotes only the same quote character counts, so the '>' in version="a>b" does not
        // end the tag.
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            // At least '<' and one name character have been passed, so looking one back stays in
            // the buffer. Only a slash directly before the '>' makes the element self-closing; a
            // tag with a slash at both ends is refused.
            tag.selfClosing = pos_[-1] == '/';
            ++pos_;
            return !(tag.closing && tag.selfClosing);
        }
        ++pos_;
    }
    return false;
}

// Character data up to the next tag, with entities and CDATA sections decoded.
bool PlistParser::readText(std::string& text) {
    text.clear();
    while (pos_ < end_) {
        // CDATA and comments also begin with '<', so both are tested before the check that ends
        // the text. CDATA content is copied raw, with entities left undecoded.
        if (startsWith(pos_, end_, "<![CDATA[")) {
            const char* start = pos_ + 9;
            const char* p = start;
            while (p + 3 <= end_ && std::memcmp(p, "]]>", 3) != 0) ++p;
            if (p + 3 > end_) return false;
            text.append(start, p);
            pos_ = p + 3;
            continue;
        }
        if (startsWith(pos_, end_, "<!--")) {
            if (!skipMarkup()) return false;
            continue;
        }
        char c = *pos_;
        if (c == '<') return true;
        if (c == '&') {
            const char* semi = static_cast<const char*>(std::memchr(pos_, ';', static_cast<std::size_t>(end_ - pos_)));
            // The highest code point in hex, &#x10FFFF;, has its semicolon 9 characters after the
            // ampersand, so 12 leaves room while a stray '&' with a distant semicolon is refused.
            if (!semi || semi - pos_ > 12) return false;
            if (!decodeEntity(std::string(pos_ + 1, semi), text)) return false;
            pos_ = semi + 1;
            continue;
        }
        text.push_back(c);
        ++pos_;
    }
    return false;
}

bool PlistParser::decodeEntity(const std::string& entity, std::string& out) {
    if (entity == "lt") out.push_back('<');
    else if (entity == "gt") out.push_back('>');
    else if (entity == "amp") out.push_back('&');
    else if (entity == "quot") out.push_back('"');
    else if (entity == "apos") out.push_back('\'');
    else if (entity.size() > 1 && entity[0] == '#') {
        // Takes #65 and #x41 alike: both give code point 65, the letter A.
        bool hex = entity[1] == 'x' || entity[1] == 'X';
        std::string digits = entity.substr(hex ? 2 : 1);
        if (digits.empty()) return false;
        char* stop = nullptr;
        unsigned long codePoint = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
        // stop must sit on the terminating null, which refuses leftovers such as the G in #x4G;
        // the range ends at Unicode's last code point.
        if (*stop != '\0' || codePoint == 0 || codePoint > 0x10FFFF) return false;
        appendUtf8(codePoint, out);
    } else {
        return false;
    }
    return true;
}

// The first byte tells the length and each following byte carries six bits. 0xE9 takes two bytes:
// 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9. 0x20AC takes three: 0xE2, 0x82, 0xAC.
void PlistParser::appendUtf8(unsigned long cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool PlistParser::expectClose(const std::string& name) {
    Tag tag;
    return nextTag(tag) && tag.closing && tag.name == name;
}

bool PlistParser::readValue(const Tag& open, Value& out, int depth) {
    // A scalar may sit inside kMaxNesting containers; a container may not open below them.
    const bool container = open.name == "dict" || open.name == "array";
    // depth counts the containers around this value, 0 for the root, and bounds the recursion. A
    // closing tag here means a value is missing, as when a dict ends right after a key.
    if (open.closing || depth > kMaxNesting || (container && depth >= kMaxNesting)) return false;
    if (open.name == "true" || open.name == "false") {
        out = Value(open.name == "true");
        return open.selfClosing || expectClose(open.name);
    }
    if (open.name == "dict") {
        if (open.selfClosing) {
            out = Value(ValueMap());
            return true;
        }
        return readDict(out, depth);
    }
    if (open.name == "array") {
        if (open.selfClosing) {
            out = Value(ValueVector());
            return true;
        }
        return readArray(out, depth);
    }
    // An empty element goes through readScalar like one with empty text, so an unknown name still
    // fails.
    if (open.selfClosing) {
        out = Value(std::string());
        return readScalar(open.name, out);
    }
    std::string text;
    // A child element inside a scalar fails here, since expectClose finds an opening tag.
    if (!readText(text) || !expectClose(open.name)) return false;
    out = Value(std::move(text));
    return readScalar(open.name, out);
}

// Turns the element text (already in out as a string) into the element's type.
bool PlistParser::readScalar(const std::string& name, Value& out) {
    // Kept as read, surrounding white space included.
    if (name == "string" || name == "date") return true;
    if (name == "data") {
        // Base64 text is often wrapped and indented, so its white space is removed. The result is
        // collected apart because out is still being read.
        std::string compact;
        for (char c : out.asString()) {
            if (!isSpace(c)) compact.push_back(c);
        }
        out = Value(std::move(compact));
        return true;
    }
    if (name == "integer") {
        out = Value(Value(trimmed(out.asString())).asInt64());
        return true;
    }
    if (name == "real") {
        out = Value(Value(trimmed(out.asString())).asDouble());
        return true;
    }
    // An unknown element name fails the whole parse instead of being skipped.
    return false;
}

bool PlistParser::readDict(Value& out, int depth) {
    ValueMap map;
    while (true) {
        Tag tag;
        if (!nextTag(tag)) return false;
        if (tag.closing) {
            if (tag.name != "dict") return false;
            out = Value(std::move(map));
            return true;
        }
        if (tag.name != "key") return false;
        std::string key;
        // A self-closing key element gives the empty key; other key text is used untrimmed.
        if (!tag.selfClosing && (!readText(key) || !expectClose("key"))) return false;
        Tag valueTag;
        if (!nextTag(valueTag)) return false;
        Value value;
        if (!readValue(valueTag, value, depth + 1)) return false;
        // A repeated key keeps its last value.
        map[key] = std::move(value);
    }
}

// Collects children in document order until array closes. Each child is read one level deeper, and
// readValue checks that depth.
bool PlistParser::readArray(Value& out, int depth) {
    ValueVector vector;
    while (true) {
        Tag tag;
        if (!nextTag(tag)) return false;
        if (tag.closing) {
            if (tag.name != "array") return false;
            out = Value(std::move(vector));
            return true;
        }
        Value value;
        if (!readValue(tag, value, depth + 1)) return false;
        vector.push_back(std::move(value));
    }
}

}  // namespace engine
