#pragma once

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "framework/core/Framework.h"

// Small operations on vectors, colours and bounds.
namespace Ostrel {

template <int N>
glm::vec<N, float> MultipliedBy(glm::vec<N, float> a, glm::vec<N, float> b) {
    return a * b;
}

/// Both turn counter-clockwise.
Vec2 Rotate(Vec2 v, float degrees);
Vec2 RotateRadians(Vec2 v, float radians);
/// The angle from +y towards +x, in [0, 360).
float ToAngle(Vec2 v);

/// From x to y, both included.
float RandomWithin(Vec2 v);
/// From x up to but not including y.
int RandomWithin(Vec2Int v);
Vec3 GetRandomPointInside(const Bounds& bounds);

/// Halves go to the even neighbour.
Vec3Int RoundToInt(Vec3 vector);
Vec3Int FloorToInt(Vec3 vector);
Vec3Int CeilToInt(Vec3 vector);

/// The plain sum of the four channels.
constexpr float Magnitude(Color color) {
    return color.r + color.g + color.b + color.a;
}

}  // namespace Ostrel
