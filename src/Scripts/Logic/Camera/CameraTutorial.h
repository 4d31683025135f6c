#pragma once

#include "Scripts/Game.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class OrbitRig;
}  // namespace engine

namespace Game {

/// Flies the camera on tours, with the playing screen hidden and the rig resting.
class CameraTutorial final : public Component {
public:
    /// Along a smooth path, one second to a point. Fewer than two points end the flight at once.
    void PlayCam(std::vector<Vec3> points);
    /// Out to a pose and back.
    Sequence Play(const Transform& target) { return Play(target.Position(), target.EulerAngles()); }
    Sequence Play(Vec3 position, Vec3 angles);

    Ref<Camera> _camera;
    Ref<OrbitRig> _freeLook;
    Ref<SceneObject> _objDeactiveWhenPlay;
    float _inDuration = 2;
    Ease _inEase = Ease::OutSine;
    float _stopDuration = 1;
    float _outDuration = 1;
    Ease _outEase = Ease::OutSine;

private:
    void SetFlying(bool flying);
    void EndTour();

    Sequence _sequence;
};

}  // namespace Game
