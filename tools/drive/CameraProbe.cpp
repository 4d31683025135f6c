#include "drive/CameraProbe.h"

#include <fmt/format.h>

#include "Scripts/Logic/Camera/CameraManager.h"
#include "drive/Observation.h"
#include "engine/camera/OrbitRig.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/BoundsBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/SightLine.h"
#include "engine/render/Stage.h"

namespace drive {

using namespace engine;

namespace {

/// More of the picture than about a third, and the player sees their own character, or a faded thing, instead of the
/// way.
constexpr float kMostOfThePicture = 0.35f;
/// Faded things wash over the picture beyond this.
constexpr float kWashedOver = 0.5f;
/// Whatever is drawn.
constexpr LayerMask kDrawn = LayerMask::All().Without({Layer::Trigger, Layer::UI});

std::string Where(Vec3 point) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

/// A surface through the near plane shows the inside of whatever it belongs to.
std::optional<std::string> CutInto(const Camera& camera) {
    const std::array<Vec3, 4> corners = camera.NearCorners();
    const SightLines sight(corners, kDrawn, Faded::Stops);
    const std::pair<int, int> lines[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}};
    for (const auto& [from, to] : lines) {
        if (const auto hit = sight.First(corners[from], corners[to])) {
            return fmt::format("the near plane cuts into {}{}", hit->renderer->object.DebugName(),
                               hit->renderer->Opacity() < 1 ? ", faded" : "");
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

/// The box round what is drawn of the player's body, faded or not.
std::optional<Bounds> BodyBox(const SceneObject& body) {
    BoundsBuilder box;
    for (const Ref<MeshRenderer>& part : body.GetAllInChildren<MeshRenderer>()) {
        if (part->IsRunning() && part->Opacity() > 0) box.Add(part->WorldBounds());
    }
    return box.Result();
}

/// The share of the picture in which the first thing drawn, within `reach`, is faded: a grid of sight lines through
/// it. Jointed models, which sight lines look past, are judged by their boxes.
float ShareFaded(const Camera& camera, float reach) {
    constexpr int kAcross = 12, kDown = 7;
    const Vec2 screen(static_cast<float>(Screen::Current().width), static_cast<float>(Screen::Current().height));
    const Vec3 eye = camera.transform.Position();
    const SightLines sight(Bounds{eye, Vec3(reach)}, kDrawn, Faded::Stops);
    int faded = 0;
    for (int x = 0; x < kAcross; ++x) {
        for (int y = 0; y < kDown; ++y) {
            const Vec2 point = screen * Vec2((x + 0.5f) / kAcross, (y + 0.5f) / kDown);
            const Vec3 direction = camera.ScreenPointToRay(point).direction;
            const auto hit = sight.First(eye, eye + direction * reach);
            faded += hit && hit->renderer->Opacity() < 1;
        }
    }
    return static_cast<float>(faded) / (kAcross * kDown);
}

/// The player's body, or anything faded, covering much of the picture.
std::optional<std::string> Filled(const Camera& camera, const SceneObject* body, const std::optional<Bounds>& box) {
    if (box) {
        const float share = ShareCovered(camera, *box);
        if (share > kMostOfThePicture) {
            return fmt::format("the player's body covers {:.0f}% of the picture", share * 100);
        }
    }
    bool fadedMesh = false;
    for (const MeshRenderer* part : Stage<MeshRenderer>::Members()) {
        const float opacity = part->Opacity();
        if (opacity <= 0 || opacity >= 1 || !kDrawn.Has(part->object.layer) || !part->mesh) continue;
        if (body && part->object.IsWithin(*body)) continue;
        if (ShareCovered(camera, part->WorldBounds()) <= kWashedOver) continue;
        if (!part->HasSolidShape()) return fmt::format("{}, faded, covers the picture", part->object.DebugName());
        fadedMesh = true;
    }
    // Whatever is further than this is behind the player, or too far to matter.
    constexpr float kReach = 20;
    const float share = fadedMesh ? ShareFaded(camera, kReach) : 0;
    if (share <= kWashedOver) return std::nullopt;
    return fmt::format("faded things cover {:.0f}% of the picture", share * 100);
}

/// The scenery in front of the point that the rig follows, or of most of the body round it.
Ref<MeshRenderer> Hiding(Vec3 eye, Vec3 followed, const std::optional<Bounds>& box) {
    std::vector<Vec3> points{followed};
    if (box) {
        for (const float height : {-0.7f, 0.0f, 0.7f}) points.push_back(box->center + kUp * box->extents.y * height);
    }
    std::vector<Vec3> region = points;
    region.push_back(eye);
    const SightLines sight(region, OrbitRig::kScenery, Faded::Stops);
    Ref<MeshRenderer> first;
    int hidden = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto hit = sight.First(points[i], eye);
        if (!hit) continue;
        if (i == 0) return hit->renderer;
        if (++hidden == 1) first = hit->renderer;
    }
    return hidden >= 2 ? first : nullptr;
}

}  // namespace

float ShareCovered(const Camera& camera, const Bounds& box) {
    int behind = 0;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) != 0 ? 1 : -1, (corner & 2) != 0 ? 1 : -1, (corner & 4) != 0 ? 1 : -1);
        const Vec3 seen = camera.WorldToScreenPoint(box.center + box.extents * sign);
        if (seen.z <= camera.nearClip) {
            ++behind;
            continue;
        }
        low = glm::min(low, Vec2(seen));
        high = glm::max(high, Vec2(seen));
    }
    if (behind == 8) return 0;
    BoundsBuilder lens;
    for (const Vec3 corner : camera.NearCorners()) lens.Add(corner);
    if (behind > 0 && box.Intersects(*lens.Result())) return 1;
    // Beside or behind the camera, what reaches in front of it is judged by its corners there.
    const Vec2 screen(static_cast<float>(Screen::Current().width), static_cast<float>(Screen::Current().height));
    const Vec2 size = glm::max(glm::min(high, screen) - glm::max(low, Vec2(0)), Vec2(0));
    return behind > 0 ? size.x * size.y / std::max(screen.x * screen.y, 1.0f) : camera.ShareOfScreen(box);
}

