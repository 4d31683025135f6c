#pragma once

#include "Scripts/Game.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Joystick;
}  // namespace engine

namespace Game {

class UiHoldJump;

/// The playing screen: the controls, and the buttons and popups that every mode has.
class PlayerGUI final : public Component {
public:
    // Each empties its ring, from full, over that many seconds.
    void Cooldown(float seconds);
    void CooldownSkill(float seconds);
    void OpenPopupGoback();
    void OnAttackBtnClick();

    [[nodiscard]] Ref<Joystick> joystickMove();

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

private:
    void OnCreate() override;

    Ref<Joystick> _joystickMove;
    Tween _tw;
    Tween _tw2;
};

}  // namespace Game
