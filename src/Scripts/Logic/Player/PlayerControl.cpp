/*
 * Collects button events in flags and, once per update, turns them, the joystick and the camera's
 * rotation into one input for the character's controller. The flags bridge the gap between events
 * and updates, so a press is reported once however long it lasts. In modes with webs, raw touches
 * are also watched for taps that start or stop the grapple. Look drags go to the camera
 * separately, in late update.
 */
#include "Scripts/Logic/Player/PlayerControl.h"

#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/MiniGame/ModeRules.h"
#include "Scripts/Logic/Player/GrappleClimb.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/UI/UIPointerClick.h"
#include "Scripts/Logic/UI/UiHoldJump.h"
#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"

namespace Game {
namespace {

/// A touch that ends nearer than this share of the screen's height to where it began is a tap.
constexpr float kTapSlack = 0.005f;

}  // namespace

void PlayerControl::OnCreate() {
    _player = object.Get<Player>();
}

void PlayerControl::OnStart() {
    _player->character->eventDie.Add(this, &PlayerControl::Character_EventDie);
    Init();
}

void PlayerControl::Init() {
    const PlayerGUI& gui = *_player->gui;
    _look.Listen(this, *gui.objLook->Get<UIPointerDrag>());
    gui.objAction->Get<UIPointerClick>()->Listen(this, &PlayerControl::UIAction_EventDown,
                                                 &PlayerControl::UIAction_EventUp);
    gui.objSkill->Get<UIPointerClick>()->Listen(this, &PlayerControl::UISkill_EventDown,
                                                &PlayerControl::UISkill_EventUp);
}

void PlayerControl::OnUpdate() {
    if (ActiveRules().webs) HandleZaderaInput();
    HandleCharacterInput();
}

void PlayerControl::UIAction_EventDown() {
    holdTime = 0;
    _inputActionDown = true;
    // A new press discards a release that has not been reported yet.
    _inputActionUp = false;
    _inputActionConsumed = false;
}

void PlayerControl::UIAction_EventUp() {
    _inputActionDown = false;
    _inputActionUp = true;
    if (!ActiveRules().chargedJump) return;
    if (const auto gauge = _player->gui->uiHoldJump) gauge->Reset();
    // The charge goes out as a share of the cap and starts again from zero: 0.4 s held of 1 s
    // gives 0.4. It is written straight into the input, so the next `SetInputs` carries it.
    _input.holdTime = std::exchange(holdTime, 0.0f) / maxHoldTime;
}

void PlayerControl::UISkill_EventDown() {
    _inputSkillDown = true;
    if (!ActiveRules().swapsBodies) return;
    if (const auto deer = FindHook<IDeerMode>()) deer->SwapBody();
}

void PlayerControl::HandleZaderaInput() {
    const std::span<const Touch> touches = Input::Touches();
    if (!touches.empty() && touches.back().phase == TouchPhase::Began) {
        const auto spider = FindHook<ISpiderMode>();
        // A touch that begins while the action button is down, or over the interface, does not
        // become a candidate for a tap.
        if (_inputActionDown || (spider && spider->IsPointerUi())) return;
        _posTouch = touches.back().position;
        _tmpTc = touches.size() - 1;
    }
    // The stored index holds only while the number of touches is unchanged. The second of two
    // fingers has index 1 and needs two touches; if the first finger lifts earlier, its tap is
    // dropped.
    if (!_posTouch || touches.size() != _tmpTc + 1) return;

    const Touch& touch = touches[_tmpTc];
    // The slack scales with the screen: at a height of 1080 the finger may end up to 5.4 pixels
    // from its start.
    const bool stayed = Distance(touch.position, *_posTouch) < kTapSlack * Screen::Current().Size().y;
    if (touch.phase == TouchPhase::Ended && stayed) ToggleGrapple(touch.position);
}

void PlayerControl::ToggleGrapple(Vec2 screenPoint) {
    const auto grapple = _player->character->object.Get<GrappleClimb>();
    if (!grapple) return;
    if (grapple->isGrappling) {
        grapple->StopGrapple();
    } else {
        grapple->StartGrapple({screenPoint, 0});
    }
}

void PlayerControl::HandleCharacterInput() {
    // Must come first, as the axes below and the deer's effects read the direction stored here.
    Move();
    if (ActiveRules().chargedJump) ChargeHoldJump();
    _input.skillDown = _inputSkillDown;
    _input.moveAxisForward = _inputMove.y;
    _input.moveAxisRight = _inputMove.x;
    ReportActionButton();
    _input.cameraRotation = _player->cameraManager->cameraTransform().Rotation();
    if (ActiveRules().swapsBodies) ShowDeerRunEffects();
    _player->character->controller->SetInputs(_input);
}

void PlayerControl::Move() {
    _inputMove = _player->gui->joystickMove()->Direction();
}

void PlayerControl::ChargeHoldJump() {
    // The cap keeps the gauge and the reported share at 1 or less.
    if (_inputActionDown) holdTime = std::min(holdTime + Time::Delta(), maxHoldTime);
    if (const auto gauge = _player->gui->uiHoldJump) gauge->FillHoleJump(holdTime / maxHoldTime);
}

void PlayerControl::ReportActionButton() {
    if (_player->character->boosterJetpackEnabled) {
        _input.jumpDown = false;
        // The jetpack follows the button for as long as it is held, unlike the jump, which needs
        // single events.
        _input.jetpackDown = _inputActionDown;
    } else {
        _input.jetpackDown = false;
        // True in the first update after a press and false until the next press. A press and
        // release between two updates report `jumpDown` and `jumpUp` together, so a quick tap is
        // not lost.
        _input.jumpDown = !std::exchange(_inputActionConsumed, true);
        _input.jumpUp = std::exchange(_inputActionUp, false);
    }
}

void PlayerControl::ShowDeerRunEffects() {
    const auto deer = FindHook<IDeerMode>();
    if (!deer || !deer->IsHuman()) return;
    const bool moving = _inputMove != Vec2(0);
    deer->ActiveVfxSpeedLine(moving);
    deer->ActiveVfxRunHuman(moving && _player->character->IsOnStableGround());
}

void PlayerControl::HandleCameraInput() {
    // Runs after the character's input has been sent, so this drag can affect the direction of
    // movement in the next frame at the earliest.
    _player->cameraManager->UpdateInput(_look.Take(_lookSensitive));
}

}  // namespace Game
