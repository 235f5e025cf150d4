#include "engine/base/JsonReader.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

using json = nlohmann::json;

// Builds the value as the parser reads it and stops the parse at the first container that would
// open one level too many, so that a hostile text costs no more than its first kMaxNesting levels.
class BoundedBuilder {
public:
    explicit BoundedBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(json::number_integer_t value) { return add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return add(value); }
    bool number_float(json::number_float_t value, const json::string_t&) { return add(value); }
    bool string(json::string_t& value) { return add(std::move(value)); }
    bool binary(json::binary_t& value) { return add(json::binary(std::move(value))); }

    bool start_object(std::size_t) { return open(json::value_t::object); }
    bool key(json::string_t& name) {
        member_ = &(*open_.back())[std::move(name)];
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(json::value_t::array); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t position, const std::string&, const json::exception& error) {
        fault_ = JsonReader::Fault::NotJson;
        offset_ = position > 0 ? position - 1 : 0;
        explanation_ = explanationOf(error);
        return false;
    }

    JsonReader::Result finish(bool parsed) {
        JsonReader::Result result;
        if (parsed && fault_ == JsonReader::Fault::None) {
            result.value = std::move(root_);
            return result;
        }
        result.value = json(json::value_t::discarded);
        result.fault = fault_ == JsonReader::Fault::None ? JsonReader::Fault::NotJson : fault_;
        result.offset = offset_;
        result.explanation = explanation_;
        return result;
    }

private:
    // The library's message carries its exception name and, for syntax errors, the position;
    // only the explanation is kept ("[json.exception.parse_error.101] parse error at line 1,
    // column 5: syntax error ..." or "[json.exception.out_of_range.406] number overflow ...").
    static std::string explanationOf(const json::exception& error) {
        std::string text = error.what();
        const std::size_t nameEnd = text.rfind("[json.exception", 0) == 0 ? text.find("] ") : std::string::npos;
        if (nameEnd != std::string::npos) text.erase(0, nameEnd + 2);
        const std::size_t positionEnd = text.rfind("parse error", 0) == 0 ? text.find(": ") : std::string::npos;
        if (positionEnd != std::string::npos) text.erase(0, positionEnd + 2);
        return text;
    }

    json* place(json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& container = *open_.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        *member_ = std::move(value);
        return member_;
    }

    bool add(json&& value) {
        place(std::move(value));
        return true;
    }

    bool open(json::value_t kind) {
        if (static_cast<int>(open_.size()) >= maxDepth_) {
            fault_ = JsonReader::Fault::TooDeep;
            explanation_ = "nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        open_.push_back(place(json(kind)));
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    const int maxDepth_;
    json root_;
    std::vector<json*> open_;
    json* member_ = nullptr;
    JsonReader::Fault fault_ = JsonReader::Fault::None;
    std::size_t offset_ = 0;
    std::string explanation_;
};

// The offset of the bracket that opens one level more than maxDepth (the parser's events carry no
// place); only a refused text is scanned.
std::size_t offsetOfTooDeep(const std::string& text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

}  // namespace

JsonReader::Result JsonReader::read(const std::string& text, int maxDepth) {
    BoundedBuilder builder(maxDepth);
    const bool parsed = json::sax_parse(text, &builder, json::input_format_t::json, /*strict=*/true);
    Result result = builder.finish(parsed);
    if (result.fault == Fault::TooDeep) result.offset = offsetOfTooDeep(text, maxDepth);
    return result;
}

}  // namespace engine
