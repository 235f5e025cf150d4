/*
 * Maps points and rectangles through 2D affine transforms, and chains or inverts them. Maps are
 * plain values, so each operation returns a new one and leaves its operands as they were.
 */
#pragma once

#include "engine/base/Types.h"

namespace engine {

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(float aValue, float bValue, float cValue, float dValue, float txValue, float tyValue)
        : a(aValue), b(bValue), c(cValue), d(dValue), tx(txValue), ty(tyValue) {}

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The map that applies this one first, then `outer`.
    AffineTransform then(const AffineTransform& outer) const {
        // Order matters: doubling, then an outer move by 10 in x, gives tx = 10, while the move
        // first gives tx = 20.
        return {outer.a * a + outer.c * b,   outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,   outer.b * c + outer.d * d,
                outer.a * tx + outer.c * ty + outer.tx, outer.b * tx + outer.d * ty + outer.ty};
    }

    AffineTransform inverse() const {
        float determinant = a * d - b * c;
        // A map that flattens the plane has no inverse; the caller gets the identity, with no sign
        // of failure.
        if (determinant == 0) {
            return {};
        }
        float inv = 1.0f / determinant;
        // For a = d = 2, tx = 10, the determinant is 4 and the result a = d = 0.5, tx = -5, so x =
        // 12 goes back to 1.
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    // The smallest upright rectangle holding the mapped corners of `rect`.
    Rect apply(const Rect& rect) const {
        // A turn can make any corner the extreme one: with a = 0, b = 1, c = -1, d = 0 a 2 by 1
        // rectangle at the origin becomes {-1, 0, 1, 2}.
        Vec2 corners[4] = {apply(Vec2(rect.getMinX(), rect.getMinY())), apply(Vec2(rect.getMaxX(), rect.getMinY())),
                           apply(Vec2(rect.getMinX(), rect.getMaxY())), apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const Vec2& corner : corners) {
            minX = std::min(minX, corner.x);
            maxX = std::max(maxX, corner.x);
            minY = std::min(minY, corner.y);
            maxY = std::max(maxY, corner.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }

    static const AffineTransform IDENTITY;
};

inline constexpr AffineTransform AffineTransform::IDENTITY{};

}  // namespace engine
