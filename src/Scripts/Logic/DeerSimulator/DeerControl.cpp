/*
 * Routes buttons, stick and keyboard to whichever body `stateDeerSkin` selects. Each update
 * gathers the input and hands it to that body's controller, which acts on it in its own fixed
 * step; the camera gets its share in the late update. The skill button changes the form and then
 * exchanges the bodies in the scene.
 */
#include "Scripts/Logic/DeerSimulator/DeerControl.h"

#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/DeerSimulator/BodyController.h"
#include "Scripts/Logic/DeerSimulator/DeerAttack.h"
#include "Scripts/Logic/DeerSimulator/DeerPlayer.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/UI/UIPointerClick.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace Game {

// Looked up at each call and not kept, so that input and attacks go to the new body right after a
// swap.
SimulatorBody& DeerControl::Body() const {
    if (stateDeerSkin == StateDeerSkin::deer) return *_deerPlayer->deerCharacter;
    return *_deerPlayer->humanCharacter;
}

void DeerControl::OnStart() {
    SetUp();
    _deerPlayer->gui->btnAttack->eventClick.Add(this, &DeerControl::BtnAttackOnclick);
}

void DeerControl::SetUp() {
    const PlayerGUI& gui = *DeerPlayer::instance()->gui;
    _look.Listen(this, *gui.objLook->Get<UIPointerDrag>());
    gui.objAction->Get<UIPointerClick>()->Listen(this, &DeerControl::UIAction_EventDown,
                                                 &DeerControl::UIAction_EventUp);
    gui.objSkill->Get<UIPointerClick>()->Listen(this, &DeerControl::UISkill_EventDown, &DeerControl::UISkill_EventUp);
}

void DeerControl::HandleInput() {
    const Vec2 axes = DeerPlayer::instance()->gui->MoveAxes();
    inputPlayer.moveAxisRight = axes.x;
    inputPlayer.moveAxisForward = axes.y;
    inputPlayer.jumpDown = _inputActionDown;
    // The space bar and the on-screen action button share one flag, so letting go of either ends
    // the request even while the other is held.
    if (Input::WasPressed(Key::Space)) _inputActionDown = true;
    if (Input::WasReleased(Key::Space)) _inputActionDown = false;
    Body().Controller().SetInputs(inputPlayer);
}

void DeerControl::HandleCameraInput() {
    const Vec3 look = _look.Take(_lookSensitive);
    if (const Ref<CameraManager> camera = CameraManager::INSTANCE()) camera->UpdateInput(look);
}

void DeerControl::BtnAttackOnclick() {
    isAttacking = !isAttacking;
    if (isAttacking) {
        // `DeerAttack` can only begin an attack, so the second press goes to the animator directly
        // to end it.
        Body().deerAttack->Attack();
    } else {
        Body().animator->PlayAttack(false);
    }
}

void DeerControl::UISkill_EventDown() {
    _inputSkillDown = true;
    if (stateDeerSkin == StateDeerSkin::deer) {
        SwapDeerToHuman();
    } else {
        SwapHumanToDeer();
    }
}

void DeerControl::SwapHumanToDeer() {
    stateDeerSkin = StateDeerSkin::deer;
    Swap(*_deerPlayer->humanCharacter, *_deerPlayer->deerCharacter);
}

void DeerControl::SwapDeerToHuman() {
    stateDeerSkin = StateDeerSkin::human;
    Swap(*_deerPlayer->deerCharacter, *_deerPlayer->humanCharacter);
}

void DeerControl::Swap(SimulatorBody& from, SimulatorBody& to) {
    // The new body starts without an attack, so the next press of the button has to begin one and
    // not end one.
    isAttacking = false;
    // Otherwise it would come back flying as it did when it was put away.
    from.Controller().rigidbody->SetVelocity(kZero);
    from.object.SetActive(false);
    // Placed while still switched off, so that it doesn't appear for a moment where it was last
    // put away.
    to.transform.SetPose(from.transform.Position(), from.transform.Rotation());
    to.object.SetActive(true);
    if (const Ref<CameraManager> camera = CameraManager::INSTANCE()) {
        camera->cameraThirdPerson->FollowTarget = to.targetCam;
    }
}

}  // namespace Game
