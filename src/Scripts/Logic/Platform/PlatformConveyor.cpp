/*
 * Pushes characters along the belt and, on a separate timer, sends arrows the same way. The
 * contact callbacks only keep a list of candidates; each physics step drops the entries whose
 * controller is gone and pushes those that really stand on the belt.
 */
#include "Scripts/Logic/Platform/PlatformConveyor.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterMotor.h"
#include "framework/core/ExtensionsGameObject.h"

namespace Game {

void PlatformConveyor::OnStart() {
    _collider = object.GetInChildren<Collider>();
    RunArrow();
}

void PlatformConveyor::RunArrow() {
    constexpr float kCubesPerSecond = 1.5f, kInterval = 0.8f;
    // Arrows move in game time but come in real time; while the game stands still they would only pile up.
    if (!Time::IsHeld() && Time::Scale() > 0) {
        SceneObject& arrow = Create(_arrow, _arrowParent->object);
        // Keeps the arrow's offset across the belt and drops its position along it.
        const Vec3 lane = ProjectOnPlane(arrow.transform.LocalPosition(), kForward);
        arrow.transform.SetLocalPosition(lane + kForward * HalfLength());
        // For a size of 5 an arrow goes from 2 to -2 in 5 / 1.5, about 3.3 seconds.
        tween::LocalMove(arrow.transform, lane - kForward * HalfLength(), static_cast<float>(size) / kCubesPerSecond)
            .SetEase(Ease::Linear)
            .OnComplete(arrow, [&arrow] { arrow.Destroy(); });
    }
    // Scheduled even when no arrow was sent, so that they resume once game time runs again.
    _tw = AfterRealTime(this, kInterval, [this] { RunArrow(); });
}

void PlatformConveyor::OnCollisionEnterCallback(Character& character) {
    _controllers.push_back(character.controller);
}

void PlatformConveyor::OnCollisionExitCallback(Character& character) {
    const auto entry = std::ranges::find(_controllers, character.controller);
    // Removes a single entry, so a character with another contact stays listed.
    if (entry != _controllers.end()) _controllers.erase(entry);
}

void PlatformConveyor::OnFixedUpdate() {
    std::erase_if(_controllers, [](const Ref<CharacterKC>& controller) { return !controller; });
    for (const Ref<CharacterKC>& controller : _controllers) {
        const GroundingReport& ground = controller->motor->GroundingStatus();
        // Touching the belt's side is not enough: the motor must name this very collider as stable
        // ground.
        if (!ground.isStableOnGround || ground.groundCollider != _collider) continue;
        controller->AddVelocity(-transform.Forward() * _velocity * Time::Delta());
    }
}

void PlatformConveyor::Build() {
    BoxCollider& box = *_model->object.Get<BoxCollider>();
    box.SetSize({box.size.x, box.size.y, static_cast<float>(size)});
    // The old cubes go first, so a repeated call does not double them.
    DestroyChildrenImmediate(_model->object);
    for (int i = 0; i < size; ++i) {
        // A size of 5 puts the cubes at -2, -1, 0, 1 and 2.
        Create(_cubePrefab, _model->object).transform.SetLocalPosition({0, 0, static_cast<float>(i) - HalfLength()});
    }
}

}  // namespace Game
