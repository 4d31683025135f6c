/*
 * Passes speed, velocity and mouth opening to the current skin's animator, which is looked up
 * whenever none is held.
 */
#include "Scripts/Logic/FishGrow/FishAnimator.h"

#include "Scripts/Logic/Character/HashDictionary.h"
#include "engine/tween/Tween.h"

namespace Game {
namespace {

constexpr float kRestingSpeed = 0.25f;
constexpr float kSnapSeconds = 0.3f;

}  // namespace

Ref<Animator> FishAnimator::Current() {
    if (!_animator) _animator = object.GetInChildren<Animator>();
    return _animator;
}

void FishAnimator::SetSpeed(float speed) {
    if (Current()) _animator->speed = speed == 0 ? kRestingSpeed : speed;
}

void FishAnimator::SetVelocityZ(float velocity) {
    if (Current()) _animator->SetFloat(HashDictionary::velocityZ, velocity);
}

void FishAnimator::Snap() {
    // The easing starts slowly: halfway, at 0.15 s, the mouth is still 0.75 open. The animator is
    // fetched at each step, as the skin may change meanwhile.
    tween::Value(this, 1.0f, 0.0f, kSnapSeconds, [this](float gape) {
        if (Current()) _animator->SetFloat(kGape, gape);
    }).SetEase(Ease::InQuad);
}

}  // namespace Game
