#pragma once

#include "Scripts/Logic/Camera/CameraThirdPerson.h"
#include "Scripts/Logic/Camera/CameraTutorial.h"
#include "engine/render/Camera.h"

namespace Game {

struct Event_Player_Revive;

/// The way to a scene's camera and its helpers. The first to be created wins; a second destroys its own object.
class CameraManager final : public Component {
public:
    // All three are none while there is no manager.
    static Ref<CameraManager> INSTANCE();
    static Ref<Camera> Main();
    static Ref<OrbitRig> FreeLook();

    void UpdateInput(Vec3 input) const { cameraThirdPerson->UpdateInput(input); }
    [[nodiscard]] Transform& cameraTransform() const { return _camera->transform; }

    Ref<Camera> _camera;
    Ref<CameraThirdPerson> cameraThirdPerson;
    Ref<CameraTutorial> cameraTutorial;
    Ref<OrbitRig> _freeLook;

private:
    void OnCreate() override;
    void OnPlayerRevive(const Event_Player_Revive& event);
};

}  // namespace Game