std::optional<std::string> CameraProbe::Look() {
    // Longer than a hammer or a vine takes to swing past.
    constexpr double kLongestHidden = 0.5;
    const Ref<Camera> camera = Camera::Main();
    // Behind a full-screen advert, which holds the game, the world is not seen.
    if (!camera || Time::IsHeld()) return std::nullopt;
    const Ref<SceneObject> body = PlayerBody();
    const bool bodyShown = body && body->IsActive();
    const std::optional<Bounds> box = bodyShown ? BodyBox(*body) : std::nullopt;

    // A single frame's cut, as when the body is shoved against a wall and the camera with it, goes unseen, and so does
    // a single frame of something faded rushing past the lens.
    std::optional<std::string> fault = CutInto(*camera);
    if (!std::exchange(_cutBefore, fault.has_value())) fault.reset();
    if (!fault) {
        fault = Filled(*camera, bodyShown ? body.Get() : nullptr, box);
        if (!std::exchange(_filledBefore, fault.has_value())) fault.reset();
    }

    const Vec3 eye = camera->transform.Position();
    const std::optional<Vec3> followed = Followed(*camera);
    const Ref<MeshRenderer> wall = followed ? Hiding(eye, *followed, box) : nullptr;
    if (!wall) {
        _hiddenSince.reset();
    } else if (Time::Now() - _hiddenSince.value_or(Time::Now()) > kLongestHidden && !fault) {
        fault = fmt::format("{}{} has hidden the player, at {}, since {:.2f} s", wall->object.DebugName(),
                            wall->Opacity() < 1 ? ", faded," : "", Where(*followed), *_hiddenSince);
    } else if (!_hiddenSince) {
        _hiddenSince = Time::Now();
    }
    if (fault) *fault += " with the eye at " + Where(eye);
    return fault;
}

}  // namespace drive
