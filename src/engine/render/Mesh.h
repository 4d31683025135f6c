#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/render/Revision.h"

namespace engine {

struct TriangleTree;

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    /// Multiplies the material's colour.
    Color color;
    Vec2 uv;
    /// Index into `JointedRenderer`'s joints.
    uint8_t joint = 0;
    /// 0 is lit as usual; 1 shines in its own colour whatever the light, and through much of the fog.
    float glow = 0;
    /// How far the wind moves it, in metres, up to 1.
    float sway = 0;
};

/// Triangles in memory. The front of a triangle (a, b, c) is the side that `Cross(b - a, c - a)` points to.
/// Shared as `std::shared_ptr<const Mesh>`.
class Mesh {
public:
    /// Returns the new vertex's index.
    uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c, size_t subMesh = 0);
    /// The triangles (a, b, c) and (a, c, d).
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, size_t subMesh = 0);

    struct Placement {
        Mat4 matrix{1};
        Color tint;
        /// When set, every appended vertex follows this joint.
        std::optional<uint8_t> joint;
        /// When set, every appended triangle goes there; otherwise each keeps its sub-mesh.
        std::optional<size_t> subMesh;
    };
    /// Uneven and mirroring scales are handled: normals stay true and fronts stay fronts.
    Mesh& Append(const Mesh& other, const Placement& placement);
    Mesh& Append(const Mesh& other, const Mat4& matrix = Mat4(1), Color tint = kWhite);

    /// Gives each vertex the area-weighted mean normal of its triangles.
    Mesh& RecalculateNormals();
    Mesh& SetGlow(float glow);
    /// Makes it bend in the wind: not at all at its lowest point, by `metres` at its highest.
    Mesh& SetSway(float metres);
    /// Gives back the room that was set aside for more vertices and triangles.
    Mesh& Compact();
    /// Call after writing to `vertices` or `subMeshes` of a mesh that has been drawn or measured.
    void MarkChanged();

    [[nodiscard]] const Bounds& LocalBounds() const;
    /// The triangles sorted into boxes, for lines to be tested against; made on first use.
    [[nodiscard]] const TriangleTree& Triangles() const;
    [[nodiscard]] size_t TriangleCount() const;
    [[nodiscard]] const Revision& GetRevision() const { return _revision; }

    std::vector<Vertex> vertices;
    /// One list of vertex indices, three to a triangle, for each material.
    std::vector<std::vector<uint32_t>> subMeshes;

private:
    Revision _revision;
    mutable std::optional<Bounds> _bounds;
    mutable std::shared_ptr<const TriangleTree> _triangles;
};

}  // namespace engine
