/*
 * Answers an entry with a pulsing skill button and an outline, then polls the player's controls
 * each frame until a press starts the animation. `isCome` links the two: entry sets it and the
 * start clears it, so holding the button does not restart the trip.
 */
#include "Scripts/Logic/Monkey/Elevator.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/Monkey/OutlineObject.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "framework/animation-sequence/AnimationSequence.h"

namespace Game {
namespace {

Transform& SkillFace() {
    return Player::Gui()->objSkill->Child(0).transform;
}

}  // namespace

void Elevator::OnTriggerEnterCallback(Character& /*character*/) {
    constexpr float kSwell = 1.2f, kSwellSeconds = 0.7f;
    Player::Gui()->objSkill->SetActive(true);
    StopPulse();
    sq = tween::Scale(SkillFace(), Vec3(kSwell), kSwellSeconds).SetLoops(-1);
    _outlineObject->SetOutline(true);
    isCome = true;
}

void Elevator::OnTriggerExitCallback(Character& /*character*/) {
    if (const auto gui = Player::Gui()) gui->objSkill->SetActive(false);
}

void Elevator::OnUpdate() {
    if (!isCome) return;
    CharacterKC& controller = *Player::Instance()->character->controller;
    if (!controller.isSkillDown()) return;
    _animationSequence->Restart();
    isCome = false;
    // Uses the press up, so that it is not read again as a new one.
    controller.SetSkillDown(false);
    StopPulse();
    _outlineObject->SetOutline(false);
}

void Elevator::StopPulse() {
    sq.Kill();
    // An endless tween can be killed in mid-swell, so the size is put back by hand.
    SkillFace().SetLocalScale(kOne);
}

}  // namespace Game
