#pragma once

#include <map>
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Objects.h"

namespace engine::gl {

struct GpuMesh {
    /// A mesh with an index past its vertices is logged, and draws nothing.
    explicit GpuMesh(const Mesh& mesh);

    Geometry geometry;
    /// Where each sub-mesh's indices begin, and where the last one's end.
    std::vector<size_t> starts;
    bool sways = false;
};

struct GpuTexture {
    /// The copy is premultiplied, as is everything that the renderer blends.
    explicit GpuTexture(const Texture& texture);

    TextureName name;
};

/// The GPU's copies of one kind of data, each kept for as long as the revision that it was made from.
template <class Copy>
class Mirror {
public:
    template <class Source>
    const Copy& Of(const Source& source) {
        return _copies.try_emplace(source.GetRevision().Token(), source).first->second;
    }
    /// Returns how many are left.
    int Sweep() {
        std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });
        return static_cast<int>(_copies.size());
    }

private:
    std::map<std::weak_ptr<char>, Copy, std::owner_less<>> _copies;
};

/// Throws when no context is current.
bool IsSoftwareRenderer();

/// What the passes share.
struct Gpu {
    void Bind(const Texture& texture) { BindTexture(kMainUnit, textures.Of(texture).name); }
    void Draw(const Geometry& geometry, size_t firstIndex, size_t indexCount) {
        geometry.Draw(firstIndex, indexCount);
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(indexCount / 3);
    }

    const bool software = IsSoftwareRenderer();
    Mirror<GpuMesh> meshes;
    Mirror<GpuTexture> textures;
    RenderStats stats;
};

}  // namespace engine::gl
