/*
 * Measures how far a capsule is from a convex piece, and how far it can travel before it meets
 * one. The capsule's segment is carried into the piece's own space, where point distances come in
 * closed form and a bisection finds the nearest place along the segment; only the result is turned
 * back into the world. The radius comes off last, so spheres, rays and capsules share one path. A
 * mesh has to be split by AppendPieces first, because PointToPiece knows only single convex
 * shapes.
 */
#include "engine/physics/detail/Geometry.h"

#include <limits>

namespace engine::physics {
namespace {

using Kind = Geometry::Kind;

constexpr float kPrecision = 1e-4f;
// Slopes this small count as level. It is also the least mesh scale that is divided by.
constexpr float kLevel = 1e-5f;
// The last midpoint lies within 1/32768 of the segment's length from the true place: 0.06 mm on a
// segment of 2 m.
constexpr int kBisections = 15;
constexpr int kSweepIterations = 32;

Vec3 DirectionOr(Vec3 v, Vec3 fallback) {
    const float length = Length(v);
    return length > 1e-9f ? v / length : fallback;
}

// The distance is signed: a negative one moves the point outwards along the normal, onto the
// surface.
Separation At(Vec3 p, float distance, Vec3 normal) {
    return {distance, normal, p - normal * distance};
}

Separation FromNearest(Vec3 p, Vec3 nearest, Vec3 fallbackNormal) {
    return {Distance(p, nearest), DirectionOr(p - nearest, fallbackNormal), nearest};
}

// The axis with the largest excess decides. Inside, that is the nearest face: with half (1, 1, 1),
// the point (0.5, 0.9, 0) has excesses (-0.5, -0.1, -1), so y wins with distance -0.1 and surface
// point (0.5, 1, 0). Ties go to y, then x.
Separation PointToBox(Vec3 p, Vec3 half) {
    const Vec3 beyond = glm::abs(p) - half;
    const int axis = beyond.y >= beyond.x && beyond.y >= beyond.z ? 1 : beyond.x >= beyond.z ? 0 : 2;
    Vec3 face = kZero;
    face[axis] = std::copysign(1.0f, p[axis]);
    return beyond[axis] > 0 ? FromNearest(p, glm::clamp(p, -half, half), face) : At(p, beyond[axis], face);
}

Separation PointToCapsule(Vec3 p, Vec3 size) {
    const Vec3 out = p - Vec3(0, std::clamp(p.y, -size.y, size.y), 0);
    return At(p, Length(out) - size.x, DirectionOr(out, kRight));
}

Separation PointToCylinder(Vec3 p, Vec3 size) {
    // In the plane through the axis and the point, a cylinder is a rectangle.
    const Vec3 radial = DirectionOr(Flat(p), kRight);
    // The third half size is larger than the others so that the z face never wins. With radius 1,
    // the point (3, 0, 4) becomes (5, 0) in the section, 4 away, and its normal turns back into
    // (0.6, 0, 0.8).
    const Separation section = PointToBox({Length(Flat(p)), p.y, 0}, {size.x, size.y, size.x + size.y});
    return At(p, section.distance, radial * section.normal.x + kUp * section.normal.y);
}

Vec3 FaceNormal(const std::array<Vec3, 3>& corners) {
    return DirectionOr(Cross(corners[1] - corners[0], corners[2] - corners[0]), kUp);
}

// An edge gives a candidate only if the point lies on its outer side. With no candidate the point
// is over the face, and the height above the plane is the distance.
Separation PointToTriangle(Vec3 p, const std::array<Vec3, 3>& corners) {
    const Vec3 face = FaceNormal(corners);
    std::optional<Separation> nearest;
    for (int i = 0; i < 3; ++i) {
        const Vec3 edge = corners[(i + 1) % 3] - corners[i];
        const Vec3 offset = p - corners[i];
        if (Dot(Cross(edge, offset), face) > 0) continue;
        // The lower bound keeps an edge of no length from dividing by zero; its corner is then the
        // nearest point.
        const float along = Clamp01(Dot(offset, edge) / std::max(SqrLength(edge), 1e-12f));
        const Separation candidate = FromNearest(p, corners[i] + edge * along, face);
        if (!nearest || candidate.distance < nearest->distance) nearest = candidate;
    }
    const float height = Dot(p - corners[0], face);
    // Straight over an edge, the direction to so near a point is mostly rounding.
    if (nearest && nearest->distance > std::abs(height) + kLevel) return *nearest;
    // A triangle has no inside, so the distance is never negative and the normal turns to the side
    // on which the point lies.
    return At(p, std::abs(height), height < 0 ? -face : face);
}

Separation PointToPiece(Vec3 p, const Geometry& piece) {
    switch (piece.kind) {
        case Kind::Capsule: return PointToCapsule(p, piece.size);
        case Kind::Cylinder: return PointToCylinder(p, piece.size);
        case Kind::Triangle: return PointToTriangle(p, piece.corners);
        default: return PointToBox(p, piece.size);
    }
}

/// The distance to a convex shape is convex along the segment, so its least value is where its slope changes sign.
Separation SegmentToPiece(Vec3 a, Vec3 b, const Geometry& piece) {
    Separation found = PointToPiece(a, piece);
    if (a == b) return found;
    const Vec3 axis = DirectionOr(b - a, kUp);
    // The normal is the direction in which the distance grows, so its part along the axis is the
    // slope. If the distance does not fall from a towards b, a is nearest; if it still falls at b,
    // b is.
    if (Dot(found.normal, axis) >= -kLevel) return found;
    found = PointToPiece(b, piece);
    if (Dot(found.normal, axis) <= kLevel) return found;
    for (int i = 0; i < kBisections; ++i) {
        const Vec3 middle = (a + b) / 2.0f;
        found = PointToPiece(middle, piece);
        const float slope = Dot(found.normal, axis);
        if (std::abs(slope) <= kLevel) break;
        (slope < 0 ? a : b) = middle;
    }
    // Bisection stops a little short of level. Removing what is left along the axis makes the
    // normal exactly square to the segment.
    found.normal = DirectionOr(found.normal - axis * Dot(found.normal, axis), found.normal);
    return found;
}

/// How far the piece reaches along a unit direction.
float Reach(const Geometry& piece, Vec3 n) {
    // Measured from the pose's origin, so a triangle that lies away from it can have a negative
    // reach.
    const auto& c = piece.corners;
    switch (piece.kind) {
        case Kind::Capsule: return std::abs(n.y) * piece.size.y + piece.size.x;
        case Kind::Cylinder: return std::abs(n.y) * piece.size.y + Length(Flat(n)) * piece.size.x;
        case Kind::Triangle: return std::max({Dot(c[0], n), Dot(c[1], n), Dot(c[2], n)});
        default: return Dot(glm::abs(n), piece.size);
    }
}

/// For a segment that passes through the piece: the shortest of the likely ways out.
Separation WayOut(Vec3 a, Vec3 b, const Geometry& piece, const Separation& deepest) {
    const Vec3 own = piece.kind == Kind::Triangle ? FaceNormal(piece.corners) : DirectionOr(Flat(a + b), kRight);
    Separation best{-std::numeric_limits<float>::infinity(), kUp, deepest.point};
    for (const Vec3 axis : {kUp, kRight, kForward, own, deepest.normal}) {
        for (const Vec3 n : {axis, -axis}) {
            // The end that lies deepest along n has to clear the piece, and the largest value is
            // the shortest way out. For a box of half size 1 and a segment from (0.8, 0, 0) to
            // (0.8, 3, 0), +x gives -0.2 and +y gives -1, so +x is taken.
            const float distance = std::min(Dot(a, n), Dot(b, n)) - Reach(piece, n);
            if (distance > best.distance) best = {distance, n, deepest.point};
        }
    }
    return best;
}

Separation ToWorld(const Separation& local, const RigidPose& pose) {
    return {local.distance, pose.rotation * local.normal, pose.ToWorld(local.point)};
}

// The absolute axes give the smallest upright box around the turned one: extents (1, 1, 1) turned
// 45 degrees about y become about (1.41, 1, 1.41).
Bounds Posed(const Bounds& local, const RigidPose& pose) {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    return {pose.position + axes * local.center,
            glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * local.extents};
}

}  // namespace

Bounds Geometry::WorldBounds() const {
    switch (kind) {
        case Kind::Box: return Posed({kZero, size}, pose);
        case Kind::Capsule: return Capsule::Of(*this).WorldBounds();
        case Kind::Cylinder: return Posed({kZero, {size.x, size.y, size.x}}, pose);
        case Kind::Triangle:
            return Posed(Bounds::Between(glm::min(corners[0], glm::min(corners[1], corners[2])),
                                         glm::max(corners[0], glm::max(corners[1], corners[2]))),
                         pose);
        case Kind::Mesh: break;
    }
    if (mesh == nullptr) return {pose.position, kZero};
    return Posed({mesh->bounds.center * size, mesh->bounds.extents * glm::abs(size)}, pose);
}

void Geometry::AppendPieces(const Bounds& region, std::vector<Geometry>& pieces) const {
    if (kind != Kind::Mesh) return pieces.push_back(*this);
    if (mesh == nullptr) return;
    // The turned region is enclosed in an upright box, so the search may find triangles outside
    // the region but misses none within it.
    const Bounds local = Posed({region.center - pose.position, region.extents}, {kZero, Inverse(pose.rotation)});
    const Vec3 scale = glm::max(glm::abs(size), kLevel);
    std::vector<void*> found;
    // The sign undoes mirroring: under a scale of -2, a centre at 4 is looked up at -2, whose
    // vertices land on 4 again.
    mesh->tree.Find({local.center / scale * glm::sign(size), local.extents / scale + kPrecision}, found);
    for (void* item : found) {
        const auto& indices = *static_cast<const std::array<uint32_t, 3>*>(item);
        Geometry& triangle = pieces.emplace_back(Geometry{Kind::Triangle, pose});
        for (int i = 0; i < 3; ++i) triangle.corners[i] = mesh->vertices[indices[i]] * size;
    }
}

Capsule Capsule::Of(const Geometry& geometry) {
    const Vec3 half = geometry.pose.rotation * Vec3(0, geometry.size.y, 0);
    return {geometry.pose.position - half, geometry.pose.position + half, geometry.size.x};
}

Separation Measure(const Capsule& capsule, const Geometry& piece) {
    const Vec3 a = piece.pose.ToLocal(capsule.a);
    const Vec3 b = piece.pose.ToLocal(capsule.b);
    Separation found = SegmentToPiece(a, b, piece);
    // Once the segment itself touches the piece, the nearest point no longer tells how to free its
    // whole length. A single point has no length to free and keeps its result.
    if (found.distance < kPrecision && a != b) found = WayOut(a, b, piece, found);
    found.distance -= capsule.radius;
    return ToWorld(found, piece.pose);
}

std::optional<Separation> Sweep(const Capsule& capsule, Vec3 direction, float length, float gap,
                                const Geometry& piece) {
    const Vec3 a = piece.pose.ToLocal(capsule.a);
    const Vec3 b = piece.pose.ToLocal(capsule.b);
    const Vec3 heading = Inverse(piece.pose.rotation) * direction;
    // Newton's method on a convex function never overshoots, so nothing is passed through at any speed.
    float travelled = 0;
    Separation found = SegmentToPiece(a, b, piece);
    for (int i = 0; i < kSweepIterations; ++i) {
        const float approach = -Dot(found.normal, heading);
        // A capsule that moves away or alongside is never stopped, even if it already overlaps.
        if (approach <= kPrecision) return {};
        const float room = found.distance - capsule.radius - gap;
        if (room <= kPrecision) break;
        // Going straight at a face 3 away with radius 0.5 and gap 0.01, the room of 2.49 is
        // covered in one stride. At 60 degrees to the normal the approach is 0.5 and the stride
        // 4.98.
        travelled += room / approach;
        if (travelled > length) return {};
        const Separation next = SegmentToPiece(a + heading * travelled, b + heading * travelled, piece);
        // Rounding may have carried a ray just through a triangle.
        const bool through = next.distance <= gap + kPrecision && Dot(next.normal, heading) > 0;
        // Behind the triangle the normal points along the heading, which the next round would take
        // for leaving and so lose the hit. The former normal is kept instead.
        found = {next.distance, through ? found.normal : next.normal, next.point};
    }
    // The clearance gives way to the distance travelled; normal and point stay those of the place
    // of contact.
    found.distance = travelled;
    return ToWorld(found, piece.pose);
}

}  // namespace engine::physics
