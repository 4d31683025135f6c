#include "engine/camera/OrbitRig.h"

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/BoundsBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Shares of the camera's distance. The target stands low in the picture, and its landing place must be seen too.
constexpr float kLongestLag = 1.0f / 3;
constexpr float kLongestFallLag = 0.08f;
constexpr int kElevationSamples = 100;
/// How far past the top ring the camera may rise, drawing in over the target.
constexpr float kHighest = 1;

// The views that the camera may take to keep its distance, steps of the elevation up and down and of degrees round.
constexpr float kRise = 0.2f, kFall = 0.2f, kRound = 30, kLowerRound = 60;
// What leaving the view asked for costs, against a score of 1 for keeping the distance: a little for each step up, more
// for swinging round and for each degree of it, and most for coming lower, which looks up from below.
constexpr float kRiseCost = 0.05f, kSwingCost = 0.1f, kDegreeCost = 0.1f / 180, kLowerCost = 0.25f, kFallCost = 0.1f;
/// What a view costs for each share by which it is further from the body, or nearer, than the view asked for: the
/// player sees the distance change. Rising from a low ring lengthens the way by about a third a step, and rising step
/// after step, as one way after another shuts while the body backs at the camera, and then dropping back, swings the
/// distance there and back; swinging round keeps it.
constexpr float kChangeCost = 0.06f;
/// How much better than the view held another must score, and for how many seconds running, before the camera leaves
/// its own; and how near the way of a view held may bring the camera, as a share of the distance at which the body
/// would wash over the picture, before it counts as shut, and is left at once.
constexpr float kClearlyBetter = 0.1f, kBetterFor = 0.2f, kShut = 1.2f;
/// Seconds for which a view left because its way was shut is not taken again.
constexpr float kShunFor = 3;
// The springs that take the camera to the view held: seconds to get there, and the most elevation and degrees a second.
constexpr float kViewTime = 0.2f, kMostLift = 3, kMostSwing = 240;
/// From a way that has shut, the springs hurry the camera on to the new view, in about this many seconds, turning it at
/// most `kMostTurn` degrees a frame.
constexpr float kHurryTime = 0.08f, kMostTurn = 9;
/// Seconds after a cut before the next; and for which the camera may be so near that the body washes over where the
/// way held has shut, or where the springs hurry it on to a view, before it cuts.
constexpr float kCutEvery = 1.2f, kWashedFor = 0.1f, kWashedHurrying = 0.3f;
/// Degrees within which the springs are nearly at the view held: three steps round, which they turn in ten frames.
constexpr float kNearlyThere = 3 * kRound;
/// Degrees by which the camera may face behind the way that it is on, as when it swings round fast from above, before
/// the springs wait for it to turn after them.
constexpr float kLagging = 15;
/// Metres from the camera within which what comes into its way would soon be in its near plane, and the seconds for
/// which what comes in further off must stay before the camera comes in for it.
constexpr float kByTheLens = 1, kCrossingFor = 0.15f;
/// Seconds ahead for which a way taken from one that has shut must stay open, as the body goes on, and the metres that
/// the body is taken to go on in that time at most, as in a fall.
constexpr float kLookAhead = 0.3f, kFarthestAhead = 1.5f;
/// Seconds for which a way taken from one that the body backing at the camera shuts may be looked along further ahead,
/// at most, and the seconds between looks; and the change of a pace, in m/s², under which the body keeps it, as it does
/// while it only speeds up on its course.
constexpr float kLongestAhead = 1.2f, kAheadStep = 0.1f, kKeptPace = 4;
/// Seconds for which the way must be clear further out before the camera backs out along it, so that it does not come
/// in and back out in turn; then the spring that takes it out, and the most metres a second.
constexpr float kClearFor = 0.15f, kOutTime = 0.2f, kMostOut = 15;
/// Metres a second under which the body framed, or else the target, stands still, and the seconds after which a camera
/// on a body standing still settles: it takes no other view, but where its own way shuts, is free to back out at once,
/// and then stays where it is while its place is sound.
constexpr float kStill = 0.3f, kSettleAfter = 0.4f;
/// Seconds for which the way counts as shut where the camera had to come in from, and the share of that it may back
/// out to meanwhile, which is also the least share of the way that counts as a step in.
constexpr float kShutFor = 1, kShort = 0.9f;
/// Metres that the body goes on from where the camera came in for something moving before it may back out past there;
/// and the seconds for which the body must have stood to be waiting for the thing to pass, not pausing in its stride.
constexpr float kGoneOn = 1, kWaits = 0.1f;

float Closing(float damping, float deltaTime) {
    return damping > 0 ? SmoothingFactor(1 / damping, deltaTime) : 1;
}

float Cost(float lift, float swing) {
    const float round = std::abs(swing);
    return kRiseCost * std::max(lift, 0.0f) + (round > 0 ? kSwingCost + kDegreeCost * round : 0) +
           (lift < 0 ? kLowerCost + kFallCost * -lift : 0);
}

