#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/TextLayout.h"

namespace engine {

// A bitmap font in the BMFont text format: the common line height, the nominal size and each
// character's advance. Parsed files are cached by path; main thread only.
class BitmapFont {
public:
    // Null when the file is missing or holds no "common" line.
    static std::shared_ptr<const BitmapFont> load(const std::string& fntPath);
    static std::shared_ptr<const BitmapFont> parse(const std::string& text);
    static void clearCache();

    float getLineHeight() const { return lineHeight_; }
    float getNominalSize() const { return nominalSize_; }
    const std::string& getPageFile() const { return pageFile_; }
    bool hasCharacter(char32_t codePoint) const { return advances_.count(codePoint) > 0; }
    // Characters the font lacks take no room.
    float advance(char32_t codePoint) const;
    TextLayout::Block layout(const std::string& text, float scale, float maxWidth) const;

private:
    void parseLine(const std::string& line);

    float lineHeight_ = 0;
    float nominalSize_ = 0;
    bool hasCommon_ = false;
    std::string pageFile_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace engine
