#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/camera/Framing.h"
#include "engine/math/Shapes.h"
#include "engine/render/SightLine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A free-look camera rig. After the late updates it places the camera on a surface through three rings around its
/// target, looks at the target, and comes closer where a wall is in the way. Disable it to fly the camera by other
/// means; enabled again, it glides back from wherever the camera was left.
class OrbitRig final : public Component {
public:
    /// All but bodies, which make way for the camera by themselves, and what is not drawn.
    static constexpr LayerMask kScenery =
        LayerMask::All().Without({Layer::Character, Layer::Fish, Layer::Debris, Layer::Trigger, Layer::UI});

    struct Orbit {
        float height;  ///< above the target
        float radius;
    };

    /// Takes the heading and the place between the rings that come nearest to this pose, at once.
    void ForceCameraPosition(Vec3 position, Quat rotation);
    /// Jumps behind the target's forward axis when the camera is next placed.
    void SnapBehindTarget();
    /// Drops the lag when the camera is next placed, as after a teleport.
    void Snap();
    /// The point that the camera was last placed to follow: where the target was.
    [[nodiscard]] Vec3 Followed() const { return _lastGoal; }
    /// How the camera framed the body when it was last placed.
    [[nodiscard]] const Framing& Framed() const { return _framing; }

    /// What the rig circles and looks at.
    Ref<Transform> target;
    /// What it moves; empty: its own transform. A `Camera` on that object gets `fieldOfView`.
    Ref<Transform> cameraTransform;
    /// Top, middle, bottom.
    std::array<Orbit, 3> orbits{{{7, 3}, {2.5f, 6.5f}, {-0.5f, 4}}};
    float fieldOfView = 60;
    /// Degrees by which the camera looks above the target, which puts that lower on the screen.
    float aimLift = 0;

    /// The way the camera faces, in degrees about the vertical.
    float heading = 0;
    /// 0 on the bottom ring, 0.5 on the middle one, 1 on the top one.
    float elevation = 0.5f;
    /// This frame's look movement, used up when the camera is placed. Positive turns right and looks up.
    float horizontalInput = 0;
    float verticalInput = 0;
    float horizontalSpeed = 1;    ///< degrees for a unit of input
    float verticalSpeed = 0.01f;  ///< elevation for a unit of input

    bool startBehindTarget = true;
    /// Seconds in which the lag behind the target falls to a third; 0 follows rigidly.
    float horizontalDamping = 0.08f;
    float verticalDamping = 0.2f;
    /// A target that moves further than this in one frame has been teleported, and is not glided after.
    float teleportDistance = 6;
    /// Seconds of the glide back after being disabled.
    float blendTime = 0.5f;

    /// Colliders that the camera keeps `cameraRadius` away from.
    LayerMask obstacles{Layer::Default, Layer::Ground, Layer::Wall};
    /// Drawn things that the camera stays in front of, so that the near plane never cuts into one, though nothing
    /// may collide with them.
    LayerMask scenery = kScenery;
    float cameraRadius = 0.3f;
    /// Within the body that the camera frames, which `Framing` finds from it: the camera keeps as far from the body as
    /// `Framing` asks, rising towards the top ring and on over the target, or swinging round it, or coming lower,
    /// turned round as well only where nothing straight on keeps about as far; and it keeps the body in sight, coming
    /// in where the scenery would hide it. Empty: the camera keeps no distance but what the walls leave.
    Ref<Transform> framed;
    Boom boom = Boom::Keeps;
    /// The camera's near clip, which comes closer as walls push the camera in.
    float nearClip = 0.2f;

private:
    /// A way from the target to the camera, turned from the elevation and heading asked for: risen by `lift` of
    /// elevation, below it where negative, and swung `swing` degrees round.
    struct View {
        float lift = 0;
        float swing = 0;
        bool operator==(const View&) const = default;
    };
    /// Where the camera goes in one view: the way out to it, its facing, and the share of the way that is clear.
    struct Way {
        Vec3 offset;
        Quat rotation;
        float clear;
    };
    /// A value that follows a goal as a critically damped spring, in about `time` seconds, no faster than `most` a
    /// second.
    struct Spring {
        float value = 0;
        float speed = 0;
        void Follow(float goal, float time, float most, float deltaTime);
        void Set(float to) {
            value = to;
            speed = 0;
        }
    };