/// The views besides the one asked for, lift and swing, in the order of what they cost.
const std::vector<std::pair<float, float>>& Candidates() {
    static const std::vector<std::pair<float, float>> candidates = [] {
        std::vector<std::pair<float, float>> all;
        for (float up = kRise; up < 2 + kRise / 2; up += kRise) all.emplace_back(up, 0);
        for (float round = kRound; round <= 180; round += kRound) {
            all.emplace_back(0, round);
            if (round < 180) all.emplace_back(0, -round);
        }
        for (float round = 0; round <= 180; round += kLowerRound) {
            for (float down = kFall; down < 1 + kFall / 2; down += kFall) {
                all.emplace_back(-down, round);
                if (round > 0 && round < 180) all.emplace_back(-down, -round);
            }
        }
        std::ranges::stable_sort(all, {}, [](const auto& view) { return Cost(view.first, view.second); });
        return all;
    }();
    return candidates;
}

/// What now comes into view stands as it will be drawn, for whatever clears the view after the rig. The draw would pose
/// it, were it not posed by now, and the time that it takes is counted to that, not to the rig.
void PoseWhatItSees() {
    App::Current().Timed(Phase::Pose, PoseWhatTheCameraSees);
}

}  // namespace

void OrbitRig::Spring::Follow(float goal, float time, float most, float deltaTime) {
    // The closed form of a critically damped spring over the step, as a rational fit of its exponential.
    const float omega = 2 / std::max(time, 1e-3f), x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float off = value - goal;
    const float change = (speed + omega * off) * deltaTime;
    const float next = goal + (off + change) * decay;
    speed = std::clamp((speed - omega * change) * decay, -most, most);
    value = MoveTowards(value, next, most * deltaTime);
}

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
    _placedAt = position;
    _placedFacing = rotation;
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

float OrbitRig::SceneryClearance(Vec3 from, Vec3 offset, Quat facing, float reach) const {
    constexpr int kTries = 5;
    const float length = Length(offset);
    const Ref<Camera> camera = Moved().object.Get<Camera>();
    if (length <= 0 || !camera) return reach;
    const float margin = cameraRadius / length;
    // Every try stays within the first: the camera only comes closer, and its near plane shrinks as it does.
    const SightLines sight = Sight();
    std::array<Vec3, 3> ahead{};
    std::span<const Vec3> points = _framing.Points();
    if (_ahead != kZero) {
        for (size_t i = 0; i < points.size(); ++i) ahead.at(i) = points[i] + _ahead;
        points = std::span<const Vec3>(ahead.data(), points.size());
    }
    for (int attempt = 0; attempt < kTries && reach > 0; ++attempt) {
        // The way out to the camera and on to each corner of its near plane must be clear, and so must the plane.
        if (const auto hit = Framing::WayOut(sight, from, from + offset * (reach + margin))) {
            reach = std::max(hit->along * (reach + margin) - margin, 0.0f);
        }
        // So must the way from the target, and the body must not be hidden from the points kept in sight, which lie
        // near the way out. The camera comes in to about as far as the scenery in between, and so rises over it where
        // that brings it nearer than `closest`.
        const Vec3 eye = from + offset * reach;
        if (const auto hit = Framing::WayOut(sight, _lastGoal + _ahead, eye))
            reach = std::max(hit->along * reach - margin, 0.0f);
        if (const auto hiding = Framing::HiddenBy(sight, points, eye)) {
            reach = std::min(reach, std::max(hiding->along * reach - margin, 0.0f));
        }
        const std::array<Vec3, 4> corners =
            camera->NearCorners(from + offset * reach, facing, NearClipAt(reach * length));
        const bool clear =
            std::ranges::none_of(corners,
                                 [&](Vec3 corner) { return Framing::WayOut(sight, from, corner).has_value(); }) &&
            !CutAcross(sight, corners);
        if (clear) return reach;
        reach = std::max(reach - 2 * margin, 0.0f);
    }
    // Hemmed in all round: at the target itself, where the body is, with the smallest near plane.
    return 0;
}

float OrbitRig::LagInPicture(Vec3 body, Vec3 lag, float distance) const {
    // The halvings that find how much of the lag keeps the body well inside the picture.
    constexpr int kHalvings = 8;
    const Ref<Camera> camera = Moved().object.Get<Camera>();
    if (!camera || distance <= 0) return 1;
    const Quat facing = Moved().Rotation();
    const float high = std::tan(Radians(fieldOfView) / 2);
    const Vec2 room = Framing::kWithin * Vec2(high * camera->Aspect(), high);
    const float lifted = std::tan(Radians(aimLift));
    // Seen from the camera, the pivot lies `aimLift` below the middle of the picture, and the body off it by what lies
    // between them across the view, a share of the distance.
    const auto inPicture = [&](float kept) {
        const Vec3 off = (body - lag * kept) / distance;
        const Vec2 seen(Dot(off, facing * kRight), Dot(off, facing * kUp) - lifted);
        return std::abs(seen.x) <= room.x && std::abs(seen.y) <= room.y;
    };
    if (inPicture(1)) return 1;
    // Where even the target's own place is at the edge, as for a body far below it, the lag only makes it worse.
    if (!inPicture(0)) return 0;
    float kept = 0, step = 0.5f;
    for (int i = 0; i < kHalvings; ++i, step /= 2) {
        if (inPicture(kept + step)) kept += step;
    }
    return kept;
}

