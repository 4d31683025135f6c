#include "engine/camera/OrbitRig.h"

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/BoundsBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// How fast the camera backs out again once a wall is gone, per second. It comes in at once.
constexpr float kReturnSharpness = 4;
// Shares of the camera's distance. The target stands low in the picture, and its landing place must be seen too.
constexpr float kLongestLag = 1.0f / 3;
constexpr float kLongestFallLag = 0.08f;
constexpr int kElevationSamples = 100;
/// How far past the top ring the camera may rise, drawing in over the target.
constexpr float kHighest = 1;

float Closing(float damping, float deltaTime) {
    return damping > 0 ? SmoothingFactor(1 / damping, deltaTime) : 1;
}

}  // namespace

void OrbitRig::OnCreate() {
    App::Current().On(Phase::CameraRig).Add(this, &OrbitRig::Place);
}

void OrbitRig::OnEnable() {
    _snap = true;
    horizontalInput = verticalInput = 0;
    if (_placed && blendTime > 0) _blend = Blend{Moved().Position(), Moved().Rotation()};
}

void OrbitRig::Snap() {
    _snap = true;
    _blend.reset();
}

void OrbitRig::SnapBehindTarget() {
    _snapBehind = true;
    Snap();
}

void OrbitRig::ForceCameraPosition(Vec3 position, Quat rotation) {
    const Vec3 offset = target ? position - target->Position() : kZero;
    const bool overhead = Normalized(Flat(offset)) == kZero;
    heading = Yaw(overhead ? rotation * kForward : -offset);
    const Vec3 wanted = Euler(0, -heading, 0) * (offset == kZero ? rotation * -kForward : offset);
    for (int i = 0; i <= kElevationSamples; ++i) {
        const float candidate = static_cast<float>(i) / kElevationSamples;
        if (Angle(Offset(candidate), wanted) < Angle(Offset(elevation), wanted)) elevation = candidate;
    }
    Moved().SetPose(position, rotation);
    _placed = true;
    _snapBehind = false;
    Snap();
}

Vec3 OrbitRig::Offset(float atElevation) const {
    // The parabola through the three rings.
    const float t = atElevation * 2 - 1;
    const auto through = [t](float top, float middle, float bottom) {
        return middle + t * (top - bottom) / 2 + t * t * ((top + bottom) / 2 - middle);
    };
    const auto& [top, middle, bottom] = orbits;
    return {0, through(top.height, middle.height, bottom.height), -through(top.radius, middle.radius, bottom.radius)};
}

float OrbitRig::Clearance(Vec3 from, Vec3 offset) const {
    const float length = Length(offset);
    float clear = length;
    if (const auto hit = Physics::SphereCast(from, cameraRadius, offset, length, obstacles)) clear = hit->distance;
    // The ball does not see a wall that it touches from the start.
    if (const auto hit = Physics::Raycast(from, offset, length + cameraRadius, obstacles)) {
        clear = std::min(clear, std::max(hit->distance - cameraRadius, hit->distance / 2));
    }
    return length > 0 ? clear / length : 1;
}

float OrbitRig::NearClipAt(float distance) const {
    // A tenth of the way to the target: pushed close, a smaller near plane fits between the things around it.
    constexpr float kShare = 0.1f, kLeast = 0.03f;
    return std::clamp(distance * kShare, std::min(kLeast, nearClip), nearClip);
}

std::optional<SurfaceHit> OrbitRig::WayOut(const SightLines& sight, Vec3 from, Vec3 to) {
    std::optional<SurfaceHit> hit = sight.First(from, to);
    if (!hit || !hit->fromBehind) return hit;
    constexpr float kPast = 1e-3f;
    const float left = std::min(hit->along + kPast, 1.0f);
    hit = sight.First(Lerp(from, to, left), to);
    if (hit) hit->along = left + hit->along * (1 - left);
    return hit;
}

std::optional<Bounds> OrbitRig::BodyBox(const SceneObject& body) {
    BoundsBuilder box;
    for (const Ref<MeshRenderer>& part : body.GetAllInChildren<MeshRenderer>()) {
        if (part->IsRunning()) box.Add(part->WorldBounds());
    }
    return box.Result();
}

