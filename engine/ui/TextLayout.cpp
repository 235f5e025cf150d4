/*
 * Turns text into positioned lines. layout decodes the text and hands the code points to
 * LineBreaker, which measures each of them once, cuts the text into paragraphs at line feeds and
 * cuts a paragraph again where a line would grow too wide. Each cut ends in emit, which stores one
 * line, and layout takes the block size from the stored lines. Together the lines cover every code
 * point exactly once, so a text position belongs to one line.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

class LineBreaker {
public:
    // Keeps a reference to text, so the vector must outlive the breaker. A line feed gets zero
    // width without asking advance.
    LineBreaker(const std::vector<char32_t>& text, float maxWidth, const TextLayout::Advance& advance)
        : text_(text), maxWidth_(maxWidth) {
        advances_.reserve(text.size());
        for (char32_t cp : text) advances_.push_back(cp == U'\n' ? 0.f : advance(cp));
    }

    std::vector<TextLayout::Line> run() {
        size_t start = 0;
        // The bound is inclusive, so text that ends in a line feed gets a last empty line: "a\n"
        // gives the ranges [0, 2) and [2, 2).
        while (start <= text_.size()) {
            const size_t end = paragraphEnd(start);
            breakParagraph(start, end);
            start = end + 1;
        }
        return std::move(lines_);
    }

private:
    size_t paragraphEnd(size_t start) const {
        size_t end = start;
        while (end < text_.size() && text_[end] != U'\n') ++end;
        return end;
    }

    bool wraps() const { return maxWidth_ > 0; }

    void breakParagraph(size_t start, size_t end) {
        if (!wraps()) {
            emit(start, withLineFeed(end));
            return;
        }
        size_t lineStart = start;
        float width = 0;
        size_t lastSpace = end;  // last breakable space in the current line
        for (size_t i = start; i < end; ++i) {
            const bool space = Utf8::isSpace(text_[i]);
            // A space does not trigger a break. The test i > lineStart keeps a letter wider than
            // maxWidth from leaving an empty line before it.
            if (!space && width + advances_[i] > maxWidth_ && i > lineStart) {
                if (lastSpace != end) {
                    // With maxWidth 5 and every advance 1, "ab cdef" overflows at e (5 + 1 > 5):
                    // emit gets [0, 3), the new line starts at c and width restarts at 2 for "cd".
                    const size_t next = skipSpaces(lastSpace, end);
                    emit(lineStart, next);
                    lineStart = next;
                } else {
                    emit(lineStart, i);
                    lineStart = i;
                }
                lastSpace = end;
                width = sumAdvances(lineStart, i);
            }
            if (space && i > lineStart) lastSpace = i;
            width += advances_[i];
        }
        emit(lineStart, withLineFeed(end));
    }

    // A paragraph's last line also owns the line feed after it, so every code point has a place.
    size_t withLineFeed(size_t end) const { return end < text_.size() ? end + 1 : end; }

    bool trimmed(char32_t cp) const { return cp == U'\n' || (wraps() && Utf8::isSpace(cp)); }

    size_t skipSpaces(size_t i, size_t end) const {
        while (i < end && Utf8::isSpace(text_[i])) ++i;
        return i;
    }

    float sumAdvances(size_t from, size_t to) const {
        float sum = 0;
        for (size_t i = from; i < to; ++i) sum += advances_[i];
        return sum;
    }

    void emit(size_t from, size_t to) {
        TextLayout::Line line;
        line.firstCodePoint = from;
        // Trimmed code points drop out of the text and the width, yet still get a letterX entry,
        // equal to the line's width.
        size_t visibleEnd = to;
        while (visibleEnd > from && trimmed(text_[visibleEnd - 1])) --visibleEnd;
        float x = 0;
        line.letterX.reserve(to - from);
        for (size_t i = from; i < to; ++i) {
            line.letterX.push_back(x);
            if (i < visibleEnd) x += advances_[i];
        }
        line.width = x;
        line.text = Utf8::encode(std::vector<char32_t>(text_.begin() + from, text_.begin() + visibleEnd));
        lines_.push_back(std::move(line));
    }

    const std::vector<char32_t>& text_;
    float maxWidth_;
    std::vector<float> advances_;
    std::vector<TextLayout::Line> lines_;
};

}  // namespace

TextLayout::Block TextLayout::layout(const std::string& text, float maxWidth, float lineHeight,
                                     const Advance& advance) {
    const std::vector<char32_t> codePoints = Utf8::decode(text);
    Block block;
    block.lineHeight = lineHeight;
    // Empty text gives no lines and zero size, whereas run would give one empty line.
    if (!codePoints.empty()) block.lines = LineBreaker(codePoints, maxWidth, advance).run();
    float widest = 0;
    for (const Line& line : block.lines) widest = std::max(widest, line.width);
    block.size = Size(widest, lineHeight * static_cast<float>(block.lines.size()));
    return block;
}

}  // namespace engine
