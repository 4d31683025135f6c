/*
 * Trades a rewarded advert for a boost to the player's fish. The base class wires the free button,
 * asks for the advert and hides the popup at once; when the advert reports back as earned, it
 * plays the reward sound and calls the subclass's `Grant`. The manager, the player and its
 * character must exist by then.
 */
#include "Scripts/Logic/UI/Popup/Fish/FishOffers.h"

#include "Scripts/Logic/Ads/AdsHelper.h"
#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishLevels.h"
#include "Scripts/Logic/FishGrow/FishManager.h"
#include "Scripts/Logic/FishGrow/FishPlayer.h"
#include "Scripts/Logic/UI/FishGrow/UiFish.h"

namespace Game {
namespace {

constexpr float kCloseDelay = 1;
constexpr float kCloseFade = 1;
/// In real time.
constexpr float kBoostSeconds = 30;
constexpr float kStaminaSeconds = 60;

void SetDoubleXp(bool on) {
    FishManager::Instance()->doubleXp = on ? 2 : 1;
    FishManager::Instance()->PlayFxDoubleXP(on);
}

void SetShield(bool on) {
    FishPlayer::Instance()->character->movement->isSheild = on;
    FishManager::Instance()->PlayFxSheild(on);
}

// Takes a plain function, so the delayed call needs nothing from the popup but its lifetime as
// owner.
void RunBoost(Owner owner, void (*set)(bool on)) {
    set(true);
    AfterRealTime(owner, kBoostSeconds, [set] { set(false); });
}

}  // namespace

void FishOffer::OnCreate() {
    BasePopup::OnCreate();
    btnFree->eventClick.Add(this, &FishOffer::OnFreeClick);
}

void FishOffer::Show() {
    // The close button starts to appear after 1 s and is fully visible after 2 s.
    _close.Reveal(*btnClose, kCloseDelay, kCloseFade);
    BasePopup::Show();
}

void FishOffer::OnFreeClick() {
    const auto onReward = [this](bool earned) {
        // An advert that is not earned grants nothing, though the popup is closing anyway.
        if (!earned) return;
        PlaySoundAt(sfxReward, FishPlayer::Instance()->character->transform.Position());
        Grant();
    };
    AdsHelper::ShowRewarded({this, onReward}, AdsHelper::MiniGamePlacement(_suffix));
    Hide();
}

void PopupDoubleXp::Grant() {
    RunBoost(this, SetDoubleXp);
}

void PopupSheild::Grant() {
    RunBoost(this, SetShield);
}

void PopupStamina::Grant() {
    FishPlayer::Instance()->character->movement->SpeedUp(kStaminaSeconds);
}

void PopupGiantMode::Grant() {
    FishPlayer::Instance()->GaintFish();
}

void PopupGiantMode::OnBtnCloseClick() {
    AdsHelper::ShowInterstitialIfOK(AdsPlacement::PopupGianMode_BtnClose);
    FishOffer::OnBtnCloseClick();
}

void PopupEvolve::OnEnable() {
    FishOffer::OnEnable();
    // Done at each opening, as the level may have changed since the last one.
    ShowFishPicture(*_levelNImage, PlayerFishLevel() + 1);
}

void PopupEvolve::Grant() {
    // The new level must be stored before the manager is told to apply it.
    DataFish::currenLevel.Set(ClampFishLevel(PlayerFishLevel() + 1));
    FishManager::Instance()->ApplyStoredLevel();
}

}  // namespace Game
