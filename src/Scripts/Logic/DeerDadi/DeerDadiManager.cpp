/*
 * Passes what the course asks for on to the player's two bodies. Skins go to both, while a swap
 * goes one way or the other by the form that `stateDeerSkin` names at that moment.
 */
#include "Scripts/Logic/DeerDadi/DeerDadiManager.h"

#include "Scripts/Logic/BGM/PlaySound.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "Scripts/Logic/DeerDadi/DeerDadi_Player.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/UI/DeerDadi/UiDeerDadiManager.h"
#include "engine/render/ParticleSystem.h"

namespace Game {

// The body that is switched off is dressed too, so that the next swap doesn't bring back an old
// skin.
void DeerDadiManager::DressBothBodies(const SkinRef& skin) {
    player->characterDeer->CharacterSkin->ChangeSkin(skin);
    player->characterHuman->CharacterSkin->ChangeSkin(skin);
}

void DeerDadiManager::PlaySfxTransformCharacter() const {
    PlaySound(_sfxTranformCharacter);
}

void DeerDadiManager::PlayFXLand(Vec3 position) const {
    fxLand->transform.SetPosition(position + kUp);
    fxLand->Play();
}

bool DeerDadiManager::IsHuman() const {
    return player->stateDeerSkin == StateDeerSkin::human;
}

void DeerDadiManager::SwapBody() {
    // The other body is alive, and would carry on from the place of death.
    if (Player::Instance()->character->WasKilled()) return;
    // Clearing the flag here means that only the first swap after the tutorial was raised hides
    // it.
    if (std::exchange(isStartCheck, false)) UiDeerDadiManager->ActiveTTR(false);
    IsHuman() ? player->SwapHumanToDeer() : player->SwapDeerToHuman();
}

}  // namespace Game
