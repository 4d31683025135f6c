/*
 * Plays the landing effect one unit above the given position and hands the go-back text on to the
 * screen.
 */
#include "Scripts/Logic/Goosed/GoosedManager.h"

#include "Scripts/Logic/UI/Goosed/UiGooseManager.h"
#include "engine/render/ParticleSystem.h"

namespace Game {

void GoosedManager::PlayFXLand(Vec3 position) {
    fxLand->transform.SetPosition(position + kUp);
    fxLand->Play();
}

void GoosedManager::ActiveTxtGoBack() {
    uiGooseManager->ActiveTxtGoBack();
}

}  // namespace Game
