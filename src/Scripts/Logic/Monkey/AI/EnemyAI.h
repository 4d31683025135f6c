#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/Character/ICharacterCollidable.h"

namespace engine {
class NavAgent;
}

namespace Game {

class CharacterAnimator;

/// A chaser. It walks with the `NavAgent` on its object, and a player whom it touches is held, struck and killed.
class EnemyAI final : public Component, public ICharacterCollidable {
public:
    /// Heads for where the player is now.
    void StartChasing(const Transform& player);
    /// Heads home.
    void StopChasing();
    /// Makes it ready to chase and attack again.
    void SetUp();

    void OnCollisionEnterCallback(Character& character) override;

    float speed = 5;
    bool allowChase = true;
    /// From an attack until `SetUp`.
    bool isAttacking = false;
    // Both are taken at the start.
    Ref<NavAgent> agent;
    Vec3 startPosition = kZero;

private:
    void OnStart() override;
    void OnUpdate() override;
    void FinishAttack(Character& victim);

    Ref<CharacterAnimator> _animator;
    /// The animator's forward speed, which is damped and so has to be written in every frame.
    float _pace = 0;
};

}  // namespace Game
