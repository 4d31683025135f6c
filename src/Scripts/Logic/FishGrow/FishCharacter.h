#pragma once

#include "Scripts/Logic/Character/ContactRelay.h"
#include "Scripts/Logic/FishGrow/FishAnimator.h"
#include "Scripts/Logic/FishGrow/FishDie.h"
#include "Scripts/Logic/FishGrow/FishMovement.h"
#include "Scripts/Logic/FishGrow/FishRenderer.h"
#include "Scripts/Logic/FishGrow/FishSfx.h"
#include "engine/physics/BoxDetector.h"

namespace Game {

/// The hub of every fish's body, with the rules of eating. A bot's brain sits on the body's parent.
///
/// Through the detection volume the player eats bots and bigger bots notice the player; through the bite ray any fish
/// eats whatever is at its mouth. Giant mode counts only on the first path, the shield only on the second.
class FishCharacter final : public Component, public ContactRelay<FishCharacter> {
public:
    /// That of the skin it wears; 0 until it has one.
    [[nodiscard]] int Level() const;

    void OnEnemyEnter(CapsuleCollider& capsule);
    void OnEnemyExit(CapsuleCollider& /*capsule*/) {}
    /// This bot chases the player for a while, unless another already does.
    void AttackPlayer(FishCharacter& player);
    /// The player eats `victim` and earns its experience, if the rules allow.
    void KillEnemy(Ref<FishCharacter> victim);
    /// The bite ray has met `victim`. It earns the player nothing, and a bot one level.
    void BiteEnemy(FishCharacter& victim);
    /// Does nothing at the last level.
    void UpLevel();

    /// The fish keeps its heading.
    void Revive(Vec3 position, Quat rotation = kNoRotation);
    void ForceTeleport(Vec3 position);
    void Kill() { Die(); }
    void Die() { eventDie.Raise(); }

    Ref<FishAnimator> animator;
    Ref<FishMovement> movement;
    Ref<FishDie> fishDie;
    Ref<FishRenderer> fishRenderer;
    Ref<FishSfx> fishSfx;
    Ref<BoxDetector> _boxDetector;

    bool isPlayer = false;
    /// On the player: while set, no bot starts a chase.
    bool hasBotChase = false;
    /// Eaten, and not yet revived.
    bool isBeAttack = false;
    /// Lets the player eat bigger fish.
    bool isGaint = false;
    Event<> eventDie;
    Event<> eventRevive;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    void Swallow(FishCharacter& victim);
    void GainExperience(int amount);

    std::vector<Ref<CapsuleCollider>> _enemies;
};

}  // namespace Game
