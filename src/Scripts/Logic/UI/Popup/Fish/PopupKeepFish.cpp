#include "Scripts/Logic/UI/Popup/Fish/PopupKeepFish.h"

#include "Scripts/Logic/Ads/AdsHelper.h"
#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishLevels.h"
#include "Scripts/Logic/FishGrow/FishManager.h"
#include "Scripts/Logic/FishGrow/FishPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Game {
namespace {

constexpr float kCloseDelay = 1.5f;
constexpr float kCloseFade = 0.5f;

void ReviveAtStart() {
    FishManager& manager = *FishManager::Instance();
    manager.ApplyStoredLevel();
    FishPlayer::Instance()->character->Revive(manager.startPointPlayer->Position());
}

void LoseFish() {
    DataFish::currenExp.Set(0);
    DataFish::currenLevel.Set(1);
    ReviveAtStart();
    FishManager::Instance()->SetUpAiAfterPlayerDie();
}

}  // namespace

void PopupKeepFish::OnCreate() {
    BasePopup::OnCreate();
    btnFree->eventClick.Add(this, &PopupKeepFish::OnFreeClick);
}

void PopupKeepFish::Show() {
    BasePopup::Show();
    _close.Reveal(*btnClose, kCloseDelay, kCloseFade);
    _countdown.Stop();
    _countdown = StartRoutine(CountDown());
    _tw.Kill();
    imgFill->fillAmount = 1;
    _tw = tween::Field(*imgFill, &Image::fillAmount, 0, countdownTime).SetEase(Ease::Linear);
}

void PopupKeepFish::Hide() {
    BasePopup::Hide();
    _countdown.Stop();
    _close.Conceal(*btnClose);
}

Task PopupKeepFish::CountDown() {
    for (auto left = static_cast<int>(std::ceil(countdownTime)); left > 0; --left) {
        countdownText->text = std::to_string(left);
        co_await Seconds(1);
    }
    countdownText->text = "0";
    LoseFish();
    Hide();
}

void PopupKeepFish::OnFreeClick() {
    AdsHelper::ShowRewarded({this, [](bool earned) { earned ? ReviveAtStart() : LoseFish(); }},
                            AdsHelper::MiniGamePlacement("_Keep_Fish"));
    Hide();
}

void PopupKeepFish::OnBtnCloseClick() {
    BasePopup::OnBtnCloseClick();
    LoseFish();
}

}  // namespace Game
