#include "drive/CameraProbe.h"

#include <algorithm>

#include <fmt/format.h>

#include "Scripts/Logic/Camera/CameraManager.h"
#include "drive/Hands.h"
#include "drive/Observation.h"
#include "engine/camera/Framing.h"
#include "engine/camera/OrbitRig.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/SightLine.h"
#include "engine/render/Stage.h"
#include "engine/ui/Query.h"

namespace drive {

using namespace engine;

namespace {

/// More of the picture than about a third, and the player sees their own character, or a faded thing, instead of the
/// way.
constexpr float kMostOfThePicture = 0.35f;
/// Faded things washing over more than half of the picture hide the way: the probe's own measure, not the rig's.
constexpr float kWashedOver = 0.5f;
/// Whatever is drawn.
constexpr LayerMask kDrawn = LayerMask::All().Without({Layer::Trigger, Layer::UI});

std::string Where(Vec3 point) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

/// A surface through the near plane shows the inside of whatever it belongs to.
std::optional<std::string> CutInto(const Camera& camera) {
    const auto hit = CutAcross(SightLines(kDrawn, Faded::Stops), camera.NearCorners());
    if (!hit) return std::nullopt;
    return fmt::format("the near plane cuts into {}{}", hit->renderer->object.DebugName(),
                       hit->renderer->Opacity() < 1 ? ", faded" : "");
}

/// The point that the rig circles, while it places the camera.
std::optional<Vec3> Followed(const Camera& camera) {
    const Ref<OrbitRig> rig = Game::CameraManager::FreeLook();
    if (!rig || !rig->IsRunning() || !rig->target || rig->cameraTransform.Get() != &camera.transform) {
        return std::nullopt;
    }
    return rig->Followed();
}

/// Cells across and down the picture, for the share that a body covers: each is about 20 pixels at 1280x720.
constexpr int kCellsAcross = 64, kCellsDown = 36;

/// Marks the cells whose middles lie within the triangle, given in cells.
void Cover(std::vector<bool>& cells, Vec2 a, Vec2 b, Vec2 c) {
    const auto side = [](Vec2 from, Vec2 to, Vec2 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const float area = side(a, b, c);
    if (area == 0) return;
    const Vec2 low = glm::max(glm::floor(glm::min(a, glm::min(b, c))), Vec2(0));
    const Vec2 high = glm::min(glm::ceil(glm::max(a, glm::max(b, c))), Vec2(kCellsAcross, kCellsDown));
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
            const Vec2 middle(x + 0.5f, y + 0.5f);
            const float ab = side(a, b, middle) * area, bc = side(b, c, middle) * area, ca = side(c, a, middle) * area;
            if (ab >= 0 && bc >= 0 && ca >= 0) cells[y * kCellsAcross + x] = true;
        }
    }
}

/// The share of the picture in which the first thing drawn, within `reach`, is faded: a grid of sight lines through
/// it. Jointed models, which sight lines look past, are judged by their boxes.
float ShareFaded(const Camera& camera, float reach) {
    constexpr int kAcross = 12, kDown = 7;
    const Vec2 screen = Camera::ScreenSize();
    const Vec3 eye = camera.transform.Position();
    const SightLines sight(kDrawn, Faded::Stops);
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
    // The box is quick and says at least as much as the triangles, so that they are counted only where it might be too
    // much.
    if (box && camera.ShareOfScreen(*box) > kMostOfThePicture) {
        const float share = ShareDrawn(camera, *body);
        if (share > kMostOfThePicture) {
            return fmt::format("the player's body covers {:.0f}% of the picture", share * 100);
        }
    }
    bool fadedMesh = false;
    for (const MeshRenderer* part : Stage<MeshRenderer>::Members()) {
        const float opacity = part->Opacity();
        if (opacity <= 0 || opacity >= 1 || !kDrawn.Has(part->object.layer) || !part->mesh) continue;
        if (body && part->object.IsWithin(*body)) continue;
        if (camera.ShareOfScreen(part->WorldBounds()) <= kWashedOver) continue;
        if (!part->HasSolidShape()) return fmt::format("{}, faded, covers the picture", part->object.DebugName());
        fadedMesh = true;
    }
    // Whatever is further than this is behind the player, or too far to matter.
    constexpr float kReach = 20;
    const float share = fadedMesh ? ShareFaded(camera, kReach) : 0;
    if (share <= kWashedOver) return std::nullopt;
    return fmt::format("faded things cover {:.0f}% of the picture", share * 100);
}

/// Where the player's body is, for what the probe says of a picture in which it cannot be seen.
std::string WhereUnseen(const Camera& camera, const Sighting& sighting, const SceneObject& body) {
    const auto drawn = [](const Ref<MeshRenderer>& part) { return part->IsRunning() && part->Opacity() > 0; };
    const std::optional<Bounds> box = Framing::BodyBox(body);
    if (!box || std::ranges::none_of(body.GetAllInChildren<MeshRenderer>(), drawn)) return "faded out of the picture";
    const Vec3 eye = camera.transform.Position();
    if (sighting.covers > 0) {
        const auto hit = SightLines(kDrawn, Faded::SeenThrough).First(eye, box->center);
        return hit ? "hidden by " + hit->renderer->object.DebugName() : std::string("hidden");
    }
    return camera.WorldToScreenPoint(box->center).z <= camera.nearClip ? "out of the picture, behind the lens"
                                                                       : "out of the picture, beside the frame";
}

}  // namespace

