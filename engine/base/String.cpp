/*
 * Creates pooled strings and answers number queries by building a temporary Value from the text.
 * Nothing is cached, so each call parses again and sees the latest setString().
 */
#include "engine/base/String.h"

#include "engine/base/Value.h"

#include <utility>

namespace engine {

String* String::create(const std::string& text) {
    auto* string = new String(text);
    string->autorelease();
    return string;
}

String* String::create(std::string&& text) {
    auto* string = new String(std::move(text));
    string->autorelease();
    return string;
}

int String::intValue() const { return Value(text_).asInt(); }
int64_t String::int64Value() const { return Value(text_).asInt64(); }
float String::floatValue() const { return Value(text_).asFloat(); }
double String::doubleValue() const { return Value(text_).asDouble(); }
bool String::boolValue() const { return Value(text_).asBool(); }

bool String::isEqual(const Ref* other) const {
    // The cast gives null for a null pointer or another type, so both compare unequal.
    auto* string = dynamic_cast<const String*>(other);
    return string != nullptr && string->text_ == text_;
}

}  // namespace engine
