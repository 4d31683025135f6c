/*
 * A touch shows the explosion, plays the sound and throws the character, then switches the pad off
 * and schedules its return. The effect is created at the first blast and replayed at later ones.
 */
#include "Scripts/Logic/Platform/PlatformBoom.h"

#include "Scripts/Factory/FactoryAudio.h"
#include "Scripts/Factory/FactoryPrefab.h"
#include "Scripts/Logic/BGM/PlaySound.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "framework/core/ExtensionsGameObject.h"

namespace Game {

void PlatformBoom::OnCollisionEnterCallback(Character& character) {
    constexpr float kReturnDelay = 1.5f;
    ShowExplosion();
    PlaySound(FactoryAudio::sfxBoom());
    PlatformBounce::OnCollisionEnterCallback(character);
    object.SetActive(false);
    // This delay has to run on while the pad is inactive, as it is what brings it back.
    After(this, kReturnDelay, [this] { object.SetActive(true); });
}

void PlatformBoom::ShowExplosion() {
    // Not under the pad, which is about to be switched off.
    if (!_boomFX) _boomFX = Create<ParticleSystem>(FactoryPrefab::boomFX(), transform.Position(), transform.Rotation());
    _boomFX->transform.SetLocalScale(Vec3(scaleFxBoom));
    _boomFX->object.SetActive(true);
    _boomFX->Play();
}

}  // namespace Game
