/*
 * Hides the model and shows an effect with a sound when the character dies, and reverses that when
 * it is revived, driven by the character's two events.
 */
#include "Scripts/Logic/Character/CharacterDie.h"

#include "Scripts/Logic/BGM/PlaySound.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "framework/core/ExtensionsGameObject.h"

namespace Game {

void CharacterDie::OnStart() {
    _character = object.Get<Character>();
    _character->eventDie.Add(this, &CharacterDie::ShowDeath);
    _character->eventRevive.Add(this, &CharacterDie::UndoDeath);
}

void CharacterDie::ShowDeath() {
    if (_vfx) _objVfx = Create(_vfx, transform.Position() + kUp, transform.Rotation());
    PlaySoundAt(_sfx, transform.Position());
    ShowModel(false);
}

void CharacterDie::UndoDeath() {
    ShowModel(true);
    // Revive raises its event for a living character too, so there may be nothing to clean up.
    // Emptying the fields first also keeps a second revival from destroying the same object twice.
    if (const auto ragdoll = std::exchange(_objRagdoll, {})) ragdoll->Destroy();
    if (const auto effect = std::exchange(_objVfx, {})) effect->Destroy();
}

void CharacterDie::ShowModel(bool shown) {
    if (_objRoot) _objRoot->SetActive(shown);
    if (_character->CharacterSkin) _character->CharacterSkin->object.SetActive(shown);
}

}  // namespace Game
