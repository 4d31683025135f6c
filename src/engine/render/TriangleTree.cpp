/*
 * Flattens a mesh's sub-meshes into one list of triangles and sorts that list into a tree of
 * boxes.
 */
#include "engine/render/TriangleTree.h"

#include "engine/render/Mesh.h"

namespace engine {

TriangleTree::TriangleTree(const Mesh& mesh) {
    for (size_t subMesh = 0; subMesh < mesh.subMeshes.size(); ++subMesh) {
        const std::vector<uint32_t>& corners = mesh.subMeshes[subMesh];
        // One or two indices left over at the end are ignored: 7 corners make two triangles.
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            // Each triangle carries its sub-mesh, because its place in the list does not tell it.
            triangles.push_back({mesh.vertices[corners[i]].position, mesh.vertices[corners[i + 1]].position,
                                 mesh.vertices[corners[i + 2]].position, static_cast<uint32_t>(subMesh)});
        }
    }
    constexpr uint32_t kLeafSize = 12;
    BuildBoxTree(triangles, nodes, kLeafSize, [](const Triangle& t) {
        return Bounds::Between(glm::min(t.a, glm::min(t.b, t.c)), glm::max(t.a, glm::max(t.b, t.c)));
    });
}

}  // namespace engine