std::optional<OrbitRig::Hiding> OrbitRig::HiddenBy(const SightLines& sight, std::span<const Vec3> points, Vec3 eye) {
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
    if (static_cast<float>(hidden) > kMost * static_cast<float>(heard)) return Hiding{*nearest, true};
    if (wall) return Hiding{*wall, false};
    return std::nullopt;
}

float OrbitRig::SceneryClearance(Vec3 from, Vec3 offset, Quat facing, float reach) const {
    constexpr int kTries = 5;
    const float length = Length(offset);
    const Ref<Camera> camera = Moved().object.Get<Camera>();
    if (length <= 0 || !camera) return reach;
    const float margin = cameraRadius / length;
    // Every try stays within the first: the camera only comes closer, and its near plane shrinks as it does.
    const SightLines sight(scenery, Faded::Stops);
    for (int attempt = 0; attempt < kTries && reach > 0; ++attempt) {
        // The way out to the camera and on to each corner of its near plane must be clear, and so must the plane.
        if (const auto hit = WayOut(sight, from, from + offset * (reach + margin))) {
            reach = std::max(hit->along * (reach + margin) - margin, 0.0f);
        }
        // So must the way from the target, and the body must not be hidden from the points kept in sight, which lie
        // near the way out. The camera comes in to about as far as the scenery in between, and so rises over it where
        // that brings it nearer than `closest`.
        const Vec3 eye = from + offset * reach;
        if (const auto hit = WayOut(sight, _lastGoal, eye)) reach = std::max(hit->along * reach - margin, 0.0f);
        if (const auto hiding = HiddenBy(sight, inSight, eye)) {
            reach = std::min(reach, std::max(hiding->by.along * reach - margin, 0.0f));
        }
        const std::array<Vec3, 4> corners =
            camera->NearCorners(from + offset * reach, facing, NearClipAt(reach * length));
        const bool clear =
            std::ranges::none_of(corners, [&](Vec3 corner) { return WayOut(sight, from, corner).has_value(); }) &&
            !CutAcross(sight, corners);
        if (clear) return reach;
        reach = std::max(reach - 2 * margin, 0.0f);
    }
    // Hemmed in all round: at the target itself, where the body is, with the smallest near plane.
    return 0;
}

void OrbitRig::Follow(Vec3 goal, float deltaTime) {
    if (Distance(goal, std::exchange(_lastGoal, goal)) > teleportDistance) _snap = true;
    const float level = Closing(horizontalDamping, deltaTime);
    const Vec3 closing = _snap ? kOne : Vec3(level, Closing(verticalDamping, deltaTime), level);
    const Vec3 lag = (_pivot - goal) * (1.0f - closing);
    // The pivot must not trail behind a wall, or in a long fall so far that the target leaves the picture.
    const float distance = Length(Offset(elevation)) * _reach;
    Vec3 bounded = ClampLength(lag, distance * kLongestLag);
    bounded.y = std::min(bounded.y, distance * kLongestFallLag);
    _pivot = goal + bounded * Clearance(goal, bounded);
}

void OrbitRig::Place() {
    if (!IsRunning() || !target) return;
    // The camera goes on settling while the game is held, as behind a popup.
    const float deltaTime = Time::RealDelta();
    if (std::exchange(_snapBehind, false) || (!_placed && startBehindTarget)) heading = Yaw(target->Forward());
    _placed = true;
    heading = Repeat(heading + std::exchange(horizontalInput, 0) * horizontalSpeed, 360);
    elevation = Clamp01(elevation - std::exchange(verticalInput, 0) * verticalSpeed);
    Follow(target->Position(), deltaTime);
    const Ref<Camera> camera = Moved().object.Get<Camera>();
    if (camera) camera->fieldOfView = fieldOfView;

    const auto [offset, facing, clear] = KeepDistance(deltaTime);
    Quat rotation = facing;
    const bool snaps = std::exchange(_snap, false);
    if (snaps || clear <= _reach) {
        _reach = clear;
    } else {
        // On the way back out the camera passes places that were not looked at.
        _reach = Lerp(_reach, clear, SmoothingFactor(kReturnSharpness, deltaTime));
        _reach = SceneryClearance(_pivot, offset, rotation, _reach);
    }

    Vec3 position = _pivot + offset * _reach;
    if (camera) camera->nearClip = NearClipAt(Length(offset) * _reach);
    // Hemmed in all round, the camera is at the target, which may be in the scenery, as under a low roof over the body:
    // then it goes to the first of the points kept in sight, from the middle out, where its near plane is clear.
    if (_reach <= 0 && !inSight.empty() && !NearPlaneClear(position, rotation)) {
        const size_t middle = inSight.size() / 2;
        for (size_t i = 0; i < inSight.size(); ++i) {
            const Vec3 point = inSight[(middle + i) % inSight.size()];
            if (!NearPlaneClear(point, rotation)) continue;
            position = point;
            break;
        }
    }
    if (_blend) {
        _blend->elapsed += deltaTime;
        const float t = glm::smoothstep(0.0f, blendTime, _blend->elapsed);
        const Vec3 gliding = Lerp(_blend->position, position, t);
        const Quat turning = Slerp(_blend->rotation, rotation, t);
        // The glide is cut short where it would pass through something.
        if (_blend->elapsed >= blendTime || !NearPlaneClear(gliding, turning)) {
            _blend.reset();
        } else {
            position = gliding;
            rotation = turning;
        }
    }
    Moved().SetPose(position, rotation);
    // What now comes into view stands as it will be drawn, for whatever clears the view after the rig.
    PoseWhatTheCameraSees();
}