Sighting Sight(Renderer& display, const SceneObject& body) {
    // A few dozen pixels for a body at a tenth of the size that the rig frames it at.
    constexpr int kAcross = 160;
    const auto down = static_cast<int>(std::lround(kAcross / Screen::Current().Aspect()));
    Sighting sighting{display.Mark([&](const Drawable& drawable) { return drawable.object.IsWithin(body); },
                                   {kAcross, std::max(down, 1)})};
    // Whatever a channel's last bit does, a surface writes all of it or none.
    constexpr uint8_t kLit = 128;
    int falls = 0, seen = 0;
    for (const Pixel pixel : sighting.picture.Pixels()) {
        falls += pixel.r >= kLit;
        seen += pixel.r >= kLit && pixel.g >= kLit;
    }
    const auto pixels = static_cast<float>(sighting.picture.Pixels().size());
    sighting.covers = static_cast<float>(falls) / std::max(pixels, 1.0f);
    sighting.seen = falls > 0 ? static_cast<float>(seen) / static_cast<float>(falls) : 0;
    return sighting;
}

float ShareDrawn(const Camera& camera, const SceneObject& body) {
    const Vec2 screen = Camera::ScreenSize();
    const Vec2 toCells = Vec2(kCellsAcross, kCellsDown) / screen;
    const Vec3 eye = camera.transform.Position(), forward = camera.transform.Forward();
    // A little beyond the near plane, so that every corner left is in front of the lens.
    const float nearest = camera.nearClip * 1.01f;
    std::vector<bool> cells(kCellsAcross * kCellsDown);
    for (const Ref<MeshRenderer>& part : body.GetAllInChildren<MeshRenderer>()) {
        if (!part->IsRunning() || part->Opacity() <= 0 || !part->mesh) continue;
        const std::vector<Mat4> poses = part->Poses();
        const std::vector<Vertex>& vertices = part->mesh->vertices;
        std::vector<Vec3> world(vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            const Mat4& pose = poses[std::min<size_t>(vertices[i].joint, poses.size() - 1)];
            world[i] = Vec3(pose * Vec4(vertices[i].position, 1));
        }
        for (const std::vector<uint32_t>& triangles : part->mesh->subMeshes) {
            for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
                // The triangle cut at the near plane: at most four corners.
                std::array<Vec2, 4> corners{};
                size_t count = 0;
                for (size_t k = 0; k < 3; ++k) {
                    const Vec3 from = world[triangles[t + k]], to = world[triangles[t + (k + 1) % 3]];
                    const float depthFrom = Dot(from - eye, forward), depthTo = Dot(to - eye, forward);
                    if (depthFrom >= nearest) corners[count++] = Vec2(camera.WorldToScreenPoint(from)) * toCells;
                    if ((depthFrom >= nearest) != (depthTo >= nearest)) {
                        const Vec3 cut = Lerp(from, to, (nearest - depthFrom) / (depthTo - depthFrom));
                        corners[count++] = Vec2(camera.WorldToScreenPoint(cut)) * toCells;
                    }
                }
                for (size_t k = 2; k < count; ++k) Cover(cells, corners[0], corners[k - 1], corners[k]);
            }
        }
    }
    return static_cast<float>(std::ranges::count(cells, true)) / static_cast<float>(cells.size());
}

