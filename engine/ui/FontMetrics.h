#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/TextLayout.h"

namespace engine {

// FreeType metrics of TTF/OTF faces. A font that cannot be found or opened is measured with DejaVu
// Sans; when even that is missing, a fixed approximation keeps every measurement defined. Faces and
// glyph advances are cached; main thread only.
class FontMetrics {
public:
    static constexpr const char* FALLBACK_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    static FontMetrics& getInstance();

    // The file that measurements of `fontPath` really use.
    std::string resolveFontPath(const std::string& fontPath);
    float lineHeight(const std::string& fontPath, float size);
    float ascender(const std::string& fontPath, float size);
    float advance(const std::string& fontPath, float size, char32_t codePoint);
    // Advance width of one line of UTF-8 text (line feeds are not interpreted).
    float lineWidth(const std::string& fontPath, float size, const std::string& text);
    // Lines of `text` broken to `maxWidth` (0: only at line feeds).
    std::vector<std::string> wrap(const std::string& fontPath, float size, const std::string& text, float maxWidth);
    TextLayout::Block layout(const std::string& fontPath, float size, const std::string& text, float maxWidth);
    // Drops every cached face (tests that swap font files).
    void clear();

    ~FontMetrics();

private:
    struct Face;
    struct SizedFace;

    FontMetrics();
    Face* faceFor(const std::string& resolvedPath);
    SizedFace& sized(const std::string& fontPath, float size);

    void* library_ = nullptr;
    std::unordered_map<std::string, std::string> resolved_;
    std::unordered_map<std::string, std::unique_ptr<Face>> faces_;
    std::unordered_map<std::string, std::unique_ptr<SizedFace>> sizedFaces_;
};

}  // namespace engine