OrbitRig::Boom OrbitRig::BoomAt(float atElevation, float swing) const {
    // Above the top ring, the camera draws in over the target, to look straight down from the top ring's height.
    constexpr float kLeastRadius = 0.15f;
    Vec3 local = Offset(std::min(atElevation, 1.0f));
    if (atElevation > 1) local.z *= std::max(1 - (atElevation - 1) / kHighest, kLeastRadius);
    const Vec3 offset = Euler(0, heading + swing, 0) * local;
    const Quat rotation = LookRotation(-offset) * Euler(-aimLift, 0, 0);
    return {offset, rotation, SceneryClearance(_pivot, offset, rotation, Clearance(_pivot, offset))};
}

OrbitRig::Boom OrbitRig::KeepDistance(float deltaTime) {
    // Steps of the way up and round. The camera moves away at once, and settles back at these rates a second.
    constexpr float kStep = 0.1f, kSettling = 0.5f, kTurn = 30, kTurnSettling = 60, kSteady = 0.7f;
    const auto distance = [](const Boom& boom) { return Length(boom.offset) * boom.clear; };
    const Boom asked = BoomAt(elevation, 0);
    if (closest <= 0 || (_lift <= 0 && _swing == 0 && distance(asked) >= closest)) {
        _lift = _swing = 0;
        return asked;
    }
    // The least rise that keeps the distance; failing that, the least turn round the target; failing both, whichever
    // comes nearest to it.
    float lift = 0, swing = 0, best = distance(asked);
    const auto consider = [&](float up, float round) {
        const float reached = distance(BoomAt(elevation + up, round));
        if (reached <= best) return;
        best = reached;
        lift = up;
        swing = round;
    };
    for (float up = kStep; elevation + up < 1 + kHighest + kStep / 2 && best < closest; up += kStep) consider(up, 0);
    for (float round = kTurn; round <= 180 && best < closest; round += kTurn) {
        consider(0, round);
        if (best < closest && round < 180) consider(0, -round);
    }
    // Settling back must not bring the camera in, or it would come in at once and only then back out.
    const float settledLift = lift >= _lift ? lift : MoveTowards(_lift, lift, kSettling * deltaTime);
    const bool turnsFurther = std::abs(swing) >= std::abs(_swing) && swing != 0;
    const float settledSwing = turnsFurther ? swing : MoveTowards(_swing, swing, kTurnSettling * deltaTime);
    const Boom settled = BoomAt(elevation + settledLift, settledSwing);
    if (distance(settled) >= std::min(best, closest)) {
        _lift = settledLift;
        _swing = settledSwing;
        return settled;
    }
    // Hemmed in, it holds one view rather than jump between ways that keep about as far, as they change by a hair.
    const Boom kept = BoomAt(elevation + _lift, _swing);
    if (distance(kept) >= kSteady * std::min(best, closest)) return kept;
    _lift = lift;
    _swing = swing;
    return BoomAt(elevation + lift, swing);
}

bool OrbitRig::NearPlaneClear(Vec3 eye, Quat facing) const {
    const Ref<Camera> camera = Moved().object.Get<Camera>();
    return !camera || !CutAcross(SightLines(scenery, Faded::Stops), camera->NearCorners(eye, facing));
}

}  // namespace engine
