#pragma once

#include "engine/base/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine
class YWLabel;
class YWSprite;

// What the Tài Xỉu views share: their packaged pictures at the pixel sizes they are drawn for, and
// the placing of a node by an anchor. The table's children stand in the pixels of the picture they
// are placed on, so a picture keeps its own size (a missing one becomes an empty sprite of that
// size, named after the file) and a node that must appear larger or smaller is scaled as a whole,
// children and all.
class ZQTaixiuViewParts {
public:
    // The node's anchor point at that position of its parent.
    static void placeAt(engine::Node* node, const engine::Vec2& anchor, const engine::Vec2& position);
    // A TTF label of the text, fitted to it.
    static YWLabel* label(const std::string& text, const std::string& font, float size, const engine::Color4B& colour);

    // A column heading of a list: its left edge at `at`, its centre at `at`, or its right edge `at`
    // from the parent's right edge (design units, width ratio), its top `top` below the parent's top
    // (screen points); a heading wider than `maxWidth` (design units) gets a smaller font.
    enum class Place { LEFT, CENTRE, RIGHT };
    struct Heading {
        const char* text;
        Place place;
        float at;
        float maxWidth;
    };
    static void addHeadings(engine::Node* parent, const std::vector<Heading>& headings, const std::string& font,
                            const engine::Color4B& colour, float top);

    // The pixel size the picture is made for; zero for a picture this table does not know.
    static engine::Size pixelSizeOf(const std::string& file);
    // The picture at its own size, lower-left corner at its position.
    static YWSprite* sprite(const std::string& file);
    // The picture at its own size, scaled as a whole to `size` (scale about its lower-left corner).
    static YWSprite* scaledSprite(const std::string& file, const engine::Size& size);
    // A die's picture: "taixiu/tai_xiu_dice_<face>.png".
    static std::string diceFile(int64_t face);
};
