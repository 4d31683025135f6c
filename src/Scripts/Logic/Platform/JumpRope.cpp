/*
 * Turns a rope at a speed that two keys and the trigger buttons change through the same pair of
 * methods. A button finds its rope among its parents, so it has to sit below it in the scene.
 */
#include "Scripts/Logic/Platform/JumpRope.h"

#include <fmt/format.h>

#include "Scripts/Logic/Platform/ButtonCap.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"

namespace Game {
namespace {

constexpr float kSlowest = 1, kFastest = 10;
constexpr float kPressedHeight = 0.01f, kCapTime = 0.15f;

}  // namespace

void JumpRope::OnStart() {
    MonoBase::OnStart();
    SetSpeedNormal();
}

void JumpRope::Tick() {
    // The speed is in degrees a tick, not a second: at 5 a full turn takes 72 ticks. Normalizing
    // stops rounding errors from building up over endless products.
    _rope->SetLocalRotation(glm::normalize(_rope->LocalRotation() * Euler(-_speedCurrent, 0, 0)));
    if (_speedTxt) _speedTxt->text = fmt::format("{:g}", _speedCurrent);
    if (Input::WasPressed(Key::K)) SetSpeedIncrease();
    if (Input::WasPressed(Key::L)) SetSpeedReduce();
}

void JumpRope::ChangeSpeed(float by) {
    // Stepping up at 10 or down at 1 changes nothing.
    _speedCurrent = std::clamp(_speedCurrent + by, kSlowest, kFastest);
}

void PlatformButtonJumpRope::OnStart() {
    jumpRope = object.GetInParent<JumpRope>();
    // Read before any press moves the cap, so that the exit can bring it back to this height.
    _y = _btn->LocalPosition().y;
}

void PlatformButtonJumpRope::OnTriggerEnterCallback(Character& /*character*/) {
    if (_isIncrease) {
        jumpRope->SetSpeedIncrease();
    } else {
        jumpRope->SetSpeedReduce();
    }
    MoveCap(*_btn, kPressedHeight, kCapTime);
}

void PlatformButtonJumpRope::OnTriggerExitCallback(Character& /*character*/) {
    MoveCap(*_btn, _y, kCapTime);
}

}  // namespace Game
