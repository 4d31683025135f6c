/*
 * Builds tweens that move, scale and turn a `Transform`. Vector properties go through `To` with a
 * getter and a setter, while rotations and paths give `Custom` an outer function that reads the
 * starting state and returns an inner one that applies a progress t. The inner functions keep
 * their own copy of that start but only a reference to the target.
 */
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace engine::tween {
namespace {

template <class T>
struct Property {
    T (Transform::*get)() const;
    Transform& (Transform::*set)(T);
};

Tween VectorTo(Transform& target, Property<Vec3> property, Vec3 to, float seconds) {
    const auto get = [&target, property] { return (target.*property.get)(); };
    const auto set = [&target, property](Vec3 value) { (target.*property.set)(value); };
    return To(target, get, set, to, seconds);
}

// In the two add modes `to` is an amount to turn by, not a goal: 90 degrees at t = 0.5 adds 45.
// Multiplying on the left turns about the world's axes, on the right about the object's own.
// `FastBeyond360` keeps whole turns, so 0 to 720 passes 360 halfway.
Quat RotationAt(Vec3 from, Vec3 to, RotateMode mode, float t) {
    switch (mode) {
        case RotateMode::FastBeyond360: return Euler(LerpUnclamped(from, to, t));
        case RotateMode::WorldAxisAdd: return Euler(to * t) * Euler(from);
        case RotateMode::LocalAxisAdd: return Euler(from) * Euler(to * t);
        case RotateMode::Fast: break;
    }
    // The angles are blended one by one, each by its own `DeltaAngle`, so whole turns in `to` are
    // not played out.
    return Euler(from + t * Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)));
}

Tween AnglesTo(Transform& target, Property<Quat> property, Vec3 to, float seconds, RotateMode mode,
               std::optional<Vec3> from) {
    return Custom(target, seconds, [=, &target] {
        const Vec3 start = from.value_or(EulerAngles((target.*property.get)()));
        return [=, &target](float t) { (target.*property.set)(RotationAt(start, to, mode, t)); };
    });
}

/// A Catmull-Rom curve cut into straight pieces, addressed by the share of its length.
class Polyline {
public:
    // Needs at least one knot and a resolution of 1 or more. `_distances` holds the length of the
    // line up to the point of the same index, so it starts at 0 and never falls. A single knot
    // leaves one point and a length of 0.
    Polyline(const std::vector<Vec3>& knots, int resolution) : _points{knots.front()}, _distances{0} {
        const size_t last = knots.size() - 1;
        for (size_t i = 0; i < last; ++i) {
            const Vec3 b = knots[i], c = knots[i + 1];
            // The curve needs a neighbour on both sides, so at either end one is made by
            // mirroring. With knots at 0 and 10 these are -10 and 20, the higher terms cancel, and
            // the points lie evenly at 10 * t.
            const Vec3 a = i > 0 ? knots[i - 1] : 2.0f * b - c;
            const Vec3 d = i + 1 < last ? knots[i + 2] : 2.0f * c - b;
            for (int piece = 1; piece <= resolution; ++piece) {
                const float t = static_cast<float>(piece) / static_cast<float>(resolution);
                const Vec3 cubic = 3.0f * (b - c) + d - a;
                const Vec3 square = 2.0f * a - 5.0f * b + 4.0f * c - d;
                const Vec3 point = b + 0.5f * t * (c - a + t * (square + t * cubic));
                _distances.push_back(_distances.back() + Distance(_points.back(), point));
                _points.push_back(point);
            }
        }
    }

    [[nodiscard]] Vec3 At(float share) const {
        const float distance = Clamp01(share) * _distances.back();
        // Finds the first point strictly beyond the distance, which skips pieces of no length and
        // is never the point at index 0. With points at 0, 5 and 10, a share of 0.25 is a distance
        // of 2.5, so `next` is 1 and the result lies halfway to 5.
        const size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
        // At the full length, or on a line of one point, nothing lies beyond.
        if (next == _points.size()) return _points.back();
        return Lerp(_points[next - 1], _points[next], InverseLerp(_distances[next - 1], _distances[next], distance));
    }

private:
    std::vector<Vec3> _points;
    std::vector<float> _distances;
};

}  // namespace

Tween Move(Transform& target, Vec3 to, float seconds) {
    return VectorTo(target, {&Transform::Position, &Transform::SetPosition}, to, seconds);
}

Tween LocalMove(Transform& target, Vec3 to, float seconds) {
    return VectorTo(target, {&Transform::LocalPosition, &Transform::SetLocalPosition}, to, seconds);
}

Tween Scale(Transform& target, Vec3 to, float seconds) {
    return VectorTo(target, {&Transform::LocalScale, &Transform::SetLocalScale}, to, seconds);
}

Tween Rotate(Transform& target, Vec3 degrees, float seconds, RotateMode mode, std::optional<Vec3> from) {
    return AnglesTo(target, {&Transform::Rotation, &Transform::SetRotation}, degrees, seconds, mode, from);
}

Tween LocalRotate(Transform& target, Vec3 degrees, float seconds, RotateMode mode, std::optional<Vec3> from) {
    return AnglesTo(target, {&Transform::LocalRotation, &Transform::SetLocalRotation}, degrees, seconds, mode, from);
}

Tween Rotate(Transform& target, Quat to, float seconds) {
    return Custom(target, seconds, [&target, to] {
        // `from` is read once, when the outer function runs, so each step blends from the same
        // start and not from the last result.
        return [&target, to, from = target.Rotation()](float t) { target.SetRotation(Slerp(from, to, t)); };
    });
}

Tween Path(Transform& target, std::vector<Vec3> points, float seconds, PathOptions options) {
    return Custom(target, seconds, [&target, options, knots = std::move(points)]() mutable {
        const Vec3 start = target.Position();
        // The path begins where the target stands, unless the first point is already there.
        // Without any points the start is the only knot, and the target stays put.
        if (knots.empty() || Normalized(knots.front() - start) != kZero) knots.insert(knots.begin(), start);
        return [&target, options, line = Polyline(knots, std::max(options.resolution, 1))](float t) {
            target.SetPosition(line.At(t));
            if (!options.lookAhead) return;
            // At the very end nothing lies ahead, so the last stretch gives the direction.
            const float from = std::min(t, 1 - *options.lookAhead);
            // With a `lookAhead` of 0.1, t = 0.95 looks from 0.9 to 1.
            const Vec3 heading = Normalized(line.At(from + *options.lookAhead) - line.At(from));
            // Two equal positions give no direction, and the rotation is then left as it was.
            if (heading != kZero) target.SetRotation(LookRotation(heading));
        };
    });
}

}  // namespace engine::tween
