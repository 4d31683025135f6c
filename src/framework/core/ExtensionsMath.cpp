#include "framework/core/ExtensionsMath.h"

#include "engine/core/Random.h"

namespace Ostrel {

Vec2 Rotate(Vec2 v, float degrees) {
    return RotateRadians(v, Radians(degrees));
}

Vec2 RotateRadians(Vec2 v, float radians) {
    const float sin = std::sin(radians);
    const float cos = std::cos(radians);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

float ToAngle(Vec2 v) {
    const float angle = Degrees(std::atan2(v.x, v.y));
    return angle < 0 ? std::fmod(angle + 360, 360.0f) : angle;
}

float RandomWithin(Vec2 v) {
    return Random::Range(v.x, v.y);
}

int RandomWithin(Vec2Int v) {
    return Random::Range(v.x, v.y);
}

Vec3 GetRandomPointInside(const Bounds& bounds) {
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = Random::Range(bounds.Min()[axis], bounds.Max()[axis]);
    return point;
}

Vec3Int RoundToInt(Vec3 vector) {
    return {std::lrint(vector.x), std::lrint(vector.y), std::lrint(vector.z)};
}

Vec3Int FloorToInt(Vec3 vector) {
    return glm::floor(vector);
}

Vec3Int CeilToInt(Vec3 vector) {
    return glm::ceil(vector);
}

}  // namespace Ostrel
