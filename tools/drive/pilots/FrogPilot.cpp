/*
 * Supports two ways of jumping, chosen by `UsesHoldJump`. With the hold jump, `PrepareJump` keeps
 * the button down until the charge is full and `Jump` lets it go. With the plain one, `Steer` adds
 * a second jump in the air when the first would land short. While the screen is hidden, each frame
 * counts as an interruption.
 */
#include "drive/pilots/FrogPilot.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/FrogJump/FrogJumpManager.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerControl.h"
#include "Scripts/Logic/Player/PlayerGUI.h"

namespace drive {
namespace {

constexpr const char* kJumpButton = "objAction";

/// It is hidden during the first flight and the ending.
bool IsScreenShown() {
    return Game::Player::Gui()->object.IsActive();
}

}  // namespace

void FrogPilot::Steer() {
    if (!IsScreenShown()) return Interrupt();
    CoursePilot::Steer();
    if (!Game::UsesHoldJump() && Body().controller->numJump == 1 && WillFallShort()) Jump();
}

bool FrogPilot::Finished() const {
    return Game::FrogJumpManager::Instance()->prince->IsActive() && IsScreenShown();
}

bool FrogPilot::PrepareJump() {
    if (!Game::UsesHoldJump()) return true;
    const Game::PlayerControl& control = *Game::Player::Instance()->control;
    // A finger that has only just let go still reads as charged.
    const bool wasHolding = _hands.IsHolding(kJumpButton);
    return _hands.Press(kJumpButton) && wasHolding && control.holdTime >= control.maxHoldTime;
}

void FrogPilot::Jump() {
    Game::UsesHoldJump() ? _hands.Release(kJumpButton) : CoursePilot::Jump();
}

bool FrogPilot::WillFallShort() const {
    if (IsGrounded() || Velocity().y > 0) return false;
    const Game::CharacterKC& controller = *Body().controller;
    const Step& step = Steps()[_next];
    const Vec3 way = step.spot->Position() - Feet();
    const float gravity = -controller.gravity.y, sinking = -Velocity().y;
    // Time to fall to the step's height, from h = v * t + g * t * t / 2. With gravity 20, no
    // sinking yet and a drop of 10 it is sqrt(400) / 20 = 1 second.
    const float secondsLeft = (std::sqrt(sinking * sinking + 2 * gravity * std::max(-way.y, 0.0f)) - sinking) / gravity;
    return way.y > 0 || Length(Flat(way)) > controller.airMoveSpeedMax * secondsLeft + step.size.y / 2;
}

}  // namespace drive
