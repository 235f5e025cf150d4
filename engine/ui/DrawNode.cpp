/*
 * Turns each draw call into a Primitive and appends it to a list, so the list keeps the order of
 * the calls. All shapes go through record, which stores what they share; polygons add their border
 * afterwards.
 */
#include "engine/ui/DrawNode.h"

#include "engine/scene/Creation.h"

namespace engine {

DrawNode* DrawNode::create() { return createInitialised<DrawNode>(); }

void DrawNode::record(Kind kind, std::vector<Vec2> points, const Color4F& color, float radius) {
    Primitive primitive;
    primitive.kind = kind;
    // points is taken by value, so it can be moved into the primitive without a second copy.
    primitive.points = std::move(points);
    primitive.fillColor = color;
    primitive.radius = radius;
    primitives_.push_back(std::move(primitive));
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    // Corners go round the edge: (0, 0) and (4, 2) give (0, 0), (4, 0), (4, 2), (0, 2).
    record(Kind::RECT, {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)}, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    record(Kind::SOLID_RECT, {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)},
           color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    record(Kind::LINE, {from, to}, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    record(Kind::SEGMENT, {from, to}, color, radius);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    record(Kind::DOT, {position}, color, radius);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    record(Kind::POLYGON, vertices, fillColor);
    // record has no border parameters, so these go into the primitive it has just appended.
    primitives_.back().borderWidth = borderWidth;
    primitives_.back().borderColor = borderColor;
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    std::vector<Vec2> points;
    // A null pointer or a count of 0 or less still records a polygon, but one without points.
    if (vertices && count > 0) points.assign(vertices, vertices + count);
    drawPolygon(points, fillColor, borderWidth, borderColor);
}

}  // namespace engine
