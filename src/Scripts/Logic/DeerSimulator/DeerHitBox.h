#pragma once

#include "Scripts/Game.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Collider;
}  // namespace engine

namespace Game {

/// Something with hit points, which cries out and is invincible for a moment after each hit that it survives.
class DeerHitBox final : public Component {
public:
    /// False while it is invincible.
    bool GetDamage(float damage, bool activateRagdoll);
    /// Also false until `damageInterval` seconds have passed since the last call that got past this check.
    bool GetDamage(float damage, float damageInterval, bool activateRagdoll);
    void BeInvincible() { StartRoutine(Invincibility()); }
    // A hit box is not moved by what hits it.
    void GetDamageReaction(Collider& /*collider*/, Vec3 /*attackerPosition*/) {}
    void BlowOff() {}

    void SetHitBoxPoint(const Transform& point) { transform.SetPose(point.Position(), point.Rotation()); }
    void SetHitBoxPoint_Normal() { SetHitBoxPoint(*HitboxPoint_Normal); }
    void SetHitBoxPoint_Human() { SetHitBoxPoint(*HitboxPoint_Human); }

    float HP = 100;
    Ref<Transform> HitboxPoint_Normal;
    Ref<Transform> HitboxPoint_Human;
    /// Seconds of game time.
    float invincibleTime = 0.5f;
    bool IsInvincible = false;
    std::vector<std::shared_ptr<const AudioClip>> voices;
    float m_MoveSpeed = 0;
    double lastDamagedTime = 0;
    Ref<AudioSource> audioSource;
    Ref<Animator> animator;

private:
    void OnStart() override;
    Task Invincibility();
    void PlayVoice() const;
};

}  // namespace Game
