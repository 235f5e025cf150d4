// Feeds arbitrary text to the property-list reader, then walks what it read the way its readers do.
#include "engine/base/Value.h"
#include "engine/platform/PlistParser.h"

#include <cstddef>
#include <cstdint>

namespace {

std::size_t walk(const engine::Value& value) {
    std::size_t seen = 1;
    if (value.getType() == engine::Value::Type::MAP) {
        for (const auto& entry : value.asValueMap()) seen += entry.first.size() + walk(entry.second);
    } else if (value.getType() == engine::Value::Type::VECTOR) {
        for (const engine::Value& item : value.asValueVector()) seen += walk(item);
    } else {
        seen += value.asString().size() + static_cast<std::size_t>(value.asInt() & 1);
    }
    return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::Value value = engine::PlistParser::parse(reinterpret_cast<const char*>(data), size);
    volatile std::size_t seen = walk(value);
    (void)seen;
    return 0;
}
