#pragma once

#include "Scripts/Game.h"
#include "engine/camera/OrbitRig.h"
#include "framework/core/MonoBase.h"

namespace Game {

/// Keeps the point that the rig circles at a fixed offset from the followed body.
class CameraThirdPerson final : public MonoBase {
public:
    /// x turns the rig and y tilts it.
    void UpdateInput(Vec3 input);
    /// Forces the camera to that pose in the next frame.
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    /// Anything but a character is followed 1 m above its origin, and that offset stays.
    void SetTarget(Ref<Transform> target);
    /// Scales the orbits and the offset that it started with.
    void Zoom(float zoom);

    Ref<OrbitRig> freeLook;
    /// The rig's target.
    Ref<Transform> _followTransform;
    Ref<Transform> FollowTarget;
    /// From the target, in the world's metres: it neither turns nor scales with the target.
    Vec3 _followOffset = kZero;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    Task ForceInNextFrame(Vec3 position, Quat rotation);

    std::array<OrbitRig::Orbit, 3> _orbitOrigin{};
    Vec3 _followOffsetOrigin = kZero;
};

}  // namespace Game