void OrbitRig::Place() {
    if (!IsRunning() || !target) return;
    // The scenery, the colliders and the body may all have moved since the last placing.
    _looked.clear();
    // The camera goes on settling while the game is held, as behind a popup.
    const float deltaTime = Time::RealDelta();
    TakeInput();
    Frame();
    const Vec3 pivot = _pivot;
    Follow(target->Position(), deltaTime);
    const bool snaps = std::exchange(_snap, false);
    if (!snaps && HoldsStill()) {
        // The pivot stays too, so that the camera sets off from just where it stood when the player does; and the
        // camera is put back there, whatever else moved it meanwhile, as the rig places it every frame.
        _pivot = pivot;
        Moved().SetPose(_placedAt, _placedFacing);
        PoseWhatItSees();
        return;
    }
    // Where the way held has shut and the body is hidden from the camera, the camera cuts to the new one, at once and
    // out to its end, rather than pass the places between, which are most likely shut too and would bring it up to
    // the body; but only once in a while: soon after a cut, as where the body goes on backing under something and one
    // way after another shuts, and wherever the body is still in sight, the springs hurry it on instead. Held so near
    // that the body washes over the picture, and is not drawn, for a while, it cuts whenever it must; and so it does
    // where the springs hurry it on through views that bring it that near, as round a body beside a fence, if the view
    // that it hurries to is clear: it would otherwise show nothing of the body until they are past.
    const bool shut = KeepDistance(deltaTime, snaps);
    _cutFor += deltaTime;
    const bool washed = Distance(Moved().Position(), _lastGoal) < _framing.WashesOver();
    _washedFor = washed ? _washedFor + deltaTime : 0;
    const auto openAtItsEnd = [&] {
        const Way held = WayOf(_held);
        return Length(held.offset) * held.clear >= kShut * _framing.WashesOver();
    };
    // Nor does it cut from beside the body to a view that the springs are nearly at: that shows the body a few frames
    // sooner, but jumps.
    const bool nearlyThere = Angle(OffsetOf({_lift.value, _swing.value}), OffsetOf(_held)) <= kNearlyThere;
    const bool cuts = _placed && ((shut && ((_washedFor >= kWashedFor && !nearlyThere) ||
                                            (_cutFor >= kCutEvery && SightShutFrom(Moved().Position())))) ||
                                  (_hurrying && _washedFor >= kWashedHurrying && !nearlyThere && openAtItsEnd()));
    if (cuts) _cutFor = 0;
    const Way way = Steer(deltaTime, snaps || cuts, shut && !cuts);
    Reach(way, deltaTime, snaps || cuts);

    const Ref<Camera> camera = Moved().object.Get<Camera>();
    if (camera) camera->nearClip = NearClipAt(Length(way.offset) * _reach.value);
    Quat rotation = way.rotation;
    Vec3 position = OutOfTheScenery(_pivot + way.offset * _reach.value, rotation);
    Glide(position, rotation, deltaTime);
    // Of its own accord, the view turns no more than so far in a frame, whatever moved the way: it never cuts.
    if (!snaps && !cuts && !_turnedByInput && !_blend)
        rotation = RotateTowards(Moved().Rotation(), rotation, kMostTurn);
    Moved().SetPose(position, rotation);
    _placedAt = position;
    _placedFacing = rotation;
    PoseWhatItSees();
}

bool OrbitRig::HoldsStill() {
    // The player stands and has left the view alone, the view asked for is the same, and the camera's own place is
    // sound: its near plane clear, the body in sight from it and not so near that it fades. Whatever the ways round
    // would now make of the scenery, as an idle body's box changes or the pivot creeps the last millimetres, the camera
    // stays where it is.
    const Vec3 asked = OffsetOf({});
    const bool same = Distance(asked, std::exchange(_askedBefore, asked)) < 1e-4f;
    const Ref<Camera> camera = Moved().object.Get<Camera>();
    if (!same || _stillFor < kSettleAfter || _turnedByInput || _blend || !_placed || !camera || !_framing.Box()) {
        return false;
    }
    return NearPlaneClear(_placedAt, _placedFacing) && !SightShutFrom(_placedAt) &&
           !camera->ReachesBehind(*_framing.Box()) && camera->ShareOfScreen(*_framing.Box()) < Framing::kFadeFrom;
}

void OrbitRig::TakeInput() {
    if (std::exchange(_snapBehind, false) || (!_placed && startBehindTarget)) heading = Yaw(target->Forward());
    _placed = true;
    _turnedByInput = horizontalInput != 0 || verticalInput != 0;
    heading = Repeat(heading + std::exchange(horizontalInput, 0) * horizontalSpeed, 360);
    elevation = Clamp01(elevation - std::exchange(verticalInput, 0) * verticalSpeed);
}

