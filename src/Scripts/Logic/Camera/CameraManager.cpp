/*
 * Keeps one live manager in global storage and answers the static look-ups through it. When a
 * player revives, it has the third-person camera placed behind the body.
 */
#include "Scripts/Logic/Camera/CameraManager.h"

#include "Scripts/Event/Events.h"
#include "Scripts/Logic/Character/Character.h"

namespace Game {
namespace {

struct LiveManager {
    Ref<CameraManager> instance;
};

}  // namespace

Ref<CameraManager> CameraManager::INSTANCE() {
    return Global<LiveManager>().instance;
}

Ref<Camera> CameraManager::Main() {
    return INSTANCE() ? INSTANCE()->_camera : nullptr;
}

Ref<OrbitRig> CameraManager::FreeLook() {
    return INSTANCE() ? INSTANCE()->_freeLook : nullptr;
}

void CameraManager::OnCreate() {
    EventBus<Event_Player_Revive>::Subscribe(this, &CameraManager::OnPlayerRevive);
    // Tests false again once the earlier manager is gone, so a later scene's manager can take its
    // place.
    if (INSTANCE()) {
        object.Destroy();
    } else {
        Global<LiveManager>().instance = this;
    }
}

void CameraManager::OnPlayerRevive(const Event_Player_Revive& event) {
    constexpr Vec3 kAboveAndBehind{0, 10, -20};
    if (!event.character) return;
    const Transform& body = event.character->transform;
    // The offset is in the body's own axes, so the camera lands behind it whichever way it faces.
    // CameraThirdPerson applies the pose one frame later.
    cameraThirdPerson->SetPositionAndRotation(body.PointToWorld(kAboveAndBehind), body.Rotation());
}

}  // namespace Game
