/*
 * Walks a chaser towards positions handed to it and home again, and turns a touch of the player
 * into a timed attack. Two flags gate this: the attack clears `allowChase` and sets `isAttacking`,
 * and neither goes back until `SetUp`, so a chaser that has struck neither follows nor strikes
 * before then.
 */
#include "Scripts/Logic/Monkey/AI/EnemyAI.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterAnimator.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Tween.h"

namespace Game {

void EnemyAI::OnStart() {
    _animator = object.GetInChildren<CharacterAnimator>();
    agent = object.Get<NavAgent>();
    agent->speed = speed;
    startPosition = transform.Position();
}

void EnemyAI::OnUpdate() {
    _animator->SetVelocityZ(_pace);
}

void EnemyAI::StartChasing(const Transform& player) {
    _pace = 1;
    // Takes the position of this moment, so the caller has to repeat the call to follow a moving
    // player.
    if (allowChase) agent->SetDestination(player.Position());
}

void EnemyAI::StopChasing() {
    _pace = 0;
    agent->SetDestination(startPosition);
}

void EnemyAI::SetUp() {
    isAttacking = false;
    allowChase = true;
}

void EnemyAI::OnCollisionEnterCallback(Character& character) {
    constexpr float kAttackSeconds = 1.5f;
    // The blow for a player who is dead already would land after the revival.
    if (!character.isPlayer || isAttacking || character.WasKilled()) return;
    agent->isStopped = true;
    agent->velocity = kZero;
    _pace = 0;
    allowChase = false;
    isAttacking = true;
    character.controller->LockControl(true);
    _animator->AnimAttack();
    AfterRealTime(this, kAttackSeconds, [this, victim = Ref(character)] { FinishAttack(*victim); });
}

void EnemyAI::FinishAttack(Character& victim) {
    victim.controller->LockControl(false);
    agent->isStopped = false;
    // `allowChase` is still false here, so later `StartChasing` calls cannot replace the way home.
    StopChasing();
    victim.Kill();
}

}  // namespace Game