void OrbitRig::Frame() {
    const Ref<Camera> camera = Moved().object.Get<Camera>();
    if (camera) camera->fieldOfView = fieldOfView;
    _framing.Take(framed ? Framing::BodyOf(*framed) : nullptr, boom, camera.Get(), fieldOfView);
    // What holds the body, as a plant that a fish has swum into, is left undrawn where the camera is, and so shuts no
    // way: from the body within it, every way out would otherwise be shut.
    _lookedPast = nullptr;
    if (_framing.Box()) {
        const auto holding = Framing::Holding(SightLines(scenery, Faded::Stops), *_framing.Box(), Moved().Position());
        if (holding) _lookedPast = holding->renderer;
    }
}

SightLines OrbitRig::Sight() const {
    return SightLines(scenery, Faded::Stops, _lookedPast.Get());
}

void OrbitRig::Follow(Vec3 goal, float deltaTime) {
    // Where the middle of the body is from the target, which moves with it.
    const Vec3 body = _framing.Middle().value_or(goal) - goal;
    const Vec3 was = std::exchange(_lastGoal, goal);
    const float moved = Distance(goal, was);
    if (moved > teleportDistance) _snap = true;
    // Judged by the body itself: the point followed may creep as the camera settles, as a fish's lift grows with the
    // camera's distance, and would otherwise keep the camera from ever settling.
    const Vec3 at = _framing.Body() ? _framing.Body()->transform.Position() : goal;
    const float went = Distance(at, std::exchange(_lastBody, at));
    _stillFor = went < kStill * deltaTime ? _stillFor + deltaTime : 0;
    const Vec3 velocity = deltaTime > 0 && !_snap ? (goal - was) / deltaTime : kZero;
    // Speeding up on its course, as over its first strides from standing, the body keeps its pace: its path ahead is no
    // more of a guess than at a steady run, and a way that it shuts just after it set off is left for one that stays
    // open, as later on.
    const Vec3 course = Normalized(Flat(_goalVelocity)), change = Flat(velocity - _goalVelocity);
    const float on = Dot(change, course);
    const bool kept = velocity != kZero && (Length(change) < kKeptPace * deltaTime ||
                                            (on >= 0 && Length(change - course * on) < kKeptPace * deltaTime));
    _paceKeptFor = kept ? _paceKeptFor + deltaTime : 0;
    _goalVelocity = velocity;
    const float level = Closing(horizontalDamping, deltaTime);
    const Vec3 closing = _snap ? kOne : Vec3(level, Closing(verticalDamping, deltaTime), level);
    const Vec3 lag = (_pivot - goal) * (1.0f - closing);
    // The pivot must not trail behind a wall, or in a long fall so far that the target leaves the picture.
    const float distance = Length(Offset(elevation)) * _reach.value;
    Vec3 bounded = ClampLength(lag, distance * kLongestLag);
    bounded.y = std::min(bounded.y, distance * kLongestFallLag);
    bounded *= LagInPicture(body, bounded, distance);
    _pivot = goal + bounded * Clearance(goal, bounded);
}

float OrbitRig::Score(View view, float reached) const {
    // From nearer than where the body washes over the picture, which leaves it undrawn, a view keeps much less.
    constexpr float kWashedOver = 0.5f;
    const float kept = DistanceKept();
    const float keeps = kept > 0 ? std::min(reached / kept, 1.0f) : 1;
    const float washed = reached < _framing.WashesOver() ? kWashedOver : 0;
    const float asked = Length(OffsetOf({}));
    const float changed = asked > 0 ? std::abs(Length(OffsetOf(view)) / asked - 1) : 0;
    return keeps - washed - Cost(view.lift, view.swing) - kChangeCost * changed;
}

float OrbitRig::DistanceKept() const {
    const float closest = _framing.Closest();
    if (closest <= 0) return closest;
    return std::max(std::min(closest, Length(OffsetOf({}))), _framing.WashesOver());
}

