#pragma once

#include "Scripts/Logic/Character/CharacterKCInput.h"
#include "Scripts/Logic/Player/LookInput.h"

namespace Game {

class FishPlayer;

/// Turns the on-screen controls into the fish's and the camera's input. It sits beside the `FishPlayer`.
class FishControl final : public Component {
public:
    void Init();
    void HandleCharacterInput();
    void HandleCameraInput();

    void UIAction_EventDown();
    void UIAction_EventUp();
    void UISkill_EventDown() { _inputSkillDown = true; }
    void UISkill_EventUp() { _inputSkillDown = false; }
    void Character_EventDie() { _input.Reset(); }

    /// The vertical drag, in inches, that the camera has yet to take.
    [[nodiscard]] float inputLookY() const { return _look.Pending().y; }
    /// What the fish was last given.
    [[nodiscard]] const CharacterKCInputPlayer& LastInput() const { return _input; }

    float _lookSensitive = 20;
    bool useMobileControl = false;
    /// The direction in which a press that began on the right half of the screen has moved, while it lasts.
    Vec2 delta{0};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override { HandleCameraInput(); }
    void OnFocus(bool /*focused*/) override { _input.Reset(); }
    void FollowPress();

    Ref<FishPlayer> _player;
    CharacterKCInputPlayer _input;
    LookInput _look;
    // Each is set until it has been reported.
    bool _actionPressed = false;
    bool _actionReleased = false;
    bool _inputSkillDown = false;
    std::optional<Vec2> _pressPoint;
};

}  // namespace Game
