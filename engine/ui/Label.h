#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextAlignment.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class BitmapFont;
class Sprite;

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
};

// Text in a TTF/OTF font or a BMFont bitmap font. Sizes come from one layout function (FontMetrics or
// the bitmap font's advances): without dimensions the content size is the measured text; with a
// width (dimensions or max line width) lines wrap at spaces. A font file that cannot be found is
// measured with DejaVu Sans; a bitmap font whose file cannot be found with DejaVu Sans Bold at the
// size set for it (or BITMAP_FALLBACK_SIZE), so that a title stays a title. Letters are addressed by
// UTF-8 code-point index.
class Label : public Node {
public:
    enum class Overflow { NONE, CLAMP, SHRINK, RESIZE_HEIGHT };

    static constexpr float BITMAP_FALLBACK_SIZE = 36;
    static constexpr const char* BITMAP_FALLBACK_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontPath, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithBMFont(const std::string& fntPath, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0);

    // The size `text` takes in a TTF font, wrapped to `maxWidth` when positive.
    static Size measureText(const std::string& text, const std::string& fontPath, float fontSize, float maxWidth = 0);

    bool init() override;

    // --- text and font ---
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Code points, not bytes.
    int getStringLength() const { return static_cast<int>(codePointCount_); }
    void setTTFConfig(const TTFConfig& config);
    TTFConfig getTTFConfig() const { return TTFConfig{fontPath_, fontSize_}; }
    void setSystemFontName(const std::string& fontName);
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return fontSize_; }
    float getFontSize() const { return fontSize_; }
    const std::string& getFontPath() const { return fontPath_; }
    void setBMFontFilePath(const std::string& fntPath);
    const std::string& getBMFontFilePath() const { return bmFontPath_; }
    bool isBitmapFont() const { return !bmFontPath_.empty(); }
    // Draws the bitmap font at this size instead of its nominal one (0: nominal).
    void setBMFontSize(float size);
    float getBMFontSize() const { return bmFontSize_; }

    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }

    // --- geometry ---
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }
    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, vAlignment_); }
    void setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(hAlignment_, vAlignment); }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return overflow_; }
    // Text outside the content rect is cut off by the renderer.
    void setClipMarginEnabled(bool clip) { clip_ = clip; }
    bool isClipMarginEnabled() const { return clip_; }

    // --- measured text ---
    // The text's own size (widest line by lines times line height) at the font size in use.
    const Size& getTextSize() const { return block_.size; }
    float getLineHeight() const { return block_.lineHeight; }
    int getStringNumLines() const { return static_cast<int>(block_.lines.size()); }
    std::vector<std::string> getLines() const;
    // The font size in use: the set one, or smaller when SHRINK overflow had to fit the dimensions; for
    // a bitmap font, the size it is drawn at.
    float getRenderingFontSize() const { return renderingFontSize_; }

    // --- effects ---
    void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2, -2), int blurRadius = 0);
    void disableShadow() { shadowEnabled_ = false; }
    void disableEffect() { disableShadow(); }
    bool isShadowEnabled() const { return shadowEnabled_; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    const Size& getShadowOffset() const { return shadowOffset_; }
    // A picture behind the text, centred and kept as a child below it (null removes it).
    void setBackgroundSprite(Sprite* background);
    Sprite* getBackgroundSprite() const { return background_.get(); }

    // --- letters ---
    // The letter at a code-point index as a sprite child placed over its glyph (null past the end);
    // recolour it with setColor. Letters are dropped when the text changes.
    Sprite* getLetter(int index);
    // The letter getLetter made at that index, or null; makes none.
    Sprite* findLetter(int index) const;
    bool hasLetters() const { return !letters_.empty(); }
    // Colours the letters [first, first + count) that lie in the text, in one pass and without a sprite
    // per letter; a renderer tints each letter by its colour as it would tint the letter's sprite.
    // Sprites of letters in the range take the colour too, and a sprite made later starts with it.
    // Colours are dropped when the text changes.
    void setLettersColor(int first, int count, const Color3B& color);
    // The colour setLettersColor gave the letter at `index`, else white (no tint).
    const Color3B& getLetterColor(int index) const;
    bool hasLetterColors() const { return !letterColors_.empty(); }
    // The lines as laid out: each one's first code point and its letters' x.
    const std::vector<TextLayout::Line>& getLayoutLines() const { return block_.lines; }

private:
    TextLayout::Block layoutAt(float fontSize) const;
    float bitmapFontSize() const;
    float wrapWidth() const;
    bool fitsDimensions(const TextLayout::Block& block) const;
    void relayout();
    void placeLetters();
    void placeLetter(Sprite* letter, size_t index) const;
    void dropLetters();

    std::string text_;
    size_t codePointCount_ = 0;
    std::string fontPath_;
    float fontSize_ = 12;
    float renderingFontSize_ = 12;
    std::string bmFontPath_;
    std::shared_ptr<const BitmapFont> bitmapFont_;
    float bmFontSize_ = 0;
    Color4B textColor_ = Color4B::WHITE;
    Size dimensions_;
    float maxLineWidth_ = 0;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Overflow overflow_ = Overflow::NONE;
    bool clip_ = false;
    bool shadowEnabled_ = false;
    Color4B shadowColor_ = Color4B::BLACK;
    Size shadowOffset_;
    RefPtr<Sprite> background_;
    std::vector<RefPtr<Sprite>> letters_;
    // Empty until a colour is set, then one per letter.
    std::vector<Color3B> letterColors_;
    TextLayout::Block block_;
};

}  // namespace engine