bool OrbitRig::KeepDistance(float deltaTime, bool snaps) {
    const float kept = DistanceKept();
    const auto reached = [](const Way& way) { return Length(way.offset) * way.clear; };
    if (kept <= 0) {
        _held = {};
        _betterFor = 0;
        return false;
    }
    // How far a way reaches now, and as the body goes on, looked along every `step` seconds for `seconds`: leaving a
    // way that has shut, the camera takes one that stays open as the body goes on, rather than the first that is open
    // now, which the body may shut in turn. The body is taken to go on no further than `kFarthestAhead`, or than it
    // goes in the time beyond a look-ahead: from there on the view held is judged by its own look-ahead. Across the
    // ground it goes on no further than the walls ahead of it let it: running at a fence, it turns or stops there, and
    // the ways round a place beyond the fence, where the fence shuts every one, tell nothing of where to look from. It
    // stops looking once the way could do no better than `hopeless` says.
    std::optional<std::pair<float, float>> room;
    const auto reachedAhead = [&](View view, float seconds, float step, auto&& hopeless) {
        float least = reached(WayOf(view));
        if (_goalVelocity == kZero) return least;
        const float farthest = std::max(kFarthestAhead, Length(_goalVelocity) * (seconds - kLookAhead));
        if (!room || room->first != seconds) {
            const Vec3 across = Flat(ClampLength(_goalVelocity * seconds, farthest));
            room = {seconds, Length(across) * Clearance(_pivot, across)};
        }
        for (float then = step; then < seconds + step / 2 && !hopeless(least); then += step) {
            const Vec3 going = ClampLength(_goalVelocity * then, farthest), across = Flat(going);
            _ahead = ClampLength(across, room->second) + (going - across);
            _pivot += _ahead;
            least = std::min(least, reached(WayOf(view)));
            _pivot -= _ahead;
        }
        _ahead = kZero;
        return least;
    };
    const auto never = [](float) { return false; };
    // A body backing at the camera shuts the way held from behind it: the view is left as soon as the body, going on,
    // would shut it, so that the camera turns away in time rather than be pushed in and then cut away, as where the
    // body backs in under a deck.
    const bool backing = Dot(_goalVelocity, Moved().Position() - _lastGoal) > 0;
    const float held = backing ? reachedAhead(_held, kLookAhead, kLookAhead, never) : reached(WayOf(_held));
    // Where the view held keeps the distance and costs nothing, nothing could be better.
    if (_held == View{} && held >= kept) {
        _betterFor = 0;
        return false;
    }
    // Settled on a target standing still, the camera keeps its view while the way stays open: a view that only now
    // scores better, as when an idle body's box changes, would move a camera that the player expects at rest.
    const bool shut = held < kShut * _framing.WashesOver();
    if (_stillFor >= kSettleAfter && !shut && !snaps) {
        _betterFor = 0;
        return false;
    }
    const float heldScore = Score(_held, held);
    // Leaving a way that the body backing at the camera shuts, as it backs under a beam that crosses one way after
    // the other, the camera takes one that stays open until the body would reach where the camera is, rather than the
    // next one up, which the body shuts a moment later in turn: the camera would climb one step after another and then
    // drop, and the distance pump. But only as far ahead as the body has kept its pace: further on its path is a guess.
    // So it is for a body that goes where the camera looks, as a fish: it turns as the view does, and the view taken
    // sends it elsewhere than where it was going.
    const float pace = Length(_goalVelocity);
    const bool alongItsPath = shut && backing && pace > 0 && boom != Boom::Steers;
    const float lasting = alongItsPath
                              ? std::clamp(std::min(Distance(Moved().Position(), _lastGoal) / pace, _paceKeptFor),
                                           kLookAhead, kLongestAhead)
                              : kLookAhead;
    // Looks `kLookAhead` apart would step over the beam: along the body's path, the camera looks every `kAheadStep`.
    const float step = alongItsPath ? kAheadStep : kLookAhead;
    // Another must be clearly better, unless the view held keeps all of the distance and the other does too for less,
    // as on the way back to the view asked for once the wall is gone.
    const float margin = held >= kept ? 1e-3f : kClearlyBetter;
    View best = _held;
    float bestScore = heldScore;
    const auto consider = [&](View view) {
        if (view == _held || elevation + view.lift > 1 + kHighest + kRise / 2 || elevation + view.lift < -kFall / 2 ||
            (view == _left && _leftFor < kShunFor)) {
            return;
        }
        // The colliders alone give the most that a way can reach, as the scenery and the body's sight only shorten
        // it, and so the most that it can score: a view that could not beat the best is not looked along.
        const Vec3 offset = OffsetOf(view);
        const float walls = Clearance(_pivot, offset);
        if (Score(view, Length(offset) * walls) <= bestScore) return;
        const float now = reached(WayOf(view, walls));
        // While the body backs at the camera, a view lower than the one held is judged as that is, ahead: lower ways
        // are the first that it shuts as it backs in under something, and the camera would come down into a way that
        // the body shuts a moment later, and climb again.
        const auto hopeless = [&](float least) { return Score(view, least) <= bestScore; };
        const float score = shut ? Score(view, reachedAhead(view, lasting, step, hopeless))
                            : backing && view.lift < _held.lift
                                ? Score(view, reachedAhead(view, kLookAhead, kLookAhead, hopeless))
                                : Score(view, now);
        if (score > bestScore) {
            best = view;
            bestScore = score;
        }
    };
    consider({});
    for (const auto& [lift, swing] : Candidates()) {
        // None further on could score more than keeping all of the distance for what it costs.
        if (1 - Cost(lift, swing) <= std::max(bestScore, heldScore + margin)) break;
        consider({lift, swing});
    }
    _leftFor += deltaTime;
    if (best == _held || bestScore <= heldScore + margin) {
        _betterFor = 0;
        return false;
    }
    // Whichever is best once another has been clearly better for a while, and the way to it open: as the body moves,
    // the best may change by a step of the candidates from frame to frame. A view held whose way is shut is left at
    // once, and so is any when the camera snaps.
    _betterFor += deltaTime;
    if (snaps || shut || (_betterFor >= kBetterFor && OpenBetween({_lift.value, _swing.value}, best))) {
        // A view left because its way was shut is not gone back to for a while, though it may look open again as
        // soon as the camera has left it, or the camera would go to and fro between the two.
        if (shut) {
            _left = _held;
            _leftFor = 0;
        }
        _held = best;
        _betterFor = 0;
    }
    return shut;
}

