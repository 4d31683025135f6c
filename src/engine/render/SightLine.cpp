#include "engine/render/SightLine.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/core/Global.h"
#include "engine/render/BoundsBuilder.h"
#include "engine/render/Stage.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-9f;

/// Where on the way the segment goes through the triangle, from either side.
std::optional<float> Crossing(Vec3 from, Vec3 along, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 p = Cross(along, ac);
    const float determinant = Dot(ab, p);
    if (std::abs(determinant) < kTiny) return std::nullopt;
    const Vec3 s = from - a;
    const float u = Dot(s, p) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 q = Cross(s, ab);
    const float v = Dot(along, q) / determinant;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float t = Dot(ac, q) / determinant;
    return t >= 0 && t <= 1 ? std::optional(t) : std::nullopt;
}

/// Where the segment enters the box, if it meets it.
std::optional<float> Entry(Vec3 from, Vec3 along, const Bounds& box) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.Min()[axis] - from[axis], high = box.Max()[axis] - from[axis];
        if (std::abs(along[axis]) < kTiny) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        const float t0 = low / along[axis], t1 = high / along[axis];
        enter = std::max(enter, std::min(t0, t1));
        leave = std::min(leave, std::max(t0, t1));
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

/// Smaller than this across, a thing is looked past.
constexpr float kSmallest = 0.4f;

bool IsSolidLooking(const MeshRenderer& part, LayerMask layers) {
    return part.mesh && part.opacity >= 1 && layers.Has(part.object.layer) && part.HasSolidShape() &&
           Length(part.mesh->LocalBounds().Size()) >= kSmallest;
}

/// A mesh's triangles in a tree of boxes, kept in the order of a walk through it, so that a sight line tests only the
/// triangles near it. Made on first use and kept while the mesh stays as it was.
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

    std::weak_ptr<char> state;
    std::vector<Triangle> triangles;
    std::vector<Node> nodes;

    explicit TriangleTree(const Mesh& mesh) : state(mesh.GetRevision().Token()) {
        for (size_t subMesh = 0; subMesh < mesh.subMeshes.size(); ++subMesh) {
            const std::vector<uint32_t>& corners = mesh.subMeshes[subMesh];
            for (size_t i = 0; i + 2 < corners.size(); i += 3) {
                triangles.push_back({mesh.vertices[corners[i]].position, mesh.vertices[corners[i + 1]].position,
                                     mesh.vertices[corners[i + 2]].position, static_cast<uint32_t>(subMesh)});
            }
        }
        Build(0, static_cast<uint32_t>(triangles.size()));
    }

private:
    static constexpr uint32_t kLeafSize = 12;

    static Vec3 Centre(const Triangle& t) { return (t.a + t.b + t.c) / 3.0f; }

    void Build(uint32_t first, uint32_t count) {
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
            const Vec3 spread = centres.ResultOr(kZero).Size();
            const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
            const uint32_t half = count / 2;
            std::nth_element(
                part.begin(), part.begin() + half, part.end(),
                [axis](const Triangle& l, const Triangle& r) { return Centre(l)[axis] < Centre(r)[axis]; });
            Build(first, half);
            Build(first + half, count - half);
        } else {
            nodes[index].first = first;
            nodes[index].count = count;
        }
        nodes[index].next = static_cast<uint32_t>(nodes.size());
    }
};

/// The trees of the meshes that sight lines have met, by mesh.
struct TriangleTrees {
    std::unordered_map<const Mesh*, std::unique_ptr<TriangleTree>> byMesh;
    size_t sweptAt = 0;

    const TriangleTree& Of(const Mesh& mesh) {
        std::unique_ptr<TriangleTree>& tree = byMesh[&mesh];
        if (!tree || tree->state.lock() != mesh.GetRevision().Token()) {
            tree = std::make_unique<TriangleTree>(mesh);
            // A freed mesh leaves its tree behind; let go of those now and then.
            if (byMesh.size() > 2 * sweptAt + 64) {
                std::erase_if(byMesh, [](const auto& entry) { return entry.second->state.expired(); });
                sweptAt = byMesh.size();
            }
            return *byMesh.at(&mesh);
        }
        return *tree;
    }
};

}  // namespace

std::optional<SurfaceHit> FirstSurface(Vec3 from, Vec3 to, LayerMask layers) {
    return SightLines(std::array{from, to}, layers).First(from, to);
}

SightLines::SightLines(std::span<const Vec3> points, LayerMask layers)
    : SightLines(
          [points] {
              BoundsBuilder region;
              for (const Vec3 point : points) region.Add(point);
              return region.ResultOr(kZero);
          }(),
          layers) {}

SightLines::SightLines(const Bounds& region, LayerMask layers) : _layers(layers) {
    for (MeshRenderer* part : Stage<MeshRenderer>::Members()) {
        if (!IsSolidLooking(*part, layers)) continue;
        const Bounds box = part->WorldBounds();
        if (box.Intersects(region)) _candidates.push_back({part, box});
    }
}

std::optional<SurfaceHit> SightLines::First(Vec3 from, Vec3 to) const {
    std::optional<SurfaceHit> first;
    for (const auto& [part, box] : _candidates) {
        // What was faded since is seen through.
        if (!IsSolidLooking(*part, _layers)) continue;
        const std::optional<float> entry = Entry(from, to - from, box);
        if (!entry || (first && *entry >= first->along)) continue;
        // Affine maps keep the shares of a segment.
        const Mat4 toLocal = glm::inverse(part->transform.Matrix());
        const Vec3 start(toLocal * Vec4(from, 1));
        const Vec3 along = Vec3(toLocal * Vec4(to, 1)) - start;
        const Mesh& mesh = *part->mesh;
        std::vector<bool> opaque(mesh.subMeshes.size());
        for (size_t subMesh = 0; subMesh < opaque.size(); ++subMesh) {
            const std::shared_ptr<Material> material = part->MaterialOf(subMesh);
            opaque[subMesh] = !material || !material->IsTransparent();
        }
        const TriangleTree& tree = Global<TriangleTrees>().Of(mesh);
        for (uint32_t node = 0; node < tree.nodes.size();) {
            const TriangleTree::Node& here = tree.nodes[node];
            const std::optional<float> reached = Entry(start, along, here.box);
            if (!reached || (first && *reached >= first->along)) {
                node = here.next;
                continue;
            }
            for (uint32_t i = here.first; i < here.first + here.count; ++i) {
                const TriangleTree::Triangle& triangle = tree.triangles[i];
                if (!opaque[triangle.subMesh]) continue;
                const std::optional<float> t = Crossing(start, along, triangle.a, triangle.b, triangle.c);
                if (t && (!first || *t < first->along)) first = SurfaceHit{part, *t};
            }
            ++node;
        }
    }
    return first;
}

}  // namespace engine
