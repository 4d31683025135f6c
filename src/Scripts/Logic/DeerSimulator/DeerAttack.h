#pragma once

#include "Scripts/Logic/DeerSimulator/HumanAnimator.h"
#include "Scripts/Logic/DeerSimulator/SimulatorBody.h"
#include "Scripts/Logic/DeerSimulator/StateDeerSkin.h"

namespace Game {

/// Begins its body's attack, which lasts until the animator is told otherwise.
class DeerAttack final : public Component {
public:
    void Attack() const { _animator->PlayAttack(true); }

    /// Which body this is; only that one of the two holders is found.
    StateDeerSkin _stateDeerSkin = StateDeerSkin::human;
    Ref<HumanCharacter> humanCharacter;
    Ref<DeerCharacter> deerCharacter;

private:
    void OnCreate() override {
        if (_stateDeerSkin == StateDeerSkin::deer) {
            deerCharacter = object.Get<DeerCharacter>();
            _animator = deerCharacter->animator;
        } else {
            humanCharacter = object.Get<HumanCharacter>();
            _animator = humanCharacter->animator;
        }
    }

    Ref<HumanAnimator> _animator;
};

}  // namespace Game
