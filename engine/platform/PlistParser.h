#pragma once

#include "engine/base/Value.h"

#include <cstddef>
#include <string>

namespace engine {

// Reads XML property lists into a Value: dict -> MAP, array -> VECTOR, string/date/data -> STRING
// (data keeps its base64 text), integer -> INTEGER, real -> DOUBLE, true/false -> BOOLEAN.
// Malformed text gives a null Value.
class PlistParser {
public:
    static Value parse(const char* text, std::size_t size);

private:
    PlistParser(const char* text, std::size_t size) : pos_(text), end_(text + size) {}

    struct Tag {
        std::string name;
        bool closing = false;
        bool selfClosing = false;
    };

    bool skipProlog();
    bool skipMarkup();
    bool nextTag(Tag& tag);
    bool readText(std::string& text);
    bool readValue(const Tag& open, Value& out, int depth);
    bool readDict(Value& out, int depth);
    bool readArray(Value& out, int depth);
    bool readScalar(const std::string& name, Value& out);
    bool expectClose(const std::string& name);
    static bool decodeEntity(const std::string& entity, std::string& out);
    static void appendUtf8(unsigned long codePoint, std::string& out);

    const char* pos_;
    const char* end_;
};

}  // namespace engine
