/*
 * Implements the scalar, vector and rotation helpers, with a defined result for degenerate input
 * such as equal bounds or vectors without direction. Turns between vectors combine `Angle`,
 * `TurningAxis` and `AngleAxis`. Angles are in degrees unless a parameter says radians.
 */
#include "engine/math/Math.h"

namespace engine {
namespace {

constexpr float kTinySquare = 1e-15f;

/// The axis that turns `from` onto `to`. Opposite directions turn about the vertical where they can, so that a body
/// reversing on the ground stays level.
Vec3 TurningAxis(Vec3 from, Vec3 to) {
    const Vec3 direction = Normalized(from);
    // The cross product vanishes for parallel and opposite directions, and the vertical's share
    // vanishes when `direction` is itself vertical; the fixed axis below covers that last case.
    for (const Vec3 axis : {Cross(direction, Normalized(to)), ProjectOnPlane(kUp, direction)}) {
        if (const Vec3 unit = Normalized(axis); unit != kZero) return unit;
    }
    return kRight;
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 wrapped at 360 becomes 360 and so turns into 0.
    // A `length` of 0 yields NaN, which fails both comparisons and also gives 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // For 7 and a length of 5: 5 - |7 - 5| = 3, two back from the far end.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, which becomes -20; an exact half turn stays +180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 Project(Vec3 v, Vec3 axis) {
    const float square = SqrLength(axis);
    return square < kTinySquare ? kZero : axis * (Dot(v, axis) / square);
}

float Angle(Vec3 a, Vec3 b) {
    if (SqrLength(a) * SqrLength(b) < kTinySquare * kTinySquare) return 0;
    // Unlike an arc cosine, this stays accurate near 0 and 180 degrees and needs no unit vectors.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for 0 prevents a division by zero when `maxStep` is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxRadians) {
    return AngleAxis(std::min(Angle(from, to), Degrees(maxRadians)), TurningAxis(from, to)) * from;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (Normalized(from) == kZero || Normalized(to) == kZero) return Lerp(from, to, t);
    const Quat turn = AngleAxis(Angle(from, to) * Clamp01(t), TurningAxis(from, to));
    // Direction and length are blended separately, so the result does not shrink midway as a
    // straight blend would.
    return turn * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Quat Euler(Vec3 degrees) {
    // The rightmost factor acts first: z, then x, then y. `EulerAngles` relies on this order.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    constexpr float kStraightUpOrDown = 1e-4f;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = Length(Flat(forward));
    Vec3 radians(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Looking straight up or down, yaw and roll turn about the same line and `forward` no longer
    // shows the yaw. All of it is then read from `right` as yaw, with roll 0.
    if (level < kStraightUpOrDown) radians = {radians.x, std::atan2(-right.z, right.x), 0};
    return {Repeat(Degrees(radians.x), 360), Repeat(Degrees(radians.y), 360), Repeat(Degrees(radians.z), 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    const Vec3 x = Normalized(Cross(up, z));
    // `up` runs along `forward` and cannot fix the roll, so the direct turn from `kForward` is
    // used.
    if (x == kZero) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    return AngleAxis(Angle(from, to), TurningAxis(from, to));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, 0 to 180 degrees.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace engine
