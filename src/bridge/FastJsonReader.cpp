#include "bridge/FastJsonReader.h"

#include <simdjson.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

using json = nlohmann::json;

namespace {

json toJson(simdjson::dom::element element);

json objectToJson(simdjson::dom::object object) {
    json out(json::value_t::object);
    json::object_t& members = out.get_ref<json::object_t&>();
    for (simdjson::dom::key_value_pair member : object) {
        // A repeated name keeps its last value, as the client's own parser does.
        members.insert_or_assign(std::string(member.key), toJson(member.value));
    }
    return out;
}

json arrayToJson(simdjson::dom::array array) {
    json out(json::value_t::array);
    json::array_t& elements = out.get_ref<json::array_t&>();
    elements.reserve(array.size());
    for (simdjson::dom::element element : array) {
        elements.push_back(toJson(element));
    }
    return out;
}

// The number kinds follow the client's own parser: a non-negative integer is unsigned.
json integerToJson(int64_t value) {
    if (value >= 0) {
        return json(static_cast<json::number_unsigned_t>(value));
    }
    return json(static_cast<json::number_integer_t>(value));
}

json toJson(simdjson::dom::element element) {
    switch (element.type()) {
    case simdjson::dom::element_type::OBJECT:
        return objectToJson(element.get_object().value_unsafe());
    case simdjson::dom::element_type::ARRAY:
        return arrayToJson(element.get_array().value_unsafe());
    case simdjson::dom::element_type::STRING: {
        const std::string_view text = element.get_string().value_unsafe();
        return json(std::string(text));
    }
    case simdjson::dom::element_type::INT64:
        return integerToJson(element.get_int64().value_unsafe());
    case simdjson::dom::element_type::UINT64:
        return json(static_cast<json::number_unsigned_t>(element.get_uint64().value_unsafe()));
    case simdjson::dom::element_type::DOUBLE:
        return json(element.get_double().value_unsafe());
    case simdjson::dom::element_type::BOOL:
        return json(element.get_bool().value_unsafe());
    case simdjson::dom::element_type::NULL_VALUE:
        break;
    }
    return json();
}

// A whole "-0" is a signed zero to the client's reader, and the fast parse cannot tell it from "0"
// (unsigned): the rare text with such a token (or with "-0" so placed inside a text) is read by
// the exact reader.
bool mayHoldNegativeZeroInteger(std::string_view text) {
    for (std::size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 2)) {
        const char next = at + 2 < text.size() ? text[at + 2] : ' ';
        if (!(next >= '0' && next <= '9') && next != '.' && next != 'e' && next != 'E') return true;
    }
    return false;
}

// One parser per thread (the platform's thread parses envelopes, the main thread the texts they
// carry); it keeps its buffers, sized to the largest text seen, up to kMaxKeptCapacity.
struct ThreadParser {
    simdjson::dom::parser parser;
    int boundSet = 0;
};

ThreadParser& threadParser() {
    thread_local ThreadParser parser;
    return parser;
}

// Null when the parser cannot take the bound.
simdjson::dom::parser* parserFor(int maxDepth) {
    ThreadParser& held = threadParser();
    if (held.boundSet != maxDepth) {
        held.boundSet = 0;
        // With the bound as its limit the parser never takes a text nested deeper: it counts the
        // document as a level but not an empty innermost container, so it refuses some texts at
        // the bound itself, which the exact reader then reads.
        if (held.parser.allocate(held.parser.capacity(), static_cast<std::size_t>(maxDepth)) != simdjson::SUCCESS) {
            return nullptr;
        }
        held.boundSet = maxDepth;
    }
    return &held.parser;
}

// Gives the buffers of an outsized text back once its document is done with (on leaving the scope
// of the parse): kept, they would hold several times the text's size for the rest of the run.
class LargeBuffersGivenBack {
public:
    LargeBuffersGivenBack() = default;
    LargeBuffersGivenBack(const LargeBuffersGivenBack&) = delete;
    LargeBuffersGivenBack& operator=(const LargeBuffersGivenBack&) = delete;
    ~LargeBuffersGivenBack() {
        ThreadParser& held = threadParser();
        if (held.parser.capacity() <= FastJsonReader::kMaxKeptCapacity) return;
        held.parser = simdjson::dom::parser();
        held.boundSet = 0;
    }
};

// The parser for a text it reads as the client's reader does; null for the others.
simdjson::dom::parser* fastParserFor(const std::string& text, int maxDepth) {
    if (maxDepth <= 0 || mayHoldNegativeZeroInteger(text)) return nullptr;
    return parserFor(maxDepth);
}

}  // namespace

engine::JsonReader::Result FastJsonReader::read(const std::string& text, int maxDepth) {
    const LargeBuffersGivenBack givenBack;
    if (simdjson::dom::parser* parser = fastParserFor(text, maxDepth)) {
        simdjson::dom::element root;
        if (parser->parse(text).get(root) == simdjson::SUCCESS) {
            engine::JsonReader::Result result;
            result.value = toJson(root);
            return result;
        }
    }
    return engine::JsonReader::read(text, maxDepth);
}

bool FastJsonReader::readEnvelope(const std::string& text, std::string_view nameKey, std::string_view paramsKey,
                                  const EnvelopeSink& sink) {
    const LargeBuffersGivenBack givenBack;
    simdjson::dom::parser* parser = fastParserFor(text, engine::kMaxNesting);
    simdjson::dom::object envelope;
    if (!parser || parser->parse(text).get(envelope) != simdjson::SUCCESS) return false;
    // A repeated name counts by its last value, as the client's own parser keeps it.
    std::optional<simdjson::dom::element> name;
    std::optional<simdjson::dom::element> params;
    for (simdjson::dom::key_value_pair member : envelope) {
        if (member.key == nameKey) name = member.value;
        if (member.key == paramsKey) params = member.value;
    }
    std::string_view nameText;
    if (!name || name->get_string().get(nameText) != simdjson::SUCCESS) return false;
    sink(nameText, params ? toJson(*params) : json());
    return true;
}

std::size_t FastJsonReader::keptCapacity() {
    return threadParser().parser.capacity();
}
