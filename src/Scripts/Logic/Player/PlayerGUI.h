#pragma once

#include "Scripts/Game.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Joystick;
}  // namespace engine

namespace Game {

class PopupSetting;
class PopupSkin;
class PopupSkinItem;
class PopupSkipStage;
class UiHoldJump;

/// The playing screen: the controls, and the buttons and popups that every mode has.
class PlayerGUI final : public Component {
public:
    // Each empties its ring, from full, over that many seconds. They follow `Event_Player_Slap` and
    // `Event_Player_Skill`.
    void Cooldown(float seconds);
    void CooldownSkill(float seconds);
    /// Offers the way back, unless it is offered already. Where there is nothing to go back to, the player gets at once
    /// what declining gives.
    void OpenPopupGoback();
    /// Draws the eye to the skip and skin buttons, after progress.
    void PlayVfxBtnSkipAndSkin();

    void OnSettingClick();
    void OnAttackBtnClick();
    void OnSkipStageBtnClick();
    // The testers' steps forward and back through the checkpoints. They store nothing, and need a stage registry.
    void OnTeleMapBtnClick();
    void OnTeleMapGBtnClick();

    [[nodiscard]] Ref<Joystick> joystickMove();
    /// The joystick, with the keys standing in for an axis that is at rest.
    [[nodiscard]] Vec2 MoveAxes();

    Ref<SceneObject> _objJump;
    /// Carries the joystick.
    Ref<SceneObject> _objMove;
    /// Carries a `UIPointerDrag`.
    Ref<SceneObject> objLook;
    /// Carries a `UIPointerClick`, as does `objSkill`.
    Ref<SceneObject> objAction;
    Ref<SceneObject> objBlock;
    Ref<SceneObject> objSkill;
    Ref<Image> _cooldownImg;
    Ref<Image> _cooldownImgSkill;
    Ref<Button> btnAttack;
    Ref<UiHoldJump> uiHoldJump;
    /// Says that a web has missed.
    Ref<Image> notify;
    /// The popup's object; only the modes that offer a way back have one.
    Ref<SceneObject> _popupGoBack;

    Ref<Button> btnSettings;
    Ref<Button> btnSkipStage;
    Ref<Button> btnSkinShop;
    Ref<PopupSetting> popupSetting;
    Ref<PopupSkipStage> popupSkipStage;
    Ref<PopupSkin> popupSkin;
    Ref<PopupSkinItem> popupSkinItem;
    // The glow and the face of the skip button, then of the skin button.
    Ref<Image> imgDeco;
    Ref<Image> imgMain;
    Ref<Image> imgDecoSkin;
    Ref<Image> imgMainSkin;

    Ref<Button> btnTeleMapT;
    Ref<Button> btnTeleMapG;
    /// Where the last teleport went.
    int indCheckpoint = 0;

private:
    void OnCreate() override;
    void Teleport(int index);

    Ref<Joystick> _joystickMove;
    Tween _tw;
    Tween _tw2;
};

}  // namespace Game
