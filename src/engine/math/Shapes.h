/*
 * Plain geometric values that share no state: a ray, a 3D box kept as centre and half size, and a
 * 2D rectangle kept as corner and size. Each `Between` turns two corners into its form and expects
 * low before high, since it does not sort them. The box counts its faces as inside, while the
 * rectangle leaves out its top and right edges.
 */
#pragma once

#include "engine/math/Math.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  ///< of unit length

    [[nodiscard]] Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< half the size

    static Bounds Between(Vec3 low, Vec3 high) { return {(low + high) / 2.0f, (high - low) / 2.0f}; }

    [[nodiscard]] Vec3 Min() const { return center - extents; }
    [[nodiscard]] Vec3 Max() const { return center + extents; }
    [[nodiscard]] Vec3 Size() const { return extents * 2.0f; }
    // The point is tested as a box of no size, so one exactly on a face is inside.
    [[nodiscard]] bool Contains(Vec3 point) const { return Intersects({point, kZero}); }
    [[nodiscard]] bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
    }
    void Enclose(const Bounds& other) { *this = Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max())); }
    /// The box around this one once `matrix` has moved it.
    [[nodiscard]] Bounds Transformed(const Mat4& matrix) const {
        // With absolute axes the reaches add up: extents of 1 turned 45 degrees about y become
        // 0.707 + 0.707 = 1.414 in x and z.
        const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return {Vec3(matrix * Vec4(center, 1)), reach * extents};
    }
};

/// A rectangle from its bottom-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    [[nodiscard]] Vec2 Min() const { return {x, y}; }
    [[nodiscard]] Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vec2 Size() const { return {width, height}; }
    [[nodiscard]] Vec2 Center() const { return Min() + Size() / 2.0f; }
    // Of two rectangles that share an edge, only one holds a point on it.
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    [[nodiscard]] bool Overlaps(const Rect& other) const {
        return glm::all(glm::lessThan(Min(), other.Max())) && glm::all(glm::lessThan(other.Min(), Max()));
    }
    [[nodiscard]] Rect Moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
    [[nodiscard]] Rect Grown(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    bool operator==(const Rect&) const = default;
};

/// Empty, at the nearest corner, where they do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min());
    // The outer max prevents a negative size: spans 0..2 and 5..6 give low 5 and high max(5, 2) =
    // 5.
    return Rect::Between(low, glm::max(low, glm::min(a.Max(), b.Max())));
}

}  // namespace engine
