#include "Scripts/Logic/Character/CharacterSfx.h"

#include "Scripts/Logic/Character/Character.h"

namespace Game {

void CharacterSfx::OnStart() {
    _character = object.Get<Character>();
    _character->eventDie.Add(this, &CharacterSfx::StopFly);
    _footsteps.Start(_sfxFootsteps);
    SetFootstepsAudible(false);
}

void CharacterSfx::OnUpdate() {
    // A motor that is switched off keeps its last velocity.
    const CharacterMotor& motor = *_character->motor;
    SetFootstepsAudible(motor.Enabled() && _character->IsOnStableGround() &&
                        Length(motor.Velocity()) > _footstepThreshold);
}

void CharacterSfx::OnDestroy() {
    // The pool's next user expects the source to be on.
    SetFootstepsAudible(true);
    _footsteps.Stop();
    StopFly();
}

void CharacterSfx::SetFootstepsAudible(bool audible) {
    if (const auto player = _footsteps.Playing())
        player->SetPosition(transform.Position()).AudioSource().SetEnabled(audible);
}

}  // namespace Game
