/*
 * Measures text with FreeType through two levels of cache: one opened face per font file, and one
 * entry per requested font and size holding the line height, the ascender and the glyph advances
 * met so far. A measurement goes through sized(), which on first use resolves the font to a file,
 * opens it and reads its metrics; advances are added as characters are asked for. Entries of
 * different sizes can share one face, so the face is switched to the right size before a glyph is
 * loaded. When FreeType, the file or the size fails, fixed proportions of the font size take over.
 */
#include "engine/ui/FontMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <sys/stat.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// Proportions of the font size: at size 20 a glyph advances 11 and a line is 23.4 high.
constexpr float APPROXIMATE_ADVANCE = 0.55f;
constexpr float APPROXIMATE_LINE_HEIGHT = 1.17f;

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// FreeType's 26.6 fixed point counts 64ths of a pixel, so 704 becomes 11.
float fromFixed(FT_Pos value) { return static_cast<float>(value) / 64.f; }

}  // namespace

struct FontMetrics::Face {
    FT_Face face = nullptr;
    // The size last set on the face; -1 makes the first select() set one.
    float currentSize = -1;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

struct FontMetrics::SizedFace {
    Face* face = nullptr;  // null: approximate metrics
    float size = 0;
    float lineHeight = 0;
    float ascender = 0;
    std::unordered_map<char32_t, float> advances;

    // Must succeed before a glyph is loaded, since another SizedFace on the same face may have
    // changed its size.
    bool select() {
        if (face->currentSize == size) return true;
        // At 72 dpi a point is a pixel, so size 20 is passed as 1280; width 0 means the same as
        // the height.
        if (FT_Set_Char_Size(face->face, 0, static_cast<FT_F26Dot6>(std::lround(size * 64)), 72, 72) != 0) {
            return false;
        }
        face->currentSize = size;
        return true;
    }

    float advance(char32_t cp) {
        auto found = advances.find(cp);
        if (found != advances.end()) return found->second;
        float value = size * APPROXIMATE_ADVANCE;
        // Loading without hinting keeps fractional advances. On failure the approximate value
        // stays and is cached like a real one.
        if (face && select() && FT_Load_Char(face->face, cp, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
            value = fromFixed(face->face->glyph->advance.x);
        }
        advances.emplace(cp, value);
        return value;
    }
};

FontMetrics& FontMetrics::getInstance() {
    static FontMetrics instance;
    return instance;
}

FontMetrics::FontMetrics() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        log("FontMetrics: FreeType did not start; text is measured approximately");
        library = nullptr;
    }
    library_ = library;
}

FontMetrics::~FontMetrics() {
    // Faces must be closed before FT_Done_FreeType, which would free them itself and leave ~Face()
    // a dead handle.
    sizedFaces_.clear();
    faces_.clear();
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void FontMetrics::clear() {
    sizedFaces_.clear();
    faces_.clear();
    resolved_.clear();
}

FontMetrics::Face* FontMetrics::faceFor(const std::string& path) {
    auto found = faces_.find(path);
    if (found != faces_.end()) return found->second.get();
    std::unique_ptr<Face> face;
    FT_Face handle = nullptr;
    if (library_ && FT_New_Face(static_cast<FT_Library>(library_), path.c_str(), 0, &handle) == 0) {
        face = std::make_unique<Face>();
        face->face = handle;
    }
    Face* result = face.get();
    // A failed open is stored as null, so the file is not tried again until clear().
    faces_.emplace(path, std::move(face));
    return result;
}

std::string FontMetrics::resolveFontPath(const std::string& fontPath) {
    auto found = resolved_.find(fontPath);
    if (found != resolved_.end()) return found->second;
    const std::string full = fontPath.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(fontPath);
    const std::string path = isRegularFile(full) && faceFor(full) ? full : std::string(FALLBACK_FONT);
    resolved_.emplace(fontPath, path);
    return path;
}

FontMetrics::SizedFace& FontMetrics::sized(const std::string& fontPath, float size) {
    // The line feed separates path and size, as in "a.ttf\n20.000000".
    const std::string key = fontPath + '\n' + std::to_string(size);
    auto found = sizedFaces_.find(key);
    if (found != sizedFaces_.end()) return *found->second;

    auto sizedFace = std::make_unique<SizedFace>();
    sizedFace->size = size;
    sizedFace->face = faceFor(resolveFontPath(fontPath));
    sizedFace->lineHeight = size * APPROXIMATE_LINE_HEIGHT;
    sizedFace->ascender = size * (APPROXIMATE_LINE_HEIGHT - 0.25f);
    if (sizedFace->face && sizedFace->select()) {
        const FT_Size_Metrics& metrics = sizedFace->face->face->size->metrics;
        sizedFace->lineHeight = fromFixed(metrics.height);
        sizedFace->ascender = fromFixed(metrics.ascender);
    } else {
        // With no face, later advances are approximate too and match the line height.
        sizedFace->face = nullptr;
    }
    SizedFace& result = *sizedFace;
    sizedFaces_.emplace(key, std::move(sizedFace));
    return result;
}

float FontMetrics::lineHeight(const std::string& fontPath, float size) { return sized(fontPath, size).lineHeight; }

float FontMetrics::ascender(const std::string& fontPath, float size) { return sized(fontPath, size).ascender; }

float FontMetrics::advance(const std::string& fontPath, float size, char32_t codePoint) {
    return sized(fontPath, size).advance(codePoint);
}

float FontMetrics::lineWidth(const std::string& fontPath, float size, const std::string& text) {
    // The entry lives on the heap, so this reference holds until clear(), even if the map grows.
    SizedFace& face = sized(fontPath, size);
    float width = 0;
    for (char32_t cp : Utf8::decode(text)) width += face.advance(cp);
    return width;
}

TextLayout::Block FontMetrics::layout(const std::string& fontPath, float size, const std::string& text,
                                      float maxWidth) {
    SizedFace& face = sized(fontPath, size);
    return TextLayout::layout(text, maxWidth, face.lineHeight, [&face](char32_t cp) { return face.advance(cp); });
}

std::vector<std::string> FontMetrics::wrap(const std::string& fontPath, float size, const std::string& text,
                                           float maxWidth) {
    std::vector<std::string> lines;
    for (TextLayout::Line& line : layout(fontPath, size, text, maxWidth).lines) lines.push_back(std::move(line.text));
    return lines;
}

}  // namespace engine
