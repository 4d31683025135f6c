#include "Scripts/Logic/UI/Goosed/PopupGoBack.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/Ads/AdsHelper.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterFallDetector.h"
#include "Scripts/Logic/Course/CourseCompanion.h"
#include "Scripts/Logic/MiniGame/Mode.h"
#include "Scripts/Logic/Player/Player.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Game {
namespace {

bool IsCourse(Mode mode) {
    return mode == Mode::FrogJump || mode == Mode::Goosed;
}

Character& PlayersBody() {
    return *Player::Instance()->character;
}

void GiveUpInCourse() {
    Character& body = PlayersBody();
    if (body.state == Character::State::Die) {
        body.object.Get<CourseCompanion>()->ReturnToStart();
    } else {
        body.fallDetector->CheckReturnStart();
    }
}

void GiveUpInTower() {
    DataManager::currentIndexCheckpointGoosedTower.Set(-1);
    if (const auto screen = FindHook<IProgressScreen>()) screen->UpdateProgress();
}

}  // namespace

void PopupGoBack::OnCreate() {
    BasePopup::OnCreate();
    btnFree->eventClick.Add(this, &PopupGoBack::BtnFreeCLick);
    btnNoThanks->eventClick.Add(this, &PopupGoBack::OnBtnNothanksClick);
    if (btnClose) btnClose->eventClick.Add(this, &PopupGoBack::OnBtnNothanksClick);
}

void PopupGoBack::Show() {
    constexpr float kDeclineDelay = 1.5f;
    BasePopup::Show();
    if (ActiveMode() == Mode::GoosedTower) lastestLevel = DataManager::currentIndexCheckpointGoosedTower.Get();
    _reveal.Kill();
    _reveal = AfterRealTime(this, kDeclineDelay, [this] { RevealDecline(); });
    _countdown.Stop();
    _countdown = StartRoutine(StartCountdown());
    Cooldown(static_cast<float>(countdownTime));
}

void PopupGoBack::Hide() {
    BasePopup::Hide();
    _reveal.Kill();
    btnNoThanks->object.SetActive(false);
    _countdown.Stop();
}

void PopupGoBack::OnHideCompleted() {
    // A death while it was closing could not open it, and in a course nothing else revives the player.
    if (IsCourse(ActiveMode()) && PlayersBody().WasKilled()) object.SetActive(true);
}

void PopupGoBack::RevealDecline() {
    constexpr float kFadeSeconds = 0.5f;
    CanvasGroup& group = *btnNoThanks->object.Get<CanvasGroup>();
    group.alpha = 0;
    btnNoThanks->object.SetActive(true);
    _reveal = tween::Field(group, &CanvasGroup::alpha, 1, kFadeSeconds);
}

Task PopupGoBack::StartCountdown() {
    for (int left = countdownTime; left > 0; --left) {
        if (countdownText) countdownText->text = std::to_string(left);
        co_await Seconds(1);
    }
    if (countdownText) countdownText->text = "0";
    OnBtnNothanksClick();
}

void PopupGoBack::Cooldown(float seconds) {
    imgFill->fillAmount = 1;
    _fill.Kill();
    _fill = tween::Field(*imgFill, &Image::fillAmount, 0, seconds).SetEase(Ease::Linear);
}

void PopupGoBack::BtnFreeCLick() {
    const auto onReward = [this](bool earned) {
        if (earned) GrantReturn();
    };
    AdsHelper::ShowRewarded({this, onReward}, AdsHelper::MiniGamePlacement("_ BackToHighest_Checkpoint"));
}

void PopupGoBack::GrantReturn() {
    if (IsCourse(ActiveMode())) {
        PlayersBody().object.Get<CourseCompanion>()->Revive();
    } else if (const auto tower = FindHook<ITowerReturn>()) {
        tower->ReturnToCheckpoint(lastestLevel);
    }
    Hide();
}

void PopupGoBack::OnBtnNothanksClick() {
    if (IsCourse(ChosenMode())) GiveUpInCourse();
    if (ChosenMode() == Mode::GoosedTower) GiveUpInTower();
    AdsHelper::ShowInterstitialIfOK(AdsPlacement::PopupGoBack_BtnNoThanks);
    Hide();
}

}  // namespace Game