bool OrbitRig::OpenBetween(View from, View to) const {
    return OpenBetween(from, to, DeltaAngle(from.swing, to.swing));
}

std::optional<float> OrbitRig::RoundThroughOpen(View from, View to) const {
    const float shorter = DeltaAngle(from.swing, to.swing);
    if (OpenBetween(from, to, shorter)) return shorter;
    // To a view across the body the longer way round is hardly longer, and where the body stands by a fence, the one
    // way passes through the views that the fence shuts and the other through the open ones.
    const float longer = shorter - std::copysign(360.0f, shorter);
    if (std::abs(shorter) >= 180 - kRound && OpenBetween(from, to, longer)) return longer;
    return std::nullopt;
}

bool OrbitRig::OpenBetween(View from, View to, float swing) const {
    // Fine enough not to step over a post or a stalk that the camera would pass.
    constexpr int kSteps = 8;
    for (int step = 1; step < kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        const Way way = WayOf({Lerp(from.lift, to.lift, t), from.swing + swing * t});
        if (Length(way.offset) * way.clear < kShut * _framing.WashesOver()) return false;
    }
    return true;
}

OrbitRig::Way OrbitRig::Steer(float deltaTime, bool snaps, bool hurries) {
    if (snaps) {
        _lift.Set(_held.lift);
        _swing.Set(_held.swing);
        _hurrying = false;
        _round = 0;
        return WayOf(_held);
    }
    _hurrying = _hurrying || hurries;
    // Leaving a way that has shut for the view across the body, the springs go round the way that passes through open
    // views, until they are there or another view is taken.
    if (hurries) {
        const std::optional<float> round = RoundThroughOpen({_lift.value, _swing.value}, _held);
        _round = round && std::abs(*round) > 180 ? std::copysign(1.0f, *round) : 0;
        _roundTo = _held;
    }
    const View was{_lift.value, _swing.value};
    const float time = _hurrying ? kHurryTime : kViewTime;
    const float most = _hurrying ? 1e4f : 1;
    _lift.Follow(_held.lift, time, kMostLift * most, deltaTime);
    // Round the shorter way, unless the longer was chosen.
    float round = DeltaAngle(_swing.value, _held.swing);
    if (_held == _roundTo && round * _round < 0) round += 360 * _round;
    const float swing = _swing.value + round;
    _swing.Follow(swing, time, kMostSwing * most, deltaTime);
    _swing.value = Repeat(_swing.value + 180, 360) - 180;
    // However far the springs would go, the view turns no more than this in a frame of its own accord, and never cuts.
    // The camera's own turn is held to as much, but on its whole rotation: swinging round a body seen from above, it
    // turns further than its way out does, and falls behind that way, further every frame. Once it is so far behind,
    // the springs wait for it, or they would take it round out of its own sight of the body.
    const View now{_lift.value, _swing.value};
    const float turned = Angle(OffsetOf(was), OffsetOf(now));
    const bool lagging = !_turnedByInput && !_blend && Angle(Moved().Forward(), FacingOf(was) * kForward) > kLagging;
    const float mostTurn = lagging ? 0 : kMostTurn;
    if (turned > mostTurn) {
        const float share = mostTurn / turned;
        _lift.value = Lerp(was.lift, now.lift, share);
        _swing.value = was.swing + DeltaAngle(was.swing, now.swing) * share;
        _lift.speed *= share;
        _swing.speed *= share;
    }
    const View at{_lift.value, _swing.value};
    if (std::abs(at.lift - _held.lift) < 1e-3f && std::abs(DeltaAngle(at.swing, _held.swing)) < 0.1f) {
        _hurrying = false;
        _round = 0;
    }
    return WayOf(at);
}

