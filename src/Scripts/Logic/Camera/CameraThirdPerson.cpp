#include "Scripts/Logic/Camera/CameraThirdPerson.h"

#include "Scripts/Logic/Character/Character.h"

namespace Game {

void CameraThirdPerson::OnStart() {
    MonoBase::OnStart();
    _followOffsetOrigin = _followOffset;
    _orbitOrigin = freeLook->orbits;
}

void CameraThirdPerson::OnLateUpdate() {
    // The offset is in the world's metres, neither scaled nor tilted with the target: a body that grows all at once,
    // as a fish in a boost, would otherwise jerk the camera up, and one that pitches as it idles, as a fish does, sway
    // it to and fro.
    if (FollowTarget) _followTransform->SetPose(FollowTarget->Position() + _followOffset, FollowTarget->Rotation());
    // The rig frames the body that it follows, whichever that is now.
    if (freeLook) freeLook->framed = FollowTarget;
}

void CameraThirdPerson::UpdateInput(Vec3 input) {
    freeLook->horizontalInput = input.x;
    freeLook->verticalInput = input.y;
}

void CameraThirdPerson::SetPositionAndRotation(Vec3 position, Quat rotation) {
    RunTask(this, ForceInNextFrame(position, rotation));
}

Task CameraThirdPerson::ForceInNextFrame(Vec3 position, Quat rotation) {
    co_await NextFrame();
    freeLook->ForceCameraPosition(position, rotation);
}

void CameraThirdPerson::SetTarget(Ref<Transform> target) {
    FollowTarget = target;
    if (!target->object.Get<Character>()) _followOffset = kUp;
}

void CameraThirdPerson::Zoom(float zoom) {
    for (size_t i = 0; i < _orbitOrigin.size(); ++i) {
        freeLook->orbits[i] = {_orbitOrigin[i].height * zoom, _orbitOrigin[i].radius * zoom};
    }
    _followOffset = _followOffsetOrigin * zoom;
}

}  // namespace Game
