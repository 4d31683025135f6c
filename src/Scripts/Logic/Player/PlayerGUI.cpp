/*
 * Binds the screen's buttons to popups, the attack and the checkpoint teleports, and runs the
 * cooldown rings from global events, so whoever slaps or uses a skill needs no reference to the
 * screen. Movement can be read from here as joystick and keys combined.
 */
#include "Scripts/Logic/Player/PlayerGUI.h"

#include "Scripts/Event/Events.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterAttack.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/MiniGame/ModeRules.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerControl.h"
#include "Scripts/Logic/Skin/PopupSkin.h"
#include "Scripts/Logic/UI/EmptyRing.h"
#include "Scripts/Logic/UI/Popup/PopupSetting.h"
#include "Scripts/Logic/UI/Popup/PopupSkipStage.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"

namespace Game {
namespace {

// Does nothing unless both images are set, so a screen may lack either button.
void Highlight(const Ref<Image>& glow, const Ref<Image>& face) {
    constexpr float kSwell = 1.3f;
    constexpr float kSwellSeconds = 0.5f;
    constexpr float kGlowSeconds = 2.5f;
    if (!glow || !face) return;
    glow->object.SetActive(true);
    // The shrinking starts from the completion callback because both tweens drive the same scale.
    // Together they take 1 s, and the glow outlasts them at 2.5 s.
    tween::Scale(face->transform, Vec3(kSwell), kSwellSeconds).SetEase(Ease::OutBack).OnComplete(face, [face] {
        tween::Scale(face->transform, kOne, kSwellSeconds).SetEase(Ease::InBack);
    });
    AfterRealTime(glow, kGlowSeconds, [glow] { glow->object.SetActive(false); });
}

}  // namespace

void PlayerGUI::OnCreate() {
    const auto bind = [this](const Ref<Button>& button, auto handler) {
        // Buttons that a screen does not have are skipped.
        if (button) button->eventClick.Add(this, handler);
    };
    bind(btnSettings, &PlayerGUI::OnSettingClick);
    bind(btnAttack, &PlayerGUI::OnAttackBtnClick);
    bind(btnTeleMapT, &PlayerGUI::OnTeleMapBtnClick);
    bind(btnTeleMapG, &PlayerGUI::OnTeleMapGBtnClick);
    bind(btnSkipStage, &PlayerGUI::OnSkipStageBtnClick);
    bind(btnSkinShop, [this] { popupSkin->object.SetActive(true); });
    EventBus<Event_Player_Slap>::Subscribe(this, [this](const Event_Player_Slap& slap) { Cooldown(slap.cooldown); });
    EventBus<Event_Player_Skill>::Subscribe(this,
                                            [this](const Event_Player_Skill& used) { CooldownSkill(used.cooldown); });
}

void PlayerGUI::Cooldown(float seconds) {
    EmptyRing(_cooldownImg, _tw, seconds);
}

void PlayerGUI::CooldownSkill(float seconds) {
    EmptyRing(_cooldownImgSkill, _tw2, seconds);
}

void PlayerGUI::OpenPopupGoback() {
    // Modes without this popup leave here, before `GiveUp` could be reached.
    if (!_popupGoBack || _popupGoBack->ActiveSelf()) return;
    // Nothing is offered where there is nothing to go back to.
    const Ref<IWayBack> wayBack = ActiveRules().wayBack ? FindHook<IWayBack>() : nullptr;
    // Without a hook this test is passed over and the popup opens; `GiveUp` needs a hook that
    // reports nowhere to go.
    if (wayBack && !wayBack->HasSomewhereToGoBack()) return wayBack->GiveUp();
    _popupGoBack->SetActive(true);
}

void PlayerGUI::OnAttackBtnClick() {
    // The deer simulator has no `Player`, and listens to the button itself.
    if (const Ref<Player> player = Player::Instance()) player->character->object.Get<CharacterAttack>()->Attack();
}

void PlayerGUI::PlayVfxBtnSkipAndSkin() {
    Highlight(imgDeco, imgMain);
    Highlight(imgDecoSkin, imgMainSkin);
}

void PlayerGUI::OnSettingClick() {
    // The rules are asked first, so the instance is not looked up in a mode without a player. The
    // settings open either way; only the flag depends on one.
    const Ref<Player> player = ChosenRules().hasPlayer ? Player::Instance() : nullptr;
    if (player && player->control) player->control->isTouchUi = true;
    popupSetting->object.SetActive(true);
}

void PlayerGUI::OnSkipStageBtnClick() {
    popupSkipStage->object.SetActive(true);
}

void PlayerGUI::OnTeleMapBtnClick() {
    // Wraps round at the end: with five checkpoints, 3 leads to 4 and 4 to 0.
    Teleport(indCheckpoint + 1 < std::ssize(EasyDadi_StageManager::checkpoints()) ? indCheckpoint + 1 : 0);
}

void PlayerGUI::OnTeleMapGBtnClick() {
    // Stops at the first checkpoint instead of wrapping.
    Teleport(std::max(indCheckpoint - 1, 0));
}

void PlayerGUI::Teleport(int index) {
    const auto checkpoints = EasyDadi_StageManager::checkpoints();
    // With no checkpoints both steps ask for index 0, which is refused here before anything is
    // stored or read.
    if (index >= std::ssize(checkpoints)) return;
    indCheckpoint = index;
    Player::Instance()->character->Revive(checkpoints[index]->GetRandomPosition(), kNoRotation);
}

Vec2 PlayerGUI::MoveAxes() {
    // Each axis is chosen by itself: a stick at (0.3, 0) with keys at (1, 1) gives (0.3, 1).
    const Vec2 stick = joystickMove()->Direction(), keys = Input::KeyAxes();
    return {stick.x != 0 ? stick.x : keys.x, stick.y != 0 ? stick.y : keys.y};
}

Ref<Joystick> PlayerGUI::joystickMove() {
    // Looked up on first use and kept; `_objMove` must be set by then.
    if (!_joystickMove) _joystickMove = _objMove->Get<Joystick>();
    return _joystickMove;
}

}  // namespace Game