void OrbitRig::Reach(const Way& way, float deltaTime, bool snaps) {
    // It comes in at once, or its near plane would cut into what is in the way. Where it had to come in from, by more
    // than a step, the way is taken to be shut for a while, though it may look clear sooner: what was cleared from the
    // view of a camera so close may stand in the way again once it backs out, and it would come in and back out in
    // turn.
    _shutFor += deltaTime;
    if (snaps) _shutFrom = 1;
    // What comes into the way well short of the camera hides the body at most, and the camera waits a moment before
    // it comes in for it: what only crosses the way, as a stalk passing by the body, has gone again by then.
    const float length = std::max(Length(way.offset), 1e-3f);
    const bool crossed = way.clear < _reach.value;
    _crossedFor = crossed ? _crossedFor + deltaTime : 0;
    if (!snaps && crossed && _crossedFor < kCrossingFor && (_reach.value - way.clear) * length >= kByTheLens &&
        !ByTheLens(_pivot + way.offset * _reach.value, way.rotation)) {
        return;
    }
    // Something that moves, as a swinging hammer, comes back again once it has gone: while the body waits, until it
    // has gone on from where it was when the camera came in for the thing, or the thing is no longer drawn, the camera
    // stays in front of where it came in to, rather than back out into the thing's sweep and be pushed in again while
    // the player waits for it to pass.
    if (_inForMoving) {
        const Ref<MeshRenderer>& thing = _inForMoving->thing;
        if (snaps || !thing || !thing->IsRunning() || thing->Opacity() <= 0 ||
            Distance(_lastBody, _inForMoving->body) > kGoneOn) {
            _inForMoving.reset();
        } else {
            _inForMoving->moved = _inForMoving->moved ||
                                  Distance(thing->transform.Position(), _inForMoving->at) > 1e-4f ||
                                  Angle(thing->transform.Rotation(), _inForMoving->facing) > 1e-2f;
        }
    }
    if (snaps || way.clear <= _reach.value) {
        if (!snaps && way.clear < kShort * _reach.value) {
            _shutFrom = _reach.value;
            _shutFor = 0;
        }
        if (!snaps && way.clear < _reach.value) {
            if (Ref<MeshRenderer> thing = MovingInTheWay(_pivot + way.offset * _reach.value, way.rotation)) {
                const Vec3 at = thing->transform.Position();
                const Quat facing = thing->transform.Rotation();
                _inForMoving = MovingIn{way.clear, _lastBody, std::move(thing), at, facing};
            }
        }
        _reach.Set(way.clear);
        _clearFor = 0;
        return;
    }
    // But never so near that the body would wash over the picture.
    const float shortOf = std::max(_shutFrom * kShort, kShut * _framing.WashesOver() / length);
    // A body standing still leaves the scenery as it is, and the camera free to back out at once: what it came in
    // for is forgotten, though the target creeps on as the camera backs out, as a fish's lift grows with the distance.
    if (_stillFor >= kSettleAfter) _shutFor = kShutFor;
    float clear = _shutFor < kShutFor ? std::min(way.clear, shortOf) : way.clear;
    if (_inForMoving && _inForMoving->moved && _stillFor >= kWaits) {
        clear = std::min(clear, std::max(_inForMoving->to, kShut * _framing.WashesOver() / length));
    }
    // Where it stays, its own place must still be clear: the body going on may have brought something into the near
    // plane there, though the end of the way is clear.
    const auto stay = [&] {
        _reach.value = std::min(_reach.value, SceneryClearance(_pivot, way.offset, way.rotation, _reach.value));
    };
    if (clear <= _reach.value) {
        _clearFor = 0;
        stay();
        return;
    }
    // Hurried on through views that bring it so near that the body washes over the picture, as round a body beside a
    // fence, the camera backs out of there at once as soon as the way that it is on is clear beyond that nearness, and
    // goes on out without waiting: it would otherwise show nothing of the body for as long as the spring takes, and
    // then cut.
    const float far = kShut * _framing.WashesOver() + Distance(_pivot, _lastGoal);
    if (_hurrying && Distance(_pivot + way.offset * _reach.value, _lastGoal) < _framing.WashesOver() &&
        far <= length * way.clear) {
        _reach.value =
            std::max(_reach.value, SceneryClearance(_pivot, way.offset, way.rotation, std::min(far / length, clear)));
        _clearFor = kClearFor;
    }
    // On the way back out the camera passes places that were not looked at. From the target itself, where the first of
    // them are not clear but the end of the way is, as where a wheel by the feet hides them only from close by, it goes
    // on to the end at once: it would otherwise stay in the body. Elsewhere it waits until the way has been clear for a
    // while, unless it is so near that the body washes over the picture.
    const bool atTarget = _reach.value <= 0;
    const bool washed = length * _reach.value < _framing.WashesOver();
    _clearFor += deltaTime;
    if (_clearFor < kClearFor && !atTarget && !washed) {
        stay();
        return;
    }
    // Where something stands across the way further out, it stays where it was rather than back off and try again.
    const float was = _reach.value;
    _reach.Follow(clear, kOutTime, kMostOut / length, deltaTime);
    const float passed = SceneryClearance(_pivot, way.offset, way.rotation, std::min(_reach.value, clear));
    _reach.value = passed < was ? SceneryClearance(_pivot, way.offset, way.rotation, was) : passed;
    // From the target, where the body is not drawn, it goes on to the end at once, however far the spring took it: the
    // player would otherwise see nothing of the body for as long as the spring takes, and longer where the way shuts
    // again before it is out, as round a fish lying by the sand. Held back so near that the body washes over the
    // picture, it does so too.
    if (atTarget || (washed && _reach.value <= was)) _reach.Set(clear);
}

Vec3 OrbitRig::OutOfTheScenery(Vec3 position, Quat rotation) const {
    if (_reach.value > 0 || NearPlaneClear(position, rotation)) return position;
    const std::span<const Vec3> points = _framing.Points();
    const size_t middle = points.size() / 2;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 point = points[(middle + i) % points.size()];
        if (NearPlaneClear(point, rotation)) return point;
    }
    // With none clear, or no body to frame, as while it is hidden, the camera stays where it was.
    const Vec3 was = Moved().Position();
    return _placed && NearPlaneClear(was, rotation) ? was : position;
}

