#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

// Breaks text into lines: at explicit line feeds, and, with a positive `maxWidth`, at spaces; a word
// is split only when it alone is wider than the line. Every measured size and every letter position
// in labels comes from here, so a label sized to fit equals the measured text.
class TextLayout {
public:
    using Advance = std::function<float(char32_t)>;

    struct Line {
        std::string text;
        float width = 0;
        // Code-point range of the whole text that this line shows, with the x of each letter.
        size_t firstCodePoint = 0;
        std::vector<float> letterX;
    };

    struct Block {
        std::vector<Line> lines;
        float lineHeight = 0;
        Size size;  // widest line by number of lines times the line height
    };

    static Block layout(const std::string& text, float maxWidth, float lineHeight, const Advance& advance);
};

}  // namespace engine
