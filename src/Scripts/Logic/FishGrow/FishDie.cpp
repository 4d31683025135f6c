#include "Scripts/Logic/FishGrow/FishDie.h"

#include "Scripts/Logic/FishGrow/FishCharacter.h"

namespace Game {

void FishDie::OnCreate() {
    _character = object.Get<FishCharacter>();
    _character->eventDie.Add(this, &FishDie::Vanish);
    _character->eventRevive.Add(this, [this] { SetInPlay(true); });
}

void FishDie::Vanish() {
    if (_vfxDie) _objVfx = _vfxDie.Instantiate(transform.Position());
    SetInPlay(false);
    // With its capsule gone, a body that drifted on would pass through the walls.
    _character->movement->Rb().SetVelocity(kZero);
}

void FishDie::SetInPlay(bool inPlay) {
    _character->fishRenderer->CharacterSkin->object.SetActive(inPlay);
    _character->movement->SetEnabled(inPlay);
}

}  // namespace Game
