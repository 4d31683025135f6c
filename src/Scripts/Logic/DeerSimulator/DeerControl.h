#pragma once

#include "Scripts/Logic/Character/CharacterKCInput.h"
#include "Scripts/Logic/DeerSimulator/StateDeerSkin.h"
#include "Scripts/Logic/Player/LookInput.h"

namespace Game {

class DeerPlayer;
class SimulatorBody;

/// Hands the on-screen controls to the simulator's body in use and to the camera, and swaps the bodies.
class DeerControl final : public Component {
public:
    [[nodiscard]] SimulatorBody& Body() const;

    CharacterKCInputPlayer inputPlayer;
    Ref<DeerPlayer> _deerPlayer;
    StateDeerSkin stateDeerSkin = StateDeerSkin::human;
    float _lookSensitive = 20;
    /// Toggled by the attack button.
    bool isAttacking = false;

private:
    void OnStart() override;
    void OnUpdate() override { HandleInput(); }
    void OnLateUpdate() override { HandleCameraInput(); }

    void SetUp();
    void HandleInput();
    void HandleCameraInput();
    void UIAction_EventDown() { _inputActionDown = true; }
    void UIAction_EventUp() { _inputActionDown = false; }
    void UISkill_EventDown();
    void UISkill_EventUp() { _inputSkillDown = false; }
    void BtnAttackOnclick();
    void SwapHumanToDeer();
    void SwapDeerToHuman();
    void Swap(SimulatorBody& from, SimulatorBody& to);

    LookInput _look;
    bool _inputActionDown = false;
    bool _inputSkillDown = false;
};

}  // namespace Game
