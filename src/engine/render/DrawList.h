#pragma once

#include <list>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

namespace engine {

/// What one picture shows: the drawables' submissions, culled. It points into them, so it is good only until the
/// scene next changes.
class DrawList {
public:
    /// One sub-mesh in one pose.
    struct Surface {
        const Mesh* mesh;
        size_t subMesh;
        const Material* material;
        /// Into `poses`: one matrix for a plain mesh, else one for each joint.
        size_t firstPose;
        size_t poseCount;
        Bounds bounds;
        float distance;
        bool shadowed;
    };
    /// A corner of an unlit quad in world space. The colour is premultiplied, so an alpha of 0 adds light.
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Pixel color;
        /// How much of the fog it takes, 0 to 1.
        float fogged = 1;
    };
    /// A run of quads in `corners`.
    struct Quads {
        const Texture* texture;
        size_t firstCorner;
        size_t cornerCount;
        float distance;
        /// Drawn after the rest of the world and over it, as a word that must not be hidden.
        bool overWorld = false;
    };

    explicit DrawList(const View& camera, const std::optional<View>& sun = {}) : view(camera), sunView(sun) {}

    /// Opens a run of quads; false, with nothing opened, when `bounds` is out of sight.
    bool BeginQuads(const Texture& texture, const Bounds& bounds, bool overWorld = false);
    /// The corners go round from the one that takes the bottom left of `uv`, along its bottom edge first.
    void AddQuad(const std::array<Vec3, 4>& points, const Rect& uv, Color color, bool additive = false);
    /// `right` and `up` reach from the centre to the edges.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, const Rect& uv, Color color, bool additive = false);

    const View view;
    /// What the shadow map covers; none without sun shadows.
    const std::optional<View> sunView;

    std::vector<Surface> opaque;
    std::vector<Surface> transparent;
    std::vector<Surface> casters;
    /// Casters whose renderers promise not to move.
    std::vector<Surface> stillCasters;
    /// Materials made for this picture alone.
    std::list<Material> faded;
    std::vector<Mat4> poses;
    std::vector<Quads> quads;
    std::vector<Corner> corners;
};

}  // namespace engine
