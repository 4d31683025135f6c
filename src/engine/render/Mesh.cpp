/*
 * Builds and reshapes triangle lists, and measures them on demand. Everything that alters vertices
 * or indices goes through `MarkChanged`, which advances the revision and drops the cached box and
 * triangle tree. `LocalBounds` and `Triangles` then make theirs again when next asked.
 */
#include "engine/render/Mesh.h"

#include "engine/render/BoundsBuilder.h"
#include "engine/render/TriangleTree.h"

namespace engine {

uint32_t Mesh::AddVertex(const Vertex& vertex) {
    MarkChanged();
    vertices.push_back(vertex);
    return static_cast<uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c, size_t subMesh) {
    MarkChanged();
    // Naming a sub-mesh past the end makes those before it too: 2 on a new mesh leaves 0 and 1
    // empty, which `MeshRenderer` skips.
    if (subMesh >= subMeshes.size()) subMeshes.resize(subMesh + 1);
    for (const uint32_t index : {a, b, c}) subMeshes[subMesh].push_back(index);
}

void Mesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, size_t subMesh) {
    AddTriangle(a, b, c, subMesh);
    AddTriangle(a, c, d, subMesh);
}

Mesh& Mesh::Append(const Mesh& other, const Mat4& matrix, Color tint) {
    return Append(other, Placement{.matrix = matrix, .tint = tint});
}

Mesh& Mesh::Append(const Mesh& other, const Placement& placement) {
    // Adding vertices to the list being read would invalidate the loop below, so a mesh is
    // appended to itself from a copy.
    if (&other == this) return Append(Mesh(other), placement);
    const glm::mat3 axes(placement.matrix);
    const bool mirrored = glm::determinant(axes) < 0;
    // The cofactors turn normals as the inverse transpose does, and exist for a flattened shape too.
    const glm::mat3 turn(Cross(axes[1], axes[2]), Cross(axes[2], axes[0]), Cross(axes[0], axes[1]));
    // Taken before any vertex is added: onto a mesh of 24, the other's index 0 becomes 24.
    const auto first = static_cast<uint32_t>(vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = placement.matrix * Vec4(vertex.position, 1);
        // Cofactors are the inverse transpose times the determinant, so a mirror would turn
        // normals inside out. With scale (-1, 1, 1) an up normal comes out as down, unless negated
        // first.
        const Vec3 normal = turn * (mirrored ? -vertex.normal : vertex.normal);
        // A matrix that flattens the normal to nothing leaves the old one, as a zero vector has no
        // direction.
        if (SqrLength(normal) > 0) vertex.normal = glm::normalize(normal);
        vertex.color = vertex.color * placement.tint;
        vertex.joint = placement.joint.value_or(vertex.joint);
        AddVertex(vertex);
    }
    // Mirroring reverses the winding, so corners (0, 1, 2) are then added as (0, 2, 1) to keep the
    // front in front.
    const size_t second = mirrored ? 2 : 1;
    for (size_t subMesh = 0; subMesh < other.subMeshes.size(); ++subMesh) {
        const std::vector<uint32_t>& indices = other.subMeshes[subMesh];
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            AddTriangle(first + indices[i], first + indices[i + second], first + indices[i + 3 - second],
                        placement.subMesh.value_or(subMesh));
        }
    }
    return *this;
}

Mesh& Mesh::RecalculateNormals() {
    std::vector<Vec3> sums(vertices.size());
    for (const std::vector<uint32_t>& indices : subMeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return vertices.at(indices[i + n]).position; };
            // Left unnormalised: its length is twice the triangle's area, which gives larger
            // triangles their greater weight.
            const Vec3 weighted = Cross(corner(1) - corner(0), corner(2) - corner(0));
            for (size_t n = 0; n < 3; ++n) sums[indices[i + n]] += weighted;
        }
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (SqrLength(sums[i]) > 0) vertices[i].normal = glm::normalize(sums[i]);
    }
    MarkChanged();
    return *this;
}

Mesh& Mesh::SetGlow(float glow) {
    for (Vertex& vertex : vertices) vertex.glow = glow;
    MarkChanged();
    return *this;
}

Mesh& Mesh::SetSway(float metres) {
    // Comes before measuring, so that a box kept from before a direct write to `vertices` is not
    // used.
    MarkChanged();
    const Bounds bounds = LocalBounds();
    for (Vertex& vertex : vertices) {
        const float height = InverseLerp(bounds.Min().y, bounds.Max().y, vertex.position.y);
        // Squared, so that the bend starts gently: halfway up it is a quarter of `metres`.
        vertex.sway = metres * height * height;
    }
    return *this;
}

Mesh& Mesh::Compact() {
    vertices.shrink_to_fit();
    for (std::vector<uint32_t>& indices : subMeshes) indices.shrink_to_fit();
    return *this;
}

void Mesh::MarkChanged() {
    _revision.Advance();
    _bounds.reset();
    _triangles.reset();
}

// Do not hold the reference past the next `MarkChanged`, which lets go of the tree.
const TriangleTree& Mesh::Triangles() const {
    if (!_triangles) _triangles = std::make_shared<const TriangleTree>(*this);
    return *_triangles;
}

const Bounds& Mesh::LocalBounds() const {
    if (!_bounds) {
        BoundsBuilder box;
        for (const Vertex& vertex : vertices) box.Add(vertex.position);
        _bounds = box.ResultOr(kZero);
    }
    return *_bounds;
}

size_t Mesh::TriangleCount() const {
    size_t count = 0;
    for (const std::vector<uint32_t>& indices : subMeshes) count += indices.size() / 3;
    return count;
}

}  // namespace engine
