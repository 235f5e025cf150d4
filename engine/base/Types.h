/*
 * Small value types for positions, sizes, rectangles and colours. Vec2 and Size combine into Rect,
 * and Color3B widens to Color4B, which converts to the floating-point Color4F. They own nothing
 * and are copied freely. The equality operators compare floats exactly, so computed coordinates
 * may need Vec2::fuzzyEquals() instead.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // The variance applies to each axis on its own. With a variance of 1, (0,0) and (1,1) match
    // although they are about 1.41 apart.
    bool fuzzyEquals(const Vec2& o, float variance) const {
        return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
    }

    // Only declared here, because a class is still incomplete inside its own body. The inline
    // constexpr definitions below give one shared object, initialised at compile time and so
    // usable from other static initialisers.
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};

inline constexpr Vec2 Vec2::ZERO{0, 0};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }

    static const Size ZERO;
};

inline constexpr Size Size::ZERO{0, 0};

// The origin is the corner with the smallest x and y. The tests below rely on width and height not
// being negative: with a width of -5 the maximum x lies below the minimum and no point is
// contained.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }

    bool containsPoint(const Vec2& p) const {
        // All four edges belong to the rectangle, so {0,0,10,10} contains (10,10). Two rectangles
        // that share an edge both contain the points on it.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& r) const {
        // Looks for a gap on either axis and negates the result. The comparisons are strict, so
        // touching counts: spans 0..10 and 10..20 intersect, because 10 < 10 is false.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // Gives the smallest rectangle that covers both. An empty rectangle still counts by its
    // origin: joining ZERO with {5,5,10,10} gives {0,0,15,15}, so do not start an accumulation
    // from ZERO unless the origin should be included.
    Rect unionWithRect(const Rect& r) const {
        float minX = std::min(getMinX(), r.getMinX());
        float minY = std::min(getMinY(), r.getMinY());
        float maxX = std::max(getMaxX(), r.getMaxX());
        float maxY = std::max(getMaxY(), r.getMaxY());
        return {minX, minY, maxX - minX, maxY - minY};
    }
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    bool operator==(const Rect& r) const { return equals(r); }

    static const Rect ZERO;
};

inline constexpr Rect Rect::ZERO{0, 0, 0, 0};

// Channels run from 0 to 255, and a default-constructed colour is white.
struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
    static const Color3B YELLOW;
    static const Color3B ORANGE;
    static const Color3B GRAY;
};

inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::ORANGE{255, 127, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

// The default is opaque white, with alpha 255 as full opacity.
struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color4B(const Color3B& c, uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE;
    static const Color4B BLACK;
};

inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};

// The same four channels as Color4B, scaled so that 1 stands for 255.
struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    // Dividing by a float keeps the fraction: 127 becomes about 0.498, where integer division
    // would give 0. The constructor is explicit, so the change of scale is visible at the call.
    explicit Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

}  // namespace engine
