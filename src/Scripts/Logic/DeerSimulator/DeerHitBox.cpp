/*
 * Takes damage through two gates: the timed overload checks the interval and then calls the plain
 * one, which checks invincibility.
 */
#include "Scripts/Logic/DeerSimulator/DeerHitBox.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/ExtensionsList.h"

namespace Game {

void DeerHitBox::OnStart() {
    audioSource = object.GetOrAdd<AudioSource>();
    animator = object.Get<Animator>();
    // Lets a hit at time zero through: with an interval of 0.5, the limit is -0.5 + 0.5 = 0, and 0
    // is not below it.
    lastDamagedTime = -invincibleTime;
}

bool DeerHitBox::GetDamage(float damage, bool /*activateRagdoll*/) {
    if (IsInvincible) return false;
    // Hit points stop at zero: 30 less 50 gives 0, not -20.
    HP = std::max(HP - damage, 0.0f);
    if (HP > 0) {
        PlayVoice();
        BeInvincible();
    } else {
        Log::Info("{} đã chết.", object.name);
    }
    return true;
}

bool DeerHitBox::GetDamage(float damage, float damageInterval, bool activateRagdoll) {
    if (Time::Now() < lastDamagedTime + damageInterval) return false;
    lastDamagedTime = Time::Now();
    return GetDamage(damage, activateRagdoll);
}

Task DeerHitBox::Invincibility() {
    IsInvincible = true;
    co_await Seconds(invincibleTime);
    IsInvincible = false;
}

void DeerHitBox::PlayVoice() const {
    if (audioSource && !voices.empty()) audioSource->PlayOneShot(GetRandom(voices));
}

}  // namespace Game
