#include "drive/CameraProbe.h"

#include <fmt/format.h>

#include "Scripts/Logic/Camera/CameraManager.h"
#include "drive/Observation.h"
#include "engine/camera/OrbitRig.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SightLine.h"

namespace drive {

using namespace engine;

namespace {

/// More of the picture than this, and the player sees their own character instead of the way.
constexpr float kMostOfThePicture = 0.4f;
/// A part fainter than this is seen through.
constexpr float kSeeThrough = 0.5f;

std::string Where(Vec3 point) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

Ref<MeshRenderer> SceneryBetween(Vec3 from, Vec3 to) {
    const std::optional<SurfaceHit> hit = FirstSurface(from, to, OrbitRig::kScenery);
    return hit ? hit->renderer : nullptr;
}

/// A surface through the near plane shows the inside of whatever it belongs to.
std::optional<std::string> CutInto(const Camera& camera) {
    const std::array<Vec3, 4> corners = camera.NearCorners();
    const std::pair<int, int> lines[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}};
    for (const auto& [from, to] : lines) {
        if (const Ref<MeshRenderer> thing = SceneryBetween(corners[from], corners[to])) {
            return fmt::format("the near plane cuts into {}", thing->object.DebugName());
        }
    }
    return std::nullopt;
}

/// The point that the rig circles, while it places the camera.
std::optional<Vec3> Followed(const Camera& camera) {
    const Ref<OrbitRig> rig = Game::CameraManager::FreeLook();
    if (!rig || !rig->IsRunning() || !rig->target || rig->cameraTransform.Get() != &camera.transform) {
        return std::nullopt;
    }
    return rig->target->Position();
}

std::optional<std::string> FilledByThePlayer(const Camera& camera) {
    const Ref<SceneObject> body = PlayerBody();
    if (!body || !body->IsActive()) return std::nullopt;
    std::optional<Bounds> opaque;
    for (const Ref<MeshRenderer>& part : body->GetAllInChildren<MeshRenderer>()) {
        if (!part->IsRunning() || part->opacity < kSeeThrough) continue;
        if (opaque) {
            opaque->Enclose(part->WorldBounds());
        } else {
            opaque = part->WorldBounds();
        }
    }
    const float share = opaque ? camera.ShareOfScreen(*opaque) : 0;
    if (share <= kMostOfThePicture) return std::nullopt;
    return fmt::format("the player's body covers {:.0f}% of the picture", share * 100);
}

}  // namespace

std::optional<std::string> CameraProbe::Look() {
    // Longer than a hammer or a vine takes to swing past.
    constexpr double kLongestHidden = 0.5;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    // A single frame's cut, as when the body is shoved against a wall and the camera with it, goes unseen.
    std::optional<std::string> fault = CutInto(*camera);
    if (!std::exchange(_cutBefore, fault.has_value())) fault.reset();
    if (!fault) fault = FilledByThePlayer(*camera);

    const Vec3 eye = camera->transform.Position();
    const std::optional<Vec3> followed = Followed(*camera);
    const Ref<MeshRenderer> wall = followed ? SceneryBetween(*followed, eye) : nullptr;
    if (!wall) {
        _hiddenSince.reset();
    } else if (Time::Now() - _hiddenSince.value_or(Time::Now()) > kLongestHidden && !fault) {
        fault = fmt::format("{} has hidden what the camera follows, at {}, since {:.2f} s", wall->object.DebugName(),
                            Where(*followed), *_hiddenSince);
    } else if (!_hiddenSince) {
        _hiddenSince = Time::Now();
    }
    if (fault) *fault += " with the eye at " + Where(eye);
    return fault;
}

}  // namespace drive
