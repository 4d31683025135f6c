#pragma once

#include "Scripts/Logic/Character/CharacterKCInput.h"
#include "Scripts/Logic/Player/LookInput.h"

namespace Game {

class Player;

/// Turns the on-screen controls into the character's and the camera's input. It sits beside the `Player`.
class PlayerControl final : public Component {
public:
    /// What the character was last given.
    [[nodiscard]] const CharacterKCInputPlayer& LastInput() const { return _input; }

    float _lookSensitive = 20;
    /// Raised by the buttons that open a popup.
    bool isTouchUi = false;
    /// The frog's charge so far and its cap, in seconds.
    float holdTime = 0;
    float maxHoldTime = 1;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override { HandleCameraInput(); }
    void OnFocus(bool /*focused*/) override { _input.Reset(); }

    void Init();
    void Character_EventDie() { _input.Reset(); }
    void UIAction_EventDown();
    void UIAction_EventUp();
    void UISkill_EventDown();
    void UISkill_EventUp() { _inputSkillDown = false; }

    void HandleZaderaInput();
    void ToggleGrapple(Vec2 screenPoint);
    void HandleCharacterInput();
    void Move();
    void ChargeHoldJump();
    void ReportActionButton();
    void ShowDeerRunEffects();
    void HandleCameraInput();

    Ref<Player> _player;
    CharacterKCInputPlayer _input;
    LookInput _look;
    Vec2 _inputMove{0};
    bool _inputActionDown = false;
    /// Released, and not yet reported.
    bool _inputActionUp = false;
    /// The present press has been reported.
    bool _inputActionConsumed = true;
    bool _inputSkillDown = false;
    /// Where the touch that may become a tap began, and its index.
    std::optional<Vec2> _posTouch;
    size_t _tmpTc = 0;
};

}  // namespace Game
