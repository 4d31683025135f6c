/*
 * Works out how much of the picture a body takes up and which scenery stands in its way. `Take`
 * stores the box, points and distances of one body as they are at that moment, so it has to be
 * called again as the body moves. The static functions work from their arguments alone and do not
 * read that state.
 */
#include "engine/camera/Framing.h"

#include "engine/render/BoundsBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/StaticMerge.h"

namespace engine {

Ref<SceneObject> Framing::BodyOf(const Transform& followed) {
    for (Ref<SceneObject> up = followed.object; up; up = up->Parent()) {
        if (up->layer == Layer::Character || up->layer == Layer::Fish) return up;
    }
    return followed.object;
}

std::optional<Bounds> Framing::BodyBox(const SceneObject& body) {
    BoundsBuilder box;
    for (const Ref<MeshRenderer>& part : body.GetAllInChildren<MeshRenderer>()) {
        if (part->IsRunning()) box.Add(part->WorldBounds());
    }
    return box.Result();
}

std::array<Vec3, 3> Framing::BodyPoints(const Bounds& body) {
    const auto at = [&](float share) { return body.center + kUp * body.extents.y * share; };
    return {at(-0.9f), at(0), at(0.7f)};
}

float Framing::Closest(const Bounds& body, Boom boom, float fieldOfView, float aspect) {
    if (boom == Boom::Keeps) return std::max(kLeastDistance, 2 * Length(body.Size()));
    return WashesOver(body, fieldOfView, aspect);
}

float Framing::WashesOver(const Bounds& body, float fieldOfView, float aspect) {
    // Takes the body for a square as wide as the box's diagonal and solves for the distance where
    // it covers `kWashedOver` of the picture. A diagonal of 2 at 90 degrees and aspect 2 gives 1
    // metre, where the picture is 2 by 4 and the square covers half.
    return Length(body.Size()) / (2 * std::tan(Radians(fieldOfView) / 2) * std::sqrt(kWashedOver * aspect));
}

std::optional<SurfaceHit> Framing::WayOut(const SightLines& sight, Vec3 from, Vec3 to) {
    std::optional<SurfaceHit> hit = sight.First(from, to);
    if (!hit || !hit->fromBehind) return hit;
    constexpr float kPast = 1e-3f;
    const float left = std::min(hit->along + kPast, 1.0f);
    hit = sight.First(Lerp(from, to, left), to);
    // The second hit is measured from the new start, so it is put back on the whole way: with
    // `left` 0.2, a hit at 0.5 becomes 0.6.
    if (hit) hit->along = left + hit->along * (1 - left);
    return hit;
}

std::optional<SurfaceHit> Framing::HiddenBy(const SightLines& sight, std::span<const Vec3> points, Vec3 eye) {
    std::optional<SurfaceHit> nearest, wall;
    size_t hidden = 0, heard = 0;
    for (const Vec3 point : points) {
        const auto hit = sight.First(point, eye);
        if (hit && hit->fromBehind) continue;
        ++heard;
        if (!hit || !hit->renderer->still || hit->along * Distance(point, eye) < kTouching) continue;
        ++hidden;
        if (!nearest || hit->along < nearest->along) nearest = hit;
        const bool walls = hit->renderer->Opacity() >= 1 && hit->along > kWellBefore;
        if (walls && (!wall || hit->along < wall->along)) wall = hit;
    }
    // Of three points with a say, two must be hidden; of two, both. If none has a say, `wall` is
    // empty too.
    if (static_cast<float>(hidden) > kMost * static_cast<float>(heard)) return nearest;
    return wall;
}

std::optional<SurfaceHit> Framing::Holding(const SightLines& sight, const Bounds& body, Vec3 eye) {
    // The merged scenery is left to the rig, which keeps the body in sight of it.
    auto hit = sight.First(eye, body.center);
    if (!hit || hit->renderer->object.Get<MergedChunk>() || !hit->renderer->WorldBounds().Contains(body.center)) {
        return std::nullopt;
    }
    return hit;
}

float Framing::Opacity(float share) {
    // A share of 0.29, midway between the thresholds, gives 0.6.
    return Lerp(1.0f, kFaint, glm::smoothstep(kFadeFrom, kFadeTo, share));
}

void Framing::Take(Ref<SceneObject> body, Boom boom, const Camera* camera, float fieldOfView) {
    _box = body ? BodyBox(*body) : std::nullopt;
    _body = std::move(body);
    // Cleared before the early return, so that no distance of an earlier body remains.
    _closest = _washesOver = 0;
    if (!_box) return;
    _points = BodyPoints(*_box);
    const float aspect = camera ? camera->Aspect() : 1;
    _closest = Closest(*_box, boom, fieldOfView, aspect);
    _washesOver = WashesOver(*_box, fieldOfView, aspect);
}

}  // namespace engine
