/*
 * Turns an input record into the wishes that the physics steps act on: where to move, where to
 * look, and which jumps or skills are asked for. A player's stick is turned by the camera and
 * sorted by state, while a bot's vectors are stored as they come. Nothing here moves the body,
 * though `LockControl` stops it.
 */
#include "Scripts/Logic/Character/CharacterKCInput.h"

#include "Scripts/Logic/AI/AI.h"
#include "Scripts/Logic/Character/CharacterAnimator.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/MiniGame/ModeRules.h"

namespace Game {

Vec3 CharacterKCInputPlayer::CameraPlanarDirection(Vec3 up) const {
    const Vec3 ahead = Normalized(ProjectOnPlane(cameraRotation * kForward, up));
    return ahead != kZero ? ahead : Normalized(ProjectOnPlane(cameraRotation * kUp, up));
}

void CharacterKC::SetInputs(const CharacterKCInputPlayer& input) {
    if (_isControlLocked) return;
    const Vec3 cameraDirection = input.CameraPlanarDirection(motor->CharacterUp());
    // Stick forward, (0, 0, 1), becomes the camera's direction across the ground: (1, 0, 0) for a
    // camera that faces +x.
    const Vec3 move = LookRotation(cameraDirection, motor->CharacterUp()) * input.MoveInput();

    // On a wall or a rope a press is kept until a physics step takes it: not every frame has one.
    switch (stateCurrent()) {
        case State::Default:
            Steer(move, cameraDirection);
            TakeJumpButtons(input);
            _skillRequest = input.skillDown;
            break;
        case State::WallClimb:
            Steer(move, cameraDirection);
            _jumpRequested |= input.jumpDown;
            break;
        case State::Swing:
            // The look is left alone, since `Swing` turns the body along its velocity.
            _moveInputVector = move;
            _jumpRequested |= input.jumpDown;
            break;
        default: break;
    }
}

void CharacterKC::Steer(Vec3 move, Vec3 cameraDirection) {
    _moveInputVector = move;
    _lookInputVector = _orientationMethod == OrientationMethod::TowardsCamera ? cameraDirection : Normalized(move);
}

void CharacterKC::TakeJumpButtons(const CharacterKCInputPlayer& input) {
    const bool showsHold = !ActiveRules().chargedJump || UsesHoldJump();
    if (input.jumpDown) {
        if (showsHold) _animator->SetHoldJumping(true);
        RequestJump();
    }
    // Read after the press, so a record holding both ends with the hold pose off.
    if (input.jumpUp) {
        if (showsHold) _animator->SetHoldJumping(false);
        _jumpUpRequested = true;
        holdTime = input.holdTime;
    }
}

void CharacterKC::RequestJump() {
    // Restarts the clock by which `AfterCharacterUpdate` drops a press that no jump has taken.
    _jumpTimeSinceRequested = 0;
    _jumpRequested = true;
}

void CharacterKC::SetInputs(const CharacterKCInputAI& input) {
    _moveInputVector = input.moveVector;
    _lookInputVector = input.lookVector;
    // Each record replaces the last, so a bot's jump that is not taken before the next one lapses
    // unless asked for again.
    _jumpRequested = false;
    if (input.jump) {
        RequestJump();
        if (const Ref<AI> ai = object.GetInParent<AI>()) ai->ResetJump();
    }
    _skillRequest = input.fly;
    _jumpUpRequested = input.jumpDown;
    if (input.jumpDown) holdTime = input.holdTime;
}

void CharacterKC::LockControl(bool isLocked) {
    _isControlLocked = isLocked;
    if (!isLocked) return;
    motor->baseVelocity = kZero;
    _moveInputVector = kZero;
    _lookInputVector = kZero;
    _animator->SetVelocityZ(0);
}

}  // namespace Game
