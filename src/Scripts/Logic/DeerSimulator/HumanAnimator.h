#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/Character/HashDictionary.h"
#include "engine/animation/Animator.h"

namespace Game {

/// Sets the parameters of the animator on its object, for either body of the simulator.
class HumanAnimator final : public Component {
public:
    void PlayAttack(bool isAttack) const { animator->SetBool(HashDictionary::attack, isAttack); }
    /// From -1, full speed backwards, to 1.
    void SetVelocityZ(float velocityZ) const { animator->SetFloat(HashDictionary::velocityZ, velocityZ); }
    void SetJump(bool isJumping) const { animator->SetBool(HashDictionary::jumping, isJumping); }
    void SetClimb(bool isClimbing) const { animator->SetBool(HashDictionary::climbing, isClimbing); }

    Ref<Animator> animator;

private:
    void OnCreate() override { animator = object.Get<Animator>(); }
};

}  // namespace Game
