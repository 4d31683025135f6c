#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/BoxTree.h"

namespace engine {

class Mesh;

/// A mesh's triangles in a tree of boxes, kept in the order of a walk through it, so that a line is tested only
/// against the triangles near it. `Mesh::Triangles` makes it on first use and drops it when the mesh changes.
struct TriangleTree {
    struct Triangle {
        Vec3 a, b, c;
        uint32_t subMesh;
    };
    /// Its items are triangles.
    using Node = BoxNode;

    explicit TriangleTree(const Mesh& mesh);

    std::vector<Triangle> triangles;
    std::vector<Node> nodes;
};

}  // namespace engine
