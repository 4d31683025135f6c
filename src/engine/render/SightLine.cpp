#include "engine/render/SightLine.h"

#include <algorithm>
#include <array>

#include "engine/render/BoundsBuilder.h"
#include "engine/render/Stage.h"
#include "engine/render/TriangleTree.h"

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
    return part.mesh && part.Opacity() > 0 && layers.Has(part.object.layer) && part.HasSolidShape() &&
           Length(part.mesh->LocalBounds().Size()) >= kSmallest;
}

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
        // What has stopped being drawn since is seen through.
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
        const TriangleTree& tree = mesh.Triangles();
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
