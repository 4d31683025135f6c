#pragma once

#include "Scripts/Logic/BGM/PlaySound.h"

namespace Game {

class Character;

/// A character's footsteps, jumps and flight. Any of the sounds may be left unset.
class CharacterSfx final : public Component {
public:
    void PlayJump() const { PlaySoundAt(_sfxJump, transform.Position()); }
    /// Loops until `StopFly`, or until the character dies or is destroyed.
    void PlayFly() { _fly.Start(_sfxFly); }
    void StopFly() { _fly.Stop(); }
    void PlaySwing() const { PlaySound(_sfxFly); }

    SoundRef _sfxFootsteps;
    SoundRef _sfxJump;
    SoundRef _sfxJumpSpring;
    SoundRef _sfxFly;
    float _footstepThreshold = 0.5f;  ///< m/s

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { SetFootstepsAudible(false); }
    void OnDestroy() override;
    void SetFootstepsAudible(bool audible);

    Ref<Character> _character;
    SoundLoop _footsteps;
    SoundLoop _fly;
};

}  // namespace Game
