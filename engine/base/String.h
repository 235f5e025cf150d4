/*
 * Holds a std::string in a reference-counted object, so that text can sit in the same containers
 * as other Ref objects.
 */
#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace engine {

// A reference-counted text; the number conversions follow Value's ("12" -> 12, "true" -> true).
class String : public Ref {
public:
    static String* create(const std::string& text);
    static String* create(std::string&& text);

    // The pointer is good only until setString() or the object's destruction.
    const char* getCString() const { return text_.c_str(); }
    const std::string& getString() const { return text_; }
    void setString(const std::string& text) { text_ = text; }
    // Counts bytes, so a UTF-8 letter such as "à" counts as more than one.
    std::size_t length() const { return text_.size(); }

    int intValue() const;
    int64_t int64Value() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const;

    bool isEqual(const Ref* other) const;

private:
    explicit String(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

}  // namespace engine
