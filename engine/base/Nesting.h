#pragma once

namespace engine {

// The deepest nesting that a text from outside the client (a bridge message, the settings file, a
// property list, a scenario file) may have. Real traffic stays below ten levels; the bound is far
// above that and far below what the recursive copies and conversions of a parsed value survive.
constexpr int kMaxNesting = 512;

}  // namespace engine
