#include "engine/render/TriangleTree.h"

#include <algorithm>
#include <span>

#include "engine/render/BoundsBuilder.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

constexpr uint32_t kLeafSize = 12;

Vec3 Centre(const TriangleTree::Triangle& t) {
    return (t.a + t.b + t.c) / 3.0f;
}

}  // namespace

TriangleTree::TriangleTree(const Mesh& mesh) {
    for (size_t subMesh = 0; subMesh < mesh.subMeshes.size(); ++subMesh) {
        const std::vector<uint32_t>& corners = mesh.subMeshes[subMesh];
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            triangles.push_back({mesh.vertices[corners[i]].position, mesh.vertices[corners[i + 1]].position,
                                 mesh.vertices[corners[i + 2]].position, static_cast<uint32_t>(subMesh)});
        }
    }
    Build(0, static_cast<uint32_t>(triangles.size()));
}

void TriangleTree::Build(uint32_t first, uint32_t count) {
    const auto index = static_cast<uint32_t>(nodes.size());
    nodes.emplace_back();
    const std::span<Triangle> part(triangles.data() + first, count);
    BoundsBuilder box, centres;
    for (const Triangle& t : part) {
        box.Add(t.a), box.Add(t.b), box.Add(t.c);
        centres.Add(Centre(t));
    }
    nodes[index].box = box.ResultOr(kZero);
    if (count > kLeafSize) {
        // Halved across the widest spread of the triangles' centres.
        const Vec3 spread = centres.ResultOr(kZero).Size();
        const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
        const uint32_t half = count / 2;
        std::nth_element(part.begin(), part.begin() + half, part.end(),
                         [axis](const Triangle& l, const Triangle& r) { return Centre(l)[axis] < Centre(r)[axis]; });
        Build(first, half);
        Build(first + half, count - half);
    } else {
        nodes[index].first = first;
        nodes[index].count = count;
    }
    nodes[index].next = static_cast<uint32_t>(nodes.size());
}

}  // namespace engine
