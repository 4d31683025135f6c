#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/SimulatedPose.h"
#include "engine/physics/detail/BoundsTree.h"

// Exact distances between a capsule and the collider shapes. Iterative tests for general convex shapes give normals
// that wobble on large boxes, which a character would feel as jitter; these do not.
namespace engine::physics {

struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<std::array<uint32_t, 3>> triangles;
    Bounds bounds;
    BoundsTree tree;  ///< its items point into `triangles`
};

/// A shape in the world. All kinds but `Mesh` are convex.
struct Geometry {
    enum class Kind : uint8_t { Box, Capsule, Cylinder, Triangle, Mesh };

    Kind kind = Kind::Box;
    RigidPose pose;
    /// Box: half the size. Capsule and cylinder: x is the radius, y half the straight part. Mesh: the scale.
    Vec3 size = kZero;
    std::array<Vec3, 3> corners{};       ///< of a triangle, relative to the pose
    const TriangleMesh* mesh = nullptr;  ///< may be null for an empty mesh

    [[nodiscard]] Bounds WorldBounds() const;
    /// Appends the convex pieces that may reach into `region`: the shape itself, or a mesh's triangles.
    void AppendPieces(const Bounds& region, std::vector<Geometry>& pieces) const;
};

/// All points within `radius` of a segment: also a sphere, or a point.
struct Capsule {
    Vec3 a = kZero;
    Vec3 b = kZero;
    float radius = 0;

    /// Of a geometry of that kind.
    static Capsule Of(const Geometry& geometry);
    [[nodiscard]] Capsule Moved(Vec3 by) const { return {a + by, b + by, radius}; }
    [[nodiscard]] Bounds WorldBounds() const { return {(a + b) / 2.0f, glm::abs(b - a) / 2.0f + radius}; }
};

struct Separation {
    float distance = 0;  ///< negative when they overlap
    Vec3 normal = kUp;   ///< out of the piece
    Vec3 point = kZero;  ///< on the piece
};

/// For an overlap, moving the capsule by `-distance` along the normal frees it.
Separation Measure(const Capsule& capsule, const Geometry& piece);

/// How far the capsule can go along a unit direction before it comes within `gap` of the piece, as `distance`. It is
/// 0 for a capsule that is that near already and not leaving.
std::optional<Separation> Sweep(const Capsule& capsule, Vec3 direction, float length, float gap, const Geometry& piece);

}  // namespace engine::physics
