#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Shapes.h"

namespace engine {

class Mesh;

/// A mesh's triangles in a tree of boxes, kept in the order of a walk through it, so that a line is tested only
/// against the triangles near it. `Mesh::Triangles` makes it on first use and drops it when the mesh changes.
struct TriangleTree {
    struct Triangle {
        Vec3 a, b, c;
        uint32_t subMesh;
    };
    /// A box and what it holds: its triangles when it is a leaf, else the boxes that follow it, up to `next`.
    struct Node {
        Bounds box;
        uint32_t first = 0, count = 0;
        /// The node after this one's subtree.
        uint32_t next = 0;
    };

    explicit TriangleTree(const Mesh& mesh);

    std::vector<Triangle> triangles;
    std::vector<Node> nodes;

private:
    void Build(uint32_t first, uint32_t count);
};

}  // namespace engine
