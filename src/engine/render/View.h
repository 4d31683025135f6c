#pragma once

#include <array>

#include "engine/math/Shapes.h"

namespace engine {

/// A point of view and the volume that it sees: the camera's, the sun's or a thumbnail's.
class View {
public:
    View(Vec3 eye, Quat facing, const Mat4& projection);

    static Mat4 FromWorld(Vec3 eye, Quat facing);
    static Mat4 Perspective(float fieldOfView, float aspect, float nearClip, float farClip);
    static Mat4 Orthographic(Vec2 halfSize, float nearClip, float farClip);

    /// May be true for a box just outside; is never false for one inside.
    [[nodiscard]] bool Sees(const Bounds& bounds) const;
    /// To the box's nearest point.
    [[nodiscard]] float DistanceTo(const Bounds& bounds) const;

    Vec3 position;
    Quat rotation;
    /// The slope of the view's right and top edges.
    Vec2 spread;
    Mat4 toClip;

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace engine
