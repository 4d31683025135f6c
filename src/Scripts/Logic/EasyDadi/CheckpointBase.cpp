/*
 * Celebrates a checkpoint by creating its effect, if set, at the checkpoint's own position and
 * rotation and playing its sound.
 */
#include "Scripts/Logic/EasyDadi/CheckpointBase.h"

#include "Scripts/Logic/BGM/PlaySound.h"
#include "framework/core/ExtensionsGameObject.h"

namespace Game {

void CheckpointBase::PlayFX() const {
    if (_vfx) Create(_vfx, transform.Position(), transform.Rotation());
    PlaySound(_sfx);
}

}  // namespace Game
