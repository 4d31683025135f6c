/*
 * Turns a body's motion and actions into parameters, states and layer weights of its Animator. The
 * writes go through animator(), which finds the component on first use, and they are skipped while
 * there is none. Timed gestures raise a flag at once and lower it in a delayed callback.
 */
#include "Scripts/Logic/Character/CharacterAnimator.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/MiniGame/ModeRules.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace Game {
namespace {

constexpr float kSpeedDamping = 0.06f;
constexpr float kAttackTime = 1;
constexpr float kSlapTime = 0.5f;
constexpr int kExtraLayer = 1;

}  // namespace

Ref<Animator> CharacterAnimator::animator() {
    // Inactive objects are searched too, so a hidden model counts. A failed search is repeated at
    // the next call, which lets a model that arrives later be found.
    if (!_animator) _animator = object.GetInChildren<Animator>(Inactive::Include);
    return _animator;
}

void CharacterAnimator::Set(AnimatorId parameter, float value) {
    if (animator()) _animator->SetFloat(parameter, value);
}

void CharacterAnimator::Set(AnimatorId flag, bool on) {
    if (animator()) _animator->SetBool(flag, on);
}

void CharacterAnimator::SetVelocityZ(float value) {
    if (animator()) _animator->SetFloat(HashDictionary::velocityZ, value, kSpeedDamping, Time::Delta());
}

void CharacterAnimator::SetJumping(bool on) {
    if (!animator()) return;
    _animator->SetBool(HashDictionary::jumping, on);
    if (!ActiveRules().swapsBodies) return;
    const auto character = object.Get<Character>();
    const auto deer = FindHook<IDeerMode>();
    if (deer && character && character->isPlayer) deer->ActiveVfxRunHuman(!on);
}

void CharacterAnimator::AnimAttack() {
    if (!animator()) return;
    const bool second = Random::Range(0, 2) == 0 && ActiveRules().secondSlapPose;
    const AnimatorId flag = second ? "Attack2" : HashDictionary::attack;
    Set(flag, true);
    // The callback keeps its own copy of the flag, so it lowers the pose that was raised,
    // whichever was drawn.
    AfterRealTime(this, kAttackTime, [this, flag] {
        Set(flag, false);
        const auto character = object.Get<Character>();
        // Asks WasKilled and not the state, because a locked character reads as Die too and has to
        // be unlocked here. Without the check, one killed during the swing would return to Normal
        // while CharacterDie still hides its model.
        if (character && !character->WasKilled()) character->LockControl(false);
    });
}

void CharacterAnimator::AnimSlap() {
    Set(HashDictionary::slap, true);
    AfterRealTime(this, kSlapTime, [this] { Set(HashDictionary::slap, false); });
}

void CharacterAnimator::PlayWin() {
    if (animator()) _animator->Play(HashDictionary::win);
}

void CharacterAnimator::PlayBlock() {
    // Plays on the layer whose weight TurnOnExtraLayer sets to 1.
    if (animator()) _animator->Play(HashDictionary::block, kExtraLayer);
}

void CharacterAnimator::SetSpeed(float speed) {
    if (animator()) _animator->speed = speed;
}

void CharacterAnimator::SetAnimator(std::shared_ptr<const AnimatorController> controller) {
    if (animator()) _animator->SetController(std::move(controller));
}

void CharacterAnimator::TurnOnExtraLayer() {
    if (animator()) _animator->SetLayerWeight(kExtraLayer, 1);
}

}  // namespace Game
