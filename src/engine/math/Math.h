#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward, in metres. Angles are degrees unless a name says otherwise.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Vec3Int = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return static_cast<T>(from + (to - from) * t);
}
/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// The blend factor that closes a gap at `sharpness` per second, whatever the frame rate.
inline float SmoothingFactor(float sharpness, float seconds) {
    return 1 - std::exp(-sharpness * seconds);
}
float MoveTowards(float from, float to, float maxStep);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// `value` bounced to and fro between 0 and `length`.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, -180 to 180.
float DeltaAngle(float from, float to);

inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
template <int N>
float Length(glm::vec<N, float> v) {
    return glm::length(v);
}
template <int N>
float SqrLength(glm::vec<N, float> v) {
    return glm::dot(v, v);
}
template <int N>
float Distance(glm::vec<N, float> a, glm::vec<N, float> b) {
    return glm::distance(a, b);
}
/// The unit vector; zero for a length of 1e-5 or less.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}
template <int N>
glm::vec<N, float> ClampLength(glm::vec<N, float> v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}
/// `v` without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
/// The part of `v` along `axis`; zero for a zero axis.
Vec3 Project(Vec3 v, Vec3 axis);
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}
/// 0 to 180; 0 when either vector has no length.
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The heading of a direction about the vertical: 0 is forward, 90 is right.
inline float Yaw(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// `from` turned towards `to` by at most `maxRadians`, keeping its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxRadians);
/// Turns the direction and blends the length; `t` is clamped to 0..1.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// The rotation by z, then x, then y degrees. A positive x pitches down, a positive y turns right.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns `kForward` onto `forward`; no rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
/// The short way round; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
inline Mat4 Compose(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = kOne) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