std::optional<std::string> CameraProbe::Look(Renderer& display) {
    const Ref<Camera> camera = Camera::Main();
    // Behind a full-screen advert, which holds the game, the world is not seen, and nor is what the camera does
    // meanwhile: the frame after is not judged against the last one before.
    if (!camera || Time::IsHeld()) {
        _steadiness.Forget();
        return std::nullopt;
    }
    const Ref<SceneObject> body = PlayerBody();
    const bool bodyShown = body && body->IsActive();
    const std::optional<Bounds> box = bodyShown ? Framing::BodyBox(*body) : std::nullopt;

    // A single frame's cut, as when the body is shoved against a wall and the camera with it, goes unseen, and so does
    // a single frame of something faded rushing past the lens.
    std::optional<std::string> fault = CutInto(*camera);
    if (!std::exchange(_cutBefore, fault.has_value())) fault.reset();
    if (!fault) {
        fault = Filled(*camera, bodyShown ? body.Get() : nullptr, box);
        if (!std::exchange(_filledBefore, fault.has_value())) fault.reset();
    }

    // Ten times a second of game time: a tenth of a second is less than anything worth seeing takes.
    constexpr double kPictureEvery = 0.1;
    if (Time::Now() >= _nextPicture) {
        _nextPicture = Time::Now() + kPictureEvery;
        _sighting = bodyShown ? std::optional(Sight(display, *body)) : std::nullopt;
    }
    if (!fault) fault = Unseen(*camera, bodyShown ? body.Get() : nullptr);
    // Judged every frame, whatever else is wrong, so that each is judged against the one before.
    std::optional<std::string> unsteady = JudgeSteadiness(*camera, bodyShown ? body.Get() : nullptr);
    if (!fault) fault = std::move(unsteady);
    if (fault) *fault += " with the eye at " + Where(camera->transform.Position());
    return fault;
}

std::optional<std::string> CameraProbe::Unseen(const Camera& camera, const SceneObject* body) {
    // Longer than a hammer or a vine takes to swing past.
    constexpr double kLongestUnseen = 0.5;
    // Less of the body than this is a glimpse of a tail or an ear, not the player.
    constexpr float kGlimpse = 0.05f;
    // Only the rig means to keep the player in sight: a tour or a close-up is not judged.
    if (!_sighting || !body || _sighting->seen >= kGlimpse || !Followed(camera) || PlayerOutOfPlay()) {
        _unseenSince.reset();
        return std::nullopt;
    }
    // Judged in game time, and told in the real time that the driver's reports go by.
    if (!_unseenSince) _unseenSince = {Time::Now(), Time::RealNow()};
    if (Time::Now() - _unseenSince->first <= kLongestUnseen) return std::nullopt;
    return fmt::format("the player has been {} since {:.2f} s ({:.0f}% of the body seen, on {:.1f}% of the picture)",
                       WhereUnseen(camera, *_sighting, *body), _unseenSince->second, _sighting->seen * 100,
                       _sighting->covers * 100);
}

std::optional<std::string> CameraProbe::JudgeSteadiness(const Camera& camera, const SceneObject* body) {
    const bool turned = TurnedByPlayer();
    const std::optional<PlayerObservation> player = ObservePlayer();
    // What a tour or a close-up does is scripted; only the rig's following is judged, and not while the player dies or
    // falls where nothing lies below, which the camera may follow as it will.
    if (!body || !player || !Followed(camera) || PlayerOutOfPlay()) {
        _steadiness.Forget();
        return std::nullopt;
    }
    const std::optional<Bounds> box = Framing::BodyBox(*body);
    const Vec3 aim = box ? box->center : player->position;
    // Whatever has come between, faded or not, or into the near plane where it stood, turned as it is now.
    const auto wayShut = [&](Vec3 lastEye) {
        const SightLines sight(kDrawn, Faded::Stops);
        const auto hit = sight.First(lastEye, aim);
        if (hit && !hit->renderer->object.IsWithin(*body)) return true;
        return CutAcross(sight, camera.NearCorners(lastEye, camera.transform.Rotation())).has_value();
    };
    return _steadiness.Judge({.time = Time::Now(),
                              .eye = camera.transform.Position(),
                              .forward = camera.transform.Forward(),
                              .body = player->position,
                              .turnedByPlayer = turned,
                              .wayShut = wayShut});
}

void CameraProbe::NoteFingers() {
    // A drag that begins on the tester panel's hidden button turns the view too: a player cannot see the button.
    constexpr const char* kHiddenButton = "btnCheat";
    const auto onLookArea = [](Vec2 point) {
        for (Ref<SceneObject> hit = ui::HitTest(point); hit; hit = hit->Parent()) {
            if (hit->name == kLookArea || hit->name == kHiddenButton) return true;
        }
        return false;
    };
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && onLookArea(touch.position)) _lookFingers.insert(touch.id);
    }
    _notedIn = Time::FrameCount();
}

bool CameraProbe::TurnedByPlayer() {
    if (_notedIn != Time::FrameCount()) NoteFingers();
    bool turned = false;
    for (const Touch& touch : Input::Touches()) {
        if (!_lookFingers.contains(touch.id)) continue;
        turned = turned || touch.delta != Vec2(0);
        if (touch.IsOver()) _lookFingers.erase(touch.id);
    }
    return turned;
}

}  // namespace drive
