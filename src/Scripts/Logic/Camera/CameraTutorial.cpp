/*
 * Moves the camera transform by tweens, either along a list of points or out to a pose and back.
 * Both kinds of flight switch the rig off first and on again at the end, so that it does not
 * compete with the tween for the same transform. The path flight finishes in EndTour, which in the
 * frog mode also calls OpenTTR.
 */
#include "Scripts/Logic/Camera/CameraTutorial.h"

#include "Scripts/Logic/MiniGame/Mode.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "engine/camera/OrbitRig.h"
#include "engine/render/Camera.h"

namespace Game {

void CameraTutorial::SetFlying(bool flying) {
    if (_objDeactiveWhenPlay) _objDeactiveWhenPlay->SetActive(!flying);
    if (_freeLook) _freeLook->SetEnabled(!flying);
}

void CameraTutorial::PlayCam(std::vector<Vec3> points) {
    constexpr float kDelay = 1;
    constexpr tween::PathOptions kPath{.resolution = 10, .lookAhead = 0.01f};
    if (points.size() < 2) return EndTour();

    SetFlying(true);
    _camera->transform.SetPosition(points[0]).LookAt(points[1]);
    // Read before the vector is moved into the path. Four points give a flight of 4 seconds, which
    // starts after kDelay.
    const auto seconds = static_cast<float>(points.size());
    tween::Path(_camera->transform, std::move(points), seconds, kPath)
        .SetEase(Ease::Linear)
        .SetDelay(kDelay)
        .OnComplete(this, [this] { EndTour(); });
}

void CameraTutorial::EndTour() {
    SetFlying(false);
    if (ChosenMode() != Mode::FrogJump) return;
    if (const auto frog = FindHook<IFrogMode>()) frog->OpenTTR();
}

Sequence CameraTutorial::Play(Vec3 position, Vec3 angles) {
    Transform& camera = _camera->transform;
    const auto flyTo = [&](Vec3 point, Vec3 facing, float seconds, Ease ease) {
        _sequence.Append(tween::Move(camera, point, seconds).SetEase(ease));
        _sequence.Join(tween::Rotate(camera, facing, seconds).SetEase(ease));
    };

    _sequence.Kill();
    _sequence = Sequence(this);
    _sequence.AppendCallback([this] { SetFlying(true); });
    flyTo(position, angles, _inDuration, _inEase);
    _sequence.AppendInterval(_stopDuration);
    // The pose is read while the sequence is being built, so the way back leads to where the
    // camera stood at this call.
    flyTo(camera.Position(), camera.EulerAngles(), _outDuration, _outEase);
    return _sequence.AppendCallback([this] { SetFlying(false); });
}

}  // namespace Game
