/*
 * Makes thumbnails in two stages. `MakeThumbnail` hands out a sprite over a blank texture at once
 * and queues a request under that texture's address. `Develop` later takes the request out, builds
 * the model under an inactive object, finds a camera distance from its vertices and replaces the
 * blank texture's content with what `paint` returns.
 */
#include "engine/render/Thumbnail.h"

#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/render/BoundsBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ThumbnailQueue.h"

namespace engine {
namespace {

constexpr float kFieldOfView = 24;
constexpr float kMargin = 1.06f;

// Changes the model by clearing each renderer's `farMesh`, so it is meant for the throwaway copy
// that `Develop` builds.
DrawList Gather(SceneObject& model, const View& view) {
    DrawList list(view);
    for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>()) {
        renderer->farMesh = nullptr;
        if (renderer->Enabled()) renderer->Submit(list);
    }
    return list;
}

/// Every drawn vertex of the model, in the axes of a camera turned by `facing`.
std::vector<Vec3> PointsOf(SceneObject& model, Quat facing) {
    // The volume reaches this far from the origin on every side, so that the view shuts out no
    // part of an ordinary model.
    constexpr float kEverything = 1e5f;
    const DrawList list =
        Gather(model, View(kZero, facing, View::Orthographic(Vec2(kEverything), -kEverything, kEverything)));
    std::vector<Vec3> points;
    for (const auto* surfaces : {&list.opaque, &list.transparent}) {
        for (const DrawList::Surface& surface : *surfaces) {
            for (const uint32_t index : surface.mesh->subMeshes[surface.subMesh]) {
                const Vertex& vertex = surface.mesh->vertices.at(index);
                // The joint is clamped to the surface's last pose: with a single pose, a vertex of
                // joint 3 still uses pose 0.
                const Mat4& pose =
                    list.poses[surface.firstPose + std::min<size_t>(vertex.joint, surface.poseCount - 1)];
                // The pose leads to world space; undoing `facing` then makes z the depth along the
                // camera's line of sight, which `Frame` relies on.
                points.push_back(Inverse(facing) * Vec3(pose * Vec4(vertex.position, 1)));
            }
        }
    }
    return points;
}

/// The nearest view from the options' side that holds the whole model.
View Frame(SceneObject& model, const ThumbnailOptions& options) {
    // The half turn makes a camera at yaw 0 look along -z, into the face of a model that faces +z.
    const Quat facing = Euler(options.pitch, 180 + options.yaw, 0);
    const std::vector<Vec3> points = PointsOf(model, facing);
    BoundsBuilder box;
    for (const Vec3 point : points) box.Add(point);
    // A model without vertices gets the centre zero and keeps the smallest distance below.
    const Vec3 center = box.ResultOr(kZero).center;

    const float aspect = static_cast<float>(options.size.x) / static_cast<float>(options.size.y);
    // Half the picture's extent at depth 1. At zoom 1 the vertical slope is tan(12°) / 1.06, about
    // 0.2; zoom 2 doubles it and so brings the camera closer.
    const Vec2 slope = Vec2(aspect, 1) * std::tan(Radians(kFieldOfView) / 2) * options.zoom / kMargin;
    float distance = 0.01f;
    for (const Vec3 point : points) {
        const Vec2 needed = glm::abs(Vec2(point - center)) / slope;
        // A point's depth is the distance plus its z offset from the centre, and must be at least
        // `needed`. A point 1 above the centre needs a depth of about 5; if it is also 0.5 nearer
        // to the camera, the distance must be 5.5.
        distance = std::max(distance, std::max(needed.x, needed.y) - (point.z - center.z));
    }
    return {facing * (center - kForward * distance), facing,
            View::Perspective(kFieldOfView, aspect, distance / 20, distance * 20)};
}

}  // namespace

std::shared_ptr<Sprite> MakeThumbnail(Template model, const ThumbnailOptions& options) {
    const auto picture = std::make_shared<Texture>(options.size.x, options.size.y);
    picture->premultiplied = true;
    Global<ThumbnailQueue>().Add(picture, std::move(model), options);
    return std::make_shared<Sprite>(Sprite::Whole(picture));
}

void ThumbnailQueue::Add(const std::shared_ptr<Texture>& picture, Template model, const ThumbnailOptions& options) {
    // Drops requests whose picture has died, since the queue holds it weakly and a new texture may
    // reuse the address that serves as key.
    std::erase_if(_waiting, [](const auto& entry) { return entry.second.picture.expired(); });
    _waiting[picture.get()] = {picture, std::move(model), options};
}

void ThumbnailQueue::Develop(const Texture* texture, const Paint& paint) {
    // Extracting removes the request before any work starts, so each one is tried once, even if
    // building or painting fails. The handle keeps the request alive until the end.
    const auto entry = _waiting.extract(texture);
    const std::shared_ptr<Texture> picture = entry ? entry.mapped().picture.lock() : nullptr;
    if (!picture) return;
    const Request& request = entry.mapped();

    // A run must not depend on whether it is drawn, and a template may roll dice.
    const RandomGenerator dice = Random::Shared();
    SceneObject& studio = SceneObject::Create("Thumbnail");
    // Must come before `Instantiate`, so that the model is never active.
    studio.SetActive(false);
    Guarded(studio, [&] {
        SceneObject& model = request.model.Instantiate(studio);
        DrawList list = Gather(model, Frame(model, request.options));
        *picture = paint(list, request.options);
    });
    // The studio goes before the dice are put back, so rolls made during its destruction are
    // undone too.
    studio.DestroyImmediate();
    Random::Shared() = dice;
}

}  // namespace engine
