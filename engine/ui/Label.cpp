/*
 * Lays text out as lines and keeps a label's content size, background and letter sprites in step
 * with that layout. Setters that affect geometry store their value and call relayout(), which
 * picks the font size, measures through layoutAt(), sets the content size and then moves the
 * existing letters. Letter sprites are made on demand by getLetter(), while letter colours live in
 * a separate array, so colouring needs no sprites. Both are indexed by code point and are dropped
 * when the text changes, but they survive changes of font, size or alignment.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/scene/Creation.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/CreateWith.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr float SMALLEST_SHRUNK_SIZE = 1;

// Gives the gap before the text along one axis; `far` means right or top. Text larger than its
// room gives a negative gap when centred: room 100 and text 140 start at -20, overflowing equally
// on both sides.
float alignedOffset(float room, float used, bool centre, bool far) {
    if (centre) return (room - used) / 2;
    return far ? room - used : 0;
}

}  // namespace

Label* Label::create() { return createInitialised<Label>(); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontPath, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWith<Label>([&](Label* label) {
        if (!label->init()) return false;
        // Fields are written directly so that setString() at the end does the only layout, with
        // everything in place.
        label->fontPath_ = fontPath;
        label->fontSize_ = fontSize;
        label->dimensions_ = dimensions;
        label->hAlignment_ = hAlignment;
        label->vAlignment_ = vAlignment;
        label->setString(text);
        return true;
    });
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            float maxLineWidth) {
    Label* label = createWithTTF(text, config.fontFilePath, config.fontSize, Size::ZERO, hAlignment);
    if (label && maxLineWidth > 0) label->setMaxLineWidth(maxLineWidth);
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWithTTF(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
}

Label* Label::createWithBMFont(const std::string& fntPath, const std::string& text, TextHAlignment hAlignment,
                               float maxLineWidth) {
    return createWith<Label>([&](Label* label) {
        if (!label->init()) return false;
        label->bmFontPath_ = fntPath;
        label->bitmapFont_ = BitmapFont::load(fntPath);
        label->hAlignment_ = hAlignment;
        label->maxLineWidth_ = maxLineWidth;
        label->setString(text);
        return true;
    });
}

// Uses the same layout call as a TTF label, so the result matches the text size of a label with
// the same font, size and wrap width.
Size Label::measureText(const std::string& text, const std::string& fontPath, float fontSize, float maxWidth) {
    return FontMetrics::getInstance().layout(fontPath, fontSize, text, maxWidth).size;
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    return true;
}

void Label::setString(const std::string& text) {
    // A new label's text is already empty, so setting an empty string must not stop here: it still
    // needs its first layout.
    if (text == text_ && codePointCount_ > 0) return;
    text_ = text;
    codePointCount_ = Utf8::count(text_);
    // Old letters go before relayout(), which would otherwise place them by the new text's
    // indices.
    dropLetters();
    relayout();
}

void Label::setTTFConfig(const TTFConfig& config) {
    fontPath_ = config.fontFilePath;
    fontSize_ = config.fontSize;
    // A non-empty path is what marks a label as bitmap, so clearing it switches to the TTF font.
    bmFontPath_.clear();
    bitmapFont_.reset();
    relayout();
}

// Goes through setTTFConfig(), so it also turns a bitmap label into a TTF one.
void Label::setSystemFontName(const std::string& fontName) { setTTFConfig(TTFConfig{fontName, fontSize_}); }

void Label::setSystemFontSize(float fontSize) {
    fontSize_ = fontSize;
    relayout();
}

void Label::setBMFontFilePath(const std::string& fntPath) {
    bmFontPath_ = fntPath;
    // The path alone decides isBitmapFont(); if the load gives null, layoutAt() measures with the
    // fallback font instead.
    bitmapFont_ = BitmapFont::load(fntPath);
    relayout();
}

void Label::setBMFontSize(float size) {
    bmFontSize_ = size;
    relayout();
}

void Label::setDimensions(float width, float height) {
    // Zero means unconstrained on that axis, and negative values are treated the same.
    dimensions_ = Size(std::max(0.f, width), std::max(0.f, height));
    relayout();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = std::max(0.f, width);
    relayout();
}

void Label::setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, vAlignment_); }

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    relayout();
}

void Label::setOverflow(Overflow overflow) {
    overflow_ = overflow;
    // Modes other than CLAMP leave the flag alone, so clipping asked for through
    // setClipMarginEnabled() is kept.
    clip_ = clip_ || overflow == Overflow::CLAMP;
    relayout();
}

std::vector<std::string> Label::getLines() const {
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : block_.lines) lines.push_back(line.text);
    return lines;
}

void Label::enableShadow(const Color4B& color, const Size& offset, int /*blurRadius*/) {
    shadowEnabled_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Label::setBackgroundSprite(Sprite* background) {
    if (background_) background_->removeFromParent();
    background_.reset(background);
    // Order -1 puts it below the letters, which are added at the default order; relayout() then
    // centres it.
    if (background_) addChild(background_.get(), -1);
    relayout();
}

// An explicit width wins over the max line width; 0 from both means no wrapping.
float Label::wrapWidth() const { return dimensions_.width > 0 ? dimensions_.width : maxLineWidth_; }

TextLayout::Block Label::layoutAt(float fontSize) const {
    if (isBitmapFont() && bitmapFont_) {
        const float nominal = bitmapFont_->getNominalSize();
        // A set size of 48 on a font with nominal size 32 gives a scale of 1.5. `fontSize` plays
        // no part for a loaded bitmap font.
        const float scale = bmFontSize_ > 0 && nominal > 0 ? bmFontSize_ / nominal : 1;
        return bitmapFont_->layout(text_, scale, wrapWidth());
    }
    if (isBitmapFont()) return FontMetrics::getInstance().layout(BITMAP_FALLBACK_FONT, fontSize, text_, wrapWidth());
    return FontMetrics::getInstance().layout(fontPath_, fontSize, text_, wrapWidth());
}

bool Label::fitsDimensions(const TextLayout::Block& block) const {
    return (dimensions_.width <= 0 || block.size.width <= dimensions_.width) &&
           (dimensions_.height <= 0 || block.size.height <= dimensions_.height);
}

float Label::bitmapFontSize() const {
    if (bitmapFont_) {
        const float nominal = bitmapFont_->getNominalSize();
        // Mirrors the scale in layoutAt(): the set size if there is one, else the nominal size.
        return bmFontSize_ > 0 || nominal <= 0 ? bmFontSize_ : nominal;
    }
    return bmFontSize_ > 0 ? bmFontSize_ : BITMAP_FALLBACK_SIZE;
}

// Must run after any change to text, font, dimensions or alignment, because the getters for lines
// and sizes read the block stored here.
void Label::relayout() {
    renderingFontSize_ = isBitmapFont() ? bitmapFontSize() : fontSize_;
    block_ = layoutAt(renderingFontSize_);
    if (overflow_ == Overflow::SHRINK && !isBitmapFont()) {
        // Lays the whole text out again at each step, one unit smaller: 20.5, 19.5 and so on to
        // 1.5, then 1. Text that still does not fit at 1 stays at that size.
        while (!fitsDimensions(block_) && renderingFontSize_ > SMALLEST_SHRUNK_SIZE) {
            renderingFontSize_ = std::max(SMALLEST_SHRUNK_SIZE, renderingFontSize_ - 1);
            block_ = layoutAt(renderingFontSize_);
        }
    }
    Size size = block_.size;
    if (dimensions_.width > 0) size.width = dimensions_.width;
    // With dimensions of 200 by 50 and text 90 high, RESIZE_HEIGHT gives 200 by 90 where the other
    // modes give 200 by 50.
    if (dimensions_.height > 0 && overflow_ != Overflow::RESIZE_HEIGHT) size.height = dimensions_.height;
    setContentSize(size);
    if (background_) background_->setPosition(Vec2(size.width / 2, size.height / 2));
    // Comes after setContentSize(), since placeLetter() aligns within the content size.
    placeLetters();
}

// Releases the label's hold on its letters, so a pointer from getLetter() must not be kept across
// a text change.
void Label::dropLetters() {
    for (RefPtr<Sprite>& letter : letters_) {
        if (letter) letter->removeFromParent();
    }
    letters_.clear();
    letterColors_.clear();
}

void Label::placeLetters() {
    for (size_t i = 0; i < letters_.size(); ++i) {
        if (letters_[i]) placeLetter(letters_[i].get(), i);
    }
}

void Label::placeLetter(Sprite* letter, size_t index) const {
    const auto& lines = block_.lines;
    auto after = std::upper_bound(lines.begin(), lines.end(), index, [](size_t i, const TextLayout::Line& line) {
        return i < line.firstCodePoint;
    });
    if (after == lines.begin()) return;
    const size_t lineIndex = static_cast<size_t>(after - lines.begin()) - 1;
    const TextLayout::Line& line = lines[lineIndex];
    const size_t k = index - line.firstCodePoint;
    // A code point without an x in its line has no cell to take, so its sprite stays as it was.
    if (k >= line.letterX.size()) return;

    const Size& room = getContentSize();
    const float left = alignedOffset(room.width, line.width, hAlignment_ == TextHAlignment::CENTER,
                                     hAlignment_ == TextHAlignment::RIGHT);
    const float bottomOfBlock = alignedOffset(room.height, block_.size.height, vAlignment_ == TextVAlignment::CENTER,
                                              vAlignment_ == TextVAlignment::TOP);
    const float lineTop = bottomOfBlock + block_.size.height - block_.lineHeight * static_cast<float>(lineIndex);
    // A letter's cell reaches to the next letter's x, or to the line's end for the last one.
    const float right = k + 1 < line.letterX.size() ? line.letterX[k + 1] : line.width;
    const float width = std::max(0.f, right - line.letterX[k]);
    letter->setContentSize(Size(width, block_.lineHeight));
    letter->setPosition(Vec2(left + line.letterX[k] + width / 2, lineTop - block_.lineHeight / 2));
}

Sprite* Label::getLetter(int index) {
    if (index < 0 || static_cast<size_t>(index) >= codePointCount_) return nullptr;
    // Makes an empty slot for each code point, so an index maps straight to its slot whichever
    // letter is asked for first.
    if (letters_.size() < codePointCount_) letters_.resize(codePointCount_);
    RefPtr<Sprite>& letter = letters_[static_cast<size_t>(index)];
    if (!letter) {
        letter.reset(Sprite::create());
        letter->setName(Utf8::substring(text_, static_cast<size_t>(index), 1));
        // Takes up a colour that setLettersColor() gave before the sprite existed.
        letter->setColor(getLetterColor(index));
        addChild(letter.get());
        placeLetter(letter.get(), static_cast<size_t>(index));
    }
    return letter.get();
}

Sprite* Label::findLetter(int index) const {
    // The bound is letters_, which stays empty until getLetter() first fills it, not the text's
    // length.
    if (index < 0 || static_cast<size_t>(index) >= letters_.size()) return nullptr;
    return letters_[static_cast<size_t>(index)].get();
}

void Label::setLettersColor(int first, int count, const Color3B& color) {
    const int64_t letters = static_cast<int64_t>(codePointCount_);
    const auto begin = static_cast<size_t>(std::clamp<int64_t>(first, 0, letters));
    // The sum is made in 64 bits so that a huge count cannot overflow. Both ends are clamped
    // separately: first -2 with count 5 colours letters 0 to 2.
    const auto end = static_cast<size_t>(std::clamp<int64_t>(int64_t{first} + count, 0, letters));
    if (begin >= end) return;
    // Letters outside the range start white, which means no tint.
    if (letterColors_.empty()) letterColors_.assign(codePointCount_, Color3B::WHITE);
    std::fill(letterColors_.begin() + static_cast<std::ptrdiff_t>(begin),
              letterColors_.begin() + static_cast<std::ptrdiff_t>(end), color);
    // letters_ may still be empty while colours are set, hence the smaller bound.
    for (size_t i = begin; i < std::min(end, letters_.size()); ++i) {
        if (letters_[i]) letters_[i]->setColor(color);
    }
}

// The reference can point into letterColors_, so copy the colour if it must outlast a text change.
const Color3B& Label::getLetterColor(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= letterColors_.size()) return Color3B::WHITE;
    return letterColors_[static_cast<size_t>(index)];
}

}  // namespace engine
