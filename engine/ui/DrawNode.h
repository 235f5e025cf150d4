/*
 * Declares a node that keeps a list of shapes until clear is called. Draw calls add to the list
 * and getPrimitives exposes it for reading, so a shape needs to be drawn once, not on every frame.
 */
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Records vector primitives in node coordinates for the renderer; nothing is rasterised here.
class DrawNode : public Node {
public:
    enum class Kind { RECT, SOLID_RECT, LINE, SEGMENT, DOT, POLYGON };

    // One struct serves all kinds; fields that a kind does not set keep their defaults.
    struct Primitive {
        Kind kind = Kind::LINE;
        // Four corners for rectangles, two ends for lines and segments, one centre for a dot, the
        // given vertices for a polygon.
        std::vector<Vec2> points;
        float radius = 0;  // segment half-width or dot radius
        // Also the colour of lines and outlines, which have no separate field.
        Color4F fillColor;
        float borderWidth = 0;
        Color4F borderColor;
    };

    static DrawNode* create();

    // Outline of the rectangle with corners `origin` and `destination`.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void clear() { primitives_.clear(); }

    // Refers to the live list, so a later draw call or clear changes it and can invalidate
    // iterators.
    const std::vector<Primitive>& getPrimitives() const { return primitives_; }

private:
    void record(Kind kind, std::vector<Vec2> points, const Color4F& color, float radius = 0);

    std::vector<Primitive> primitives_;
};

}  // namespace engine