    void OnCreate() override;
    void OnEnable() override;

    // The steps of placing the camera, in order.
    void Place();
    /// Whether the camera stays just where it is, as while the player stands.
    bool HoldsStill();
    void TakeInput();
    void Frame();
    /// The target, or where it lies so close to the ground or a wall that the camera could not leave it, as a fish
    /// lying on the sand, the nearest place above it where the camera would be clear: the camera circles that.
    [[nodiscard]] Vec3 InTheOpen(Vec3 goal) const;
    void Follow(Vec3 goal, float deltaTime);
    /// The view that the camera holds, or the one that it leaves it for; true where it leaves it because its way shut.
    bool KeepDistance(float deltaTime, bool snaps);
    /// Whether the views on the way from one to the other, which the camera will pass, leave the body in the picture.
    [[nodiscard]] bool OpenBetween(View from, View to) const;
    /// As that, swinging so many degrees round from the one to the other, the longer way round or the shorter.
    [[nodiscard]] bool OpenBetween(View from, View to, float swing) const;
    /// The degrees that the camera swings round from the one view to the other through views that leave the body in
    /// the picture: the shorter way, or else, to a view across the body, the longer; none where neither is open.
    [[nodiscard]] std::optional<float> RoundThroughOpen(View from, View to) const;
    /// The way that the camera is on as it moves to the view held, or cuts to it.
    Way Steer(float deltaTime, bool snaps, bool hurries);
    [[nodiscard]] Vec3 OffsetOf(View view) const;
    /// How the camera faces from that view: at the pivot, lifted by `aimLift`.
    [[nodiscard]] Quat FacingOf(View view) const;
    /// How far along that way the camera goes.
    void Reach(const Way& way, float deltaTime, bool snaps);
    /// Hemmed in all round, the camera is at the target, which may be in the scenery, as under a low roof over the
    /// body: then it goes to the first of the points kept in sight, from the middle out, where its near plane is clear,
    /// or else stays where it was.
    [[nodiscard]] Vec3 OutOfTheScenery(Vec3 position, Quat rotation) const;
    /// On the glide back after being enabled again.
    void Glide(Vec3& position, Quat& rotation, float deltaTime);

    /// The share of `lag` behind the target that keeps the middle of the body, `body` from the target, well inside the
    /// picture, the camera `distance` away and facing as it last did: however narrow the view, and however fast the
    /// target, the body does not trail out of it.
    [[nodiscard]] float LagInPicture(Vec3 body, Vec3 lag, float distance) const;
    /// The scenery as the camera sees it: what is drawn, faded or not, but for what holds the body.
    [[nodiscard]] SightLines Sight() const;
    [[nodiscard]] Transform& Moved() const { return cameraTransform ? *cameraTransform : transform; }
    [[nodiscard]] Vec3 Offset(float atElevation) const;
    [[nodiscard]] float Clearance(Vec3 from, Vec3 offset) const;
    /// The near clip for a camera that far from the target: closer than `nearClip` as walls push the camera in.
    [[nodiscard]] float NearClipAt(float distance) const;
    [[nodiscard]] bool NearPlaneClear(Vec3 eye, Quat facing) const;
    /// Whether something stands in the near plane of a camera there, or on its way to the target within `kByTheLens`.
    [[nodiscard]] bool ByTheLens(Vec3 eye, Quat facing) const;
    /// Whether something now stands between that eye and the body, but for what touches the body's box, or in its near
    /// plane.
    [[nodiscard]] bool SightShutFrom(Vec3 eye) const;
    /// What stands on the way out to that eye, or in its near plane, and is not promised still, as a swinging hammer;
    /// or none.
    [[nodiscard]] Ref<MeshRenderer> MovingInTheWay(Vec3 eye, Quat facing) const;
    /// At most `reach`: a share of `offset` that keeps the camera, turned to `facing`, with its near plane as
    /// `NearClipAt` gives it there, in front of the scenery.
    [[nodiscard]] float SceneryClearance(Vec3 from, Vec3 offset, Quat facing, float reach) const;
    [[nodiscard]] Way WayOf(View view) const;
    /// As `WayOf`, where the share of the way that the colliders leave, `walls`, is known already.
    [[nodiscard]] Way WayOf(View view, float walls) const;
    /// The way of that view if it has been looked along from where the pivot now is, ahead or not, in this placing.
    [[nodiscard]] const Way* LookedAlong(View view) const;
    /// How well a view with a way that reaches so far keeps the distance, less what it costs to leave the view asked
    /// for: rising least, swinging round more, and coming lower most, and more the more it changes the distance.
    [[nodiscard]] float Score(View view, float reached) const;
    /// Metres from the body at which a view keeps the distance: as near as `Framing` lets the camera come, or the view
    /// asked for where that is nearer, as a low ring is, but never so near that the body washes over the picture. A
    /// low view asked for with its way clear is then held, rather than left for a higher one further off.
    [[nodiscard]] float DistanceKept() const;