void OrbitRig::Glide(Vec3& position, Quat& rotation, float deltaTime) {
    if (!_blend) return;
    _blend->elapsed += deltaTime;
    const float t = glm::smoothstep(0.0f, blendTime, _blend->elapsed);
    const Vec3 gliding = Lerp(_blend->position, position, t);
    const Quat turning = Slerp(_blend->rotation, rotation, t);
    // The glide is cut short where it would pass through something.
    if (_blend->elapsed >= blendTime || !NearPlaneClear(gliding, turning)) {
        _blend.reset();
        return;
    }
    position = gliding;
    rotation = turning;
}

Quat OrbitRig::FacingOf(View view) const {
    return LookRotation(-OffsetOf(view)) * Euler(-aimLift, 0, 0);
}

Vec3 OrbitRig::OffsetOf(View view) const {
    // Above the top ring, the camera draws in over the target, to look straight down from the top ring's height.
    constexpr float kLeastRadius = 0.15f;
    const float atElevation = elevation + view.lift;
    Vec3 local = Offset(std::clamp(atElevation, 0.0f, 1.0f));
    if (atElevation > 1) local.z *= std::max(1 - (atElevation - 1) / kHighest, kLeastRadius);
    return Euler(0, heading + view.swing, 0) * local;
}

const OrbitRig::Way* OrbitRig::LookedAlong(View view) const {
    const auto looked = std::ranges::find_if(
        _looked, [&](const Looked& way) { return way.view == view && way.pivot == _pivot && way.ahead == _ahead; });
    return looked != _looked.end() ? &looked->way : nullptr;
}

OrbitRig::Way OrbitRig::WayOf(View view) const {
    if (const Way* looked = LookedAlong(view)) return *looked;
    return WayOf(view, Clearance(_pivot, OffsetOf(view)));
}

OrbitRig::Way OrbitRig::WayOf(View view, float walls) const {
    if (const Way* looked = LookedAlong(view)) return *looked;
    const Vec3 offset = OffsetOf(view);
    const Quat rotation = FacingOf(view);
    const Way way{offset, rotation, SceneryClearance(_pivot, offset, rotation, walls)};
    _looked.push_back({view, _pivot, _ahead, way});
    return way;
}

bool OrbitRig::ByTheLens(Vec3 eye, Quat facing) const {
    if (!NearPlaneClear(eye, facing)) return true;
    const Vec3 toPivot = _pivot - eye;
    const float reach = std::min(kByTheLens, Length(toPivot));
    if (reach <= 0) return false;
    const Vec3 along = Normalized(toPivot);
    return Physics::Raycast(eye, along, reach, obstacles).has_value() ||
           Sight().First(eye, eye + along * reach).has_value();
}

bool OrbitRig::SightShutFrom(Vec3 eye) const {
    const std::optional<Vec3> middle = _framing.Middle();
    if (!middle) return false;
    if (!NearPlaneClear(eye, Moved().Rotation())) return true;
    // What first stands in the way where it touches the body's box, as the sand that a fish has sunk into or the rock
    // that it swims by, hides none of it.
    const auto hit = Sight().First(eye, *middle);
    return hit && !_framing.Box()->Intersects({Lerp(eye, *middle, hit->along), Vec3(Framing::kTouching)});
}

Ref<MeshRenderer> OrbitRig::MovingInTheWay(Vec3 eye, Quat facing) const {
    const SightLines sight = Sight();
    const auto moving = [](const std::optional<SurfaceHit>& hit) {
        return hit && !hit->renderer->still ? hit->renderer : Ref<MeshRenderer>();
    };
    for (const Vec3 from : {_pivot, _lastGoal}) {
        if (auto thing = moving(Framing::WayOut(sight, from, eye))) return thing;
    }
    const Vec3 offset = eye - _pivot;
    if (const auto hit = Physics::SphereCast(_pivot, cameraRadius, offset, Length(offset), obstacles)) {
        for (auto& mesh : hit->collider->object.GetAllInChildren<MeshRenderer>()) {
            if (!mesh->still) return mesh;
        }
    }
    const Ref<Camera> camera = Moved().object.Get<Camera>();
    if (!camera) return {};
    const std::array<Vec3, 4> corners = camera->NearCorners(eye, facing, NearClipAt(Distance(eye, _pivot)));
    if (auto thing = moving(CutAcross(sight, corners))) return thing;
    for (const Vec3 corner : corners) {
        if (auto thing = moving(Framing::WayOut(sight, _pivot, corner))) return thing;
    }
    return {};
}

bool OrbitRig::NearPlaneClear(Vec3 eye, Quat facing) const {
    const Ref<Camera> camera = Moved().object.Get<Camera>();
    return !camera || !CutAcross(Sight(), camera->NearCorners(eye, facing));
}

}  // namespace engine
