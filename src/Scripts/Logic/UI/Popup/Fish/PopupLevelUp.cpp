/*
 * Fills in the player's current level and picture each time the popup opens, and offers an
 * interstitial before it closes.
 */
#include "Scripts/Logic/UI/Popup/Fish/PopupLevelUp.h"

#include "Scripts/Logic/Ads/AdsHelper.h"
#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishLevels.h"
#include "Scripts/Logic/FishGrow/FishPlayer.h"
#include "Scripts/Logic/UI/FishGrow/UiFish.h"
#include "engine/ui/Label.h"

namespace Game {

void PopupLevelUp::OnEnable() {
    BasePopup::OnEnable();
    _levelText->text = "You get to Level " + std::to_string(PlayerFishLevel());
    ShowFishPicture(*_levelImage, PlayerFishLevel());
}

void PopupLevelUp::OnBtnCloseClick() {
    AdsHelper::ShowInterstitialIfOK(AdsPlacement::PopupLevelUp_BtnClose);
    BasePopup::OnBtnCloseClick();
    // The chase flag is cleared on this path only, not by a plain `Hide`.
    FishPlayer::Instance()->character->hasBotChase = false;
}

}  // namespace Game
