/*
 * Bakes the opaque meshes below a root into a few larger ones, one for each grid cell, layer and
 * pair of shadow settings. A walk down the hierarchy appends each mesh to its chunk in the root's
 * space and empties its renderer; only then are the chunks added as children of the root. All
 * chunks share one list of materials, which the walk fills.
 */
#include "engine/render/StaticMerge.h"

#include <map>
#include <stdexcept>

#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

/// The part of `source` that one sub-mesh uses.
Mesh Extract(const Mesh& source, size_t subMesh) {
    constexpr uint32_t kUnseen = ~0U;
    Mesh part;
    std::vector<uint32_t> renumbered(source.vertices.size(), kUnseen);
    std::vector<uint32_t>& indices = part.subMeshes.emplace_back();
    for (const uint32_t index : source.subMeshes[subMesh]) {
        // `at` throws on an index past the vertices, which covers the unchecked accesses after it.
        if (renumbered.at(index) == kUnseen) renumbered[index] = part.AddVertex(source.vertices[index]);
        indices.push_back(renumbered[index]);
    }
    return part;
}

bool CanMerge(const MeshRenderer& renderer) {
    const auto transparent = [](const auto& material) { return material && material->IsTransparent(); };
    // The exact type is asked for, so renderers derived from `MeshRenderer` stay as they are.
    return renderer.Enabled() && renderer.mesh && typeid(renderer) == typeid(MeshRenderer) &&
           std::ranges::none_of(renderer.materials, transparent);
}

class Merger {
public:
    explicit Merger(float chunkSize) : _chunkSize(chunkSize) {}

    void Gather(SceneObject& object, const Mat4& toRoot) {
        for (const Ref<MeshRenderer>& renderer : object.GetAll<MeshRenderer>()) {
            if (CanMerge(*renderer)) Bake(*renderer, toRoot);
        }
        for (const Ref<SceneObject>& child : object.Children()) {
            // Skips the whole branch below the child, not just its own meshes. The root itself is
            // not asked.
            if (!child->ActiveSelf() || child->Get<KeepUnmerged>()) continue;
            const Transform& pose = child->transform;
            Gather(*child, toRoot * Compose(pose.LocalPosition(), pose.LocalRotation(), pose.LocalScale()));
        }
    }

    void AddChunksTo(SceneObject& root) {
        for (auto& [key, chunk] : _chunks) {
            SceneObject& object = root.AddChild("Chunk");
            // Keeps a later merge of the same root from baking the chunks again.
            object.Add<KeepUnmerged>();
            object.Add<MergedChunk>();
            auto& renderer = object.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(chunk.mesh.Compact())));
            // Sub-mesh numbers are places in this list, so every chunk takes all of it, whichever
            // kinds it uses.
            renderer.materials = _kinds;
            if (chunk.farDistance > 0) {
                renderer.farMesh = std::make_shared<Mesh>(std::move(chunk.farMesh.Compact()));
                renderer.farDistance = chunk.farDistance;
            }
            object.layer = key.layer;
            renderer.castShadows = key.castShadows;
            renderer.still = true;
            renderer.receiveShadows = key.receiveShadows;
        }
    }

private:
    struct Key {
        std::array<int, 3> cell;
        Layer layer;
        bool castShadows;
        bool receiveShadows;
        auto operator<=>(const Key&) const = default;
    };
    struct Chunk {
        Mesh mesh;
        Mesh farMesh;
        /// 0 while no member has a far mesh.
        float farDistance = 0;
    };

    void Bake(MeshRenderer& renderer, const Mat4& toRoot) {
        // A mesh goes whole into the cell of its box's centre, and may stick out of it. Rounding
        // down keeps the cells even across zero: with chunks of 16, a centre at -3 falls in cell
        // -1 and one at 3 in cell 0.
        const Vec3Int cell = glm::floor(renderer.mesh->LocalBounds().Transformed(toRoot).center / _chunkSize);
        Chunk& chunk =
            _chunks[{{cell.x, cell.y, cell.z}, renderer.object.layer, renderer.castShadows, renderer.receiveShadows}];
        Append(chunk.mesh, *renderer.mesh, renderer, toRoot);
        // A mesh without a far version adds its full one, or it would be missing from the chunk's
        // far mesh.
        Append(chunk.farMesh, renderer.farMesh ? *renderer.farMesh : *renderer.mesh, renderer, toRoot);
        // The largest distance wins: members with 30 and 80 give 80.
        if (renderer.farMesh) chunk.farDistance = std::max(chunk.farDistance, renderer.farDistance);
        renderer.SetEnabled(false);
        renderer.mesh = renderer.farMesh = nullptr;
    }

    void Append(Mesh& target, const Mesh& source, const MeshRenderer& renderer, const Mat4& toRoot) {
        for (size_t i = 0; i < source.subMeshes.size(); ++i) {
            const std::shared_ptr<Material> material = renderer.MaterialOf(i);
            Material kind = material ? *material : Material{};
            // The colour moves into the tint and leaves white behind, so materials that differ
            // only in colour count as one kind.
            const Color tint = std::exchange(kind.color, kWhite);
            target.Append(Extract(source, i), {.matrix = toRoot, .tint = tint, .subMesh = IndexOf(kind)});
        }
    }

    size_t IndexOf(const Material& kind) {
        const size_t index =
            std::ranges::find_if(_kinds, [&](const auto& known) { return *known == kind; }) - _kinds.begin();
        if (index == _kinds.size()) _kinds.push_back(Material::Make(kind));
        return index;
    }

    float _chunkSize;
    std::map<Key, Chunk> _chunks;
    std::vector<std::shared_ptr<Material>> _kinds;
};

}  // namespace

void MergeStatic(SceneObject& root, float chunkSize) {
    // Written as a negation so that NaN is refused too.
    if (!(chunkSize > 0)) throw std::invalid_argument("the size of a merged chunk must be positive");
    Merger merger(chunkSize);
    merger.Gather(root, Mat4(1));
    merger.AddChunksTo(root);
}

}  // namespace engine
