#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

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

    // What the camera keeps in sight of a body, and what hides it: the one rule that the rig and whatever clears the
    // view for it ask, with every threshold named here.

    /// The box round a body's running meshes, faded or not, as drawn but for fades: none without any.
    static std::optional<Bounds> BodyBox(const SceneObject& body);
    /// The points up the middle of a body in that box to keep in sight: by the feet, at the middle and towards the
    /// head.
    static std::array<Vec3, 3> BodyPoints(const Bounds& body) {
        const auto at = [&](float share) { return body.center + kUp * body.extents.y * share; };
        return {at(-0.9f), at(0), at(0.7f)};
    }
    /// An opaque still thing that stands before one of the points kept in sight, further from it than this share of the
    /// way to the camera, hides that part of the body; nearer the point, it is what the body stands on or beside.
    static constexpr float kWellBefore = 0.25f;
    /// Metres from a point kept in sight within which a thing touches it, as the floor does the feet or the sand a fish
    /// lying on it, and hides nothing.
    static constexpr float kTouching = 0.3f;
    /// Still things before more than this share of the points that have a say hide the body, faded or not.
    static constexpr float kMost = 0.5f;
    /// A share of the picture beyond which something faded, or a body so close, washes over it.
    static constexpr float kWashedOver = 0.5f;

    /// The first surface on the way out from a point of a body, past the thing that the point is within, if any, such
    /// as a cap that a head has pushed into: no place of the camera would see out of that.
    static std::optional<SurfaceHit> WayOut(const SightLines& sight, Vec3 from, Vec3 to);
    /// What hides a body from an eye there.
    struct Hiding {
        /// Of the things that count, the one nearest the body, with the share of the way from its point to the eye.
        SurfaceHit by;
        /// Whether most of the points are hidden, or only some by an opaque thing well before them.
        bool most = false;
    };
    /// Of the scenery that `sight` stops at, a still thing before most of the points, or an opaque still thing well
    /// before any one; none where the body is in sight. A moving thing passes, and is left to pass. A thing touching a
    /// point hides nothing, and a point within a thing, which no eye would see, has no say.
    static std::optional<Hiding> HiddenBy(const SightLines& sight, std::span<const Vec3> points, Vec3 eye);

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
    /// Pushed nearer than this to the target, the camera rises towards the top ring and on over the target, as far as
    /// it must to keep this distance, and looks down on the target instead of entering it; where rising is not enough,
    /// as under a roof, it swings round the target instead. 0 keeps no distance.
    float closest = 0;
    /// Points besides the target, such as `BodyPoints` up the middle of the followed body, of which the scenery must
    /// not hide most, nor an opaque still thing well before any: the camera comes in, or rises or swings round as for
    /// `closest`, until it sees them.
    std::vector<Vec3> inSight;
    /// The camera's near clip, which comes closer as walls push the camera in.
    float nearClip = 0.2f;

private:
    void OnCreate() override;
    void OnEnable() override;

    void Place();
    void Follow(Vec3 goal, float deltaTime);
    [[nodiscard]] Transform& Moved() const { return cameraTransform ? *cameraTransform : transform; }
    [[nodiscard]] Vec3 Offset(float atElevation) const;
    [[nodiscard]] float Clearance(Vec3 from, Vec3 offset) const;
    /// The near clip for a camera that far from the target: closer than `nearClip` as walls push the camera in.
    [[nodiscard]] float NearClipAt(float distance) const;
    [[nodiscard]] bool NearPlaneClear(Vec3 eye, Quat facing) const;
    /// At most `reach`: a share of `offset` that keeps the camera, turned to `facing`, with its near plane as
    /// `NearClipAt` gives it there, in front of the scenery.
    [[nodiscard]] float SceneryClearance(Vec3 from, Vec3 offset, Quat facing, float reach) const;

    /// Where the camera goes at one elevation, which may go past the top ring, turned `swing` degrees from the heading:
    /// the way out to it, its facing, and the share of the way that is clear.
    struct Boom {
        Vec3 offset;
        Quat rotation;
        float clear;
    };
    [[nodiscard]] Boom BoomAt(float atElevation, float swing) const;
    /// At the elevation and heading asked for, or as far above or round as keeps `closest`.
    Boom KeepDistance(float deltaTime);

    struct Blend {
        Vec3 position;
        Quat rotation;
        float elapsed = 0;
    };

    Vec3 _pivot = kZero;
    Vec3 _lastGoal = kZero;
    /// The share of the orbit's distance that walls leave.
    float _reach = 1;
    /// How far above the elevation asked for the camera has risen, and how far round from the heading it has swung.
    float _lift = 0;
    float _swing = 0;
    std::optional<Blend> _blend;
    bool _placed = false;
    bool _snap = true;
    bool _snapBehind = false;
};

}  // namespace engine
