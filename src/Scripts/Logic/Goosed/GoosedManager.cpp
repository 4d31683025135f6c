#include "Scripts/Logic/Goosed/GoosedManager.h"

#include "Scripts/Data/DataFablerun.h"
#include "Scripts/Factory/FactoryCharacterSkin.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/UI/Goosed/UiGooseManager.h"
#include "engine/render/ParticleSystem.h"

namespace Game {

void GoosedManager::InitSkinPlayer() {
    const SkinList& skins = FactoryCharacterSkin::Instance()->SkinGoosedConfigs;
    Player::Instance()->Dress(SkinAt(skins, DataFablerun::curentSkinIdGoosed.Get()));
}

void GoosedManager::PlayFXLand(Vec3 position) {
    fxLand->transform.SetPosition(position + kUp);
    fxLand->Play();
}

void GoosedManager::ActiveTxtGoBack() {
    uiGooseManager->ActiveTxtGoBack();
}

}  // namespace Game
