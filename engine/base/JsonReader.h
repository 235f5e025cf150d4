#pragma once

#include "engine/base/Nesting.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace engine {

// Parses JSON text from outside without throwing, refusing nesting deeper than a bound while it
// parses: a refused text never becomes a value, so nothing deep is ever copied or converted.
class JsonReader {
public:
    enum class Fault { None, NotJson, TooDeep };

    struct Result {
        // Discarded (is_discarded()) unless fault is None.
        nlohmann::json value;
        Fault fault = Fault::None;
        // Where the fault shows: the offset of the byte last read, from 0.
        std::size_t offset = 0;
        // What is wrong, for a person (empty without a fault).
        std::string explanation;

        bool ok() const { return fault == Fault::None; }
    };

    static Result read(const std::string& text, int maxDepth = kMaxNesting);
};

}  // namespace engine
