/*
 * Decides what happens to an eaten fish: both outcomes go through `ReviveAtStart`, but losing
 * first resets the stored progress. Closing and running out of time share one path.
 */
#include "Scripts/Logic/UI/Popup/Fish/PopupKeepFish.h"

#include "Scripts/Logic/Ads/AdsHelper.h"
#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishLevels.h"
#include "Scripts/Logic/FishGrow/FishManager.h"
#include "Scripts/Logic/FishGrow/FishPlayer.h"

namespace Game {
namespace {

void ReviveAtStart() {
    FishManager& manager = *FishManager::Instance();
    manager.ApplyStoredLevel();
    FishPlayer::Instance()->character->Revive(manager.startPointPlayer->Position());
}

void LoseFish() {
    // Reset before the revival, which applies the stored level.
    DataFish::currenExp.Set(0);
    DataFish::currenLevel.Set(1);
    ReviveAtStart();
    FishManager::Instance()->SetUpAiAfterPlayerDie();
}

}  // namespace

void PopupKeepFish::OnCreate() {
    CountdownPopup::OnCreate();
    btnFree->eventClick.Add(this, &PopupKeepFish::OnFreeClick);
}

void PopupKeepFish::OnFreeClick() {
    AdsHelper::ShowRewarded({this, [](bool earned) { earned ? ReviveAtStart() : LoseFish(); }},
                            AdsHelper::MiniGamePlacement("_Keep_Fish"));
    // Also stops the countdown, so time cannot run out and lose the fish while the advert's answer
    // is pending.
    Hide();
}

void PopupKeepFish::OnBtnCloseClick() {
    CountdownPopup::OnBtnCloseClick();
    LoseFish();
}

}  // namespace Game
