#include "content/characters/CameraRig.h"

#include "engine/audio/AudioListener.h"
#include "engine/platform/Screen.h"

namespace content {
namespace {

// The look input is 20 to an inch of drag. A thumb has fewer inches to work with than a mouse.
constexpr float kTurnSpeed = 1.3f;
constexpr float kTiltSpeed = 0.01f;
constexpr float kTouchBoost = 2;

}  // namespace

Game::CameraManager& AddCameraRig(SceneObject& parent, Transform& target) {
    SceneObject& root = parent.AddChild("CameraRig");
    SceneObject& eye = root.AddChild("Camera");
    eye.Add<AudioListener>();

    const float boost = Screen::Current().hasTouch ? kTouchBoost : 1;
    OrbitRig& rig = root.Add<OrbitRig>();
    rig.cameraTransform = eye.transform;
    rig.target = root.AddChild("Follow").transform;
    rig.orbits = {{{7, 3.5f}, {2.8f, 5.8f}, {-0.3f, 4}}};
    rig.aimLift = 8;
    rig.fieldOfView = 55;
    rig.horizontalSpeed = kTurnSpeed * boost;
    rig.verticalSpeed = kTiltSpeed * boost;

    auto& follow = root.Add<Game::CameraThirdPerson>();
    follow.freeLook = rig;
    follow._followTransform = rig.target;
    follow.FollowTarget = target;
    // The offset that a knock-back leaves behind, so that one does not change the framing.
    follow._followOffset = kUp;

    auto& manager = root.Add<Game::CameraManager>();
    manager._camera = eye.Add<Camera>();
    manager._freeLook = rig;
    manager.cameraThirdPerson = follow;
    manager.cameraTutorial = root.Add<Game::CameraTutorial>();
    manager.cameraTutorial->_camera = manager._camera;
    manager.cameraTutorial->_freeLook = rig;
    return manager;
}

}  // namespace content