    struct Blend {
        Vec3 position;
        Quat rotation;
        float elapsed = 0;
    };

    Framing _framing;
    /// What holds the body framed, which the camera sees past.
    Ref<MeshRenderer> _lookedPast;
    Vec3 _pivot = kZero;
    Vec3 _lastGoal = kZero;
    /// The share of the orbit's distance that walls leave, and the seconds for which they have left more.
    Spring _reach{1};
    float _clearFor = 0;
    /// Seconds for which something has stood in the way short of the camera.
    float _crossedFor = 0;
    /// Where the body framed, or else the target, was, and the seconds for which it has stood still.
    Vec3 _lastBody = kZero;
    float _stillFor = 0;
    /// Where the camera last had to come in from, and the seconds since.
    float _shutFrom = 1;
    float _shutFor = 0;
    /// The share of the way that the camera came in to for something that may move, where the body framed was then,
    /// the thing, how it stood then, and whether it has moved since.
    struct MovingIn {
        float to;
        Vec3 body;
        Ref<MeshRenderer> thing;
        Vec3 at;
        Quat facing;
        bool moved = false;
    };
    std::optional<MovingIn> _inForMoving;
    /// The view held, and the seconds for which another has been clearly better; the view last left because its way
    /// was shut, and the seconds since.
    View _held;
    float _betterFor = 0;
    View _left;
    float _leftFor = 0;
    /// The view that the camera is in, on its way to the one held.
    Spring _lift, _swing;
    /// Whether the springs hurry on to the view held, which the camera took because its own way shut.
    bool _hurrying = false;
    /// The way round that the springs hurry on to `_roundTo`, 1 or -1, where they go the longer way; else 0.
    float _round = 0;
    View _roundTo;
    /// How fast the target went in the last frame, and the seconds for which it has kept about that pace over the
    /// ground.
    Vec3 _goalVelocity = kZero;
    float _paceKeptFor = 0;
    /// Where the body is taken to have gone, from where it is, while the rig looks ahead.
    Vec3 _ahead = kZero;
    /// Seconds since the camera last cut to a view, and for which it has been so near that the body washes over.
    float _cutFor = 0;
    float _washedFor = 0;
    /// The way out to the view asked for, as it was last placed.
    Vec3 _askedBefore = kZero;
    /// Where the camera was last placed, and how it faced.
    Vec3 _placedAt = kZero;
    Quat _placedFacing = Quat(1, 0, 0, 0);
    /// Whether the look input turned the view in this frame.
    bool _turnedByInput = false;
    std::optional<Blend> _blend;
    /// The ways looked along in this placing, which asks for the same view more than once: the view held is looked
    /// along by the hold rule and again by the springs once the camera is in it, and a candidate's colliders are asked
    /// before its scenery. Nothing that a way depends on but the pivot and the look ahead changes while the camera is
    /// placed, so a way looked along from the same pivot is the same way.
    struct Looked {
        View view;
        Vec3 pivot;
        Vec3 ahead;
        Way way;
    };
    mutable std::vector<Looked> _looked;
    bool _placed = false;
    bool _snap = true;
    bool _snapBehind = false;
};

}  // namespace engine
