/*
 * Collects touches and button presses and passes them on once a frame, to the fish in the update
 * and to the camera in the late update. Button callbacks just set flags and scale the button;
 * `HandleCharacterInput` turns the flags into input. `OnCreate` must find `_player` before `Init`
 * registers the callbacks.
 */
#include "Scripts/Logic/FishGrow/FishControl.h"

#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishPlayer.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/UI/UIPointerClick.h"
#include "engine/input/Input.h"

namespace Game {
namespace {

constexpr float kPressedScale = 1.5f;
constexpr float kPressSeconds = 0.3f;

}  // namespace

void FishControl::OnCreate() {
    _player = object.Get<FishPlayer>();
}

void FishControl::OnStart() {
    useMobileControl = true;
    Init();
}

void FishControl::Init() {
    const PlayerGUI& gui = *_player->gui;
    _look.Listen(this, *gui.objLook->Get<UIPointerDrag>());
    gui.objAction->Get<UIPointerClick>()->Listen(this, &FishControl::UIAction_EventDown,
                                                 &FishControl::UIAction_EventUp);
    gui.objSkill->Get<UIPointerClick>()->Listen(this, &FishControl::UISkill_EventDown, &FishControl::UISkill_EventUp);
}

void FishControl::UIAction_EventDown() {
    _actionPressed = true;
    // A new press drops a release not yet reported. A release leaves the press flag alone, so a
    // tap shorter than a frame still reports both.
    _actionReleased = false;
    tween::Scale(_player->gui->objAction->transform, Vec3(kPressedScale), kPressSeconds);
}

void FishControl::UIAction_EventUp() {
    _actionReleased = true;
    tween::Scale(_player->gui->objAction->transform, kOne, kPressSeconds);
}

void FishControl::OnUpdate() {
    HandleCharacterInput();
    FollowPress();
}

void FishControl::HandleCharacterInput() {
    const Vec2 axes = _player->gui->MoveAxes();
    _input.moveAxisRight = axes.x;
    _input.moveAxisForward = axes.y;
    _input.skillDown = _inputSkillDown;
    // Reading clears both flags, so a press or release lasts one frame. `skillDown` instead stays
    // true for as long as its button is held.
    _input.jumpDown = std::exchange(_actionPressed, false);
    _input.jumpUp = std::exchange(_actionReleased, false);
    _input.cameraRotation = _player->cameraManager->cameraTransform().Rotation();
    _player->character->movement->SetInputs(_input);
}

void FishControl::HandleCameraInput() {
    _player->cameraManager->UpdateInput(_look.Take(_lookSensitive));
}

void FishControl::FollowPress() {
    const std::span<const Touch> touches = Input::Touches();
    // Follows the first touch alone. Clearing the start point when there are no touches is also
    // what makes `touches[0]` valid further down.
    if (touches.empty() || touches[0].IsOver()) {
        _pressPoint.reset();
    } else if (touches[0].phase == TouchPhase::Began) {
        const int middle = Screen::Current().width / 2;
        // On a screen 1920 wide, a press at x 960 counts and one at 959 does not.
        if (touches[0].position.x >= static_cast<float>(middle)) _pressPoint = touches[0].position;
    }
    // Carries direction without distance: a drag of (30, 40) gives (0.6, 0.8).
    delta = _pressPoint ? Normalized(touches[0].position - *_pressPoint) : Vec2(0);
}

}  // namespace Game
