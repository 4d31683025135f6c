#include "Scripts/Logic/Player/PlayerGUI.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterAttack.h"
#include "Scripts/Logic/Player/Player.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"

namespace Game {
namespace {

void EmptyRing(const Ref<Image>& ring, Tween& running, float seconds) {
    if (!ring) return;
    ring->fillAmount = 1;
    running.Kill();
    running = tween::Field(*ring, &Image::fillAmount, 0, seconds).SetEase(Ease::Linear);
}

}  // namespace

void PlayerGUI::OnCreate() {
    if (btnAttack) btnAttack->eventClick.Add(this, &PlayerGUI::OnAttackBtnClick);
}

void PlayerGUI::Cooldown(float seconds) {
    EmptyRing(_cooldownImg, _tw, seconds);
}

void PlayerGUI::CooldownSkill(float seconds) {
    EmptyRing(_cooldownImgSkill, _tw2, seconds);
}

void PlayerGUI::OpenPopupGoback() {
    if (_popupGoBack) _popupGoBack->SetActive(true);
}

void PlayerGUI::OnAttackBtnClick() {
    Player::Instance()->character->object.Get<CharacterAttack>()->Attack();
}

Ref<Joystick> PlayerGUI::joystickMove() {
    if (!_joystickMove) _joystickMove = _objMove->Get<Joystick>();
    return _joystickMove;
}

}  // namespace Game
