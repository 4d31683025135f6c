#include "Scripts/Logic/UI/Goosed/PopupGoBack.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/Ads/AdsHelper.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterFallDetector.h"
#include "Scripts/Logic/Course/CourseCompanion.h"
#include "Scripts/Logic/MiniGame/Mode.h"
#include "Scripts/Logic/Player/Player.h"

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
    DataManager::currentIndexCheckpointGoosedTower.Set(DataManager::kNotStarted);
    if (const auto screen = FindHook<IProgressScreen>()) screen->UpdateProgress();
}

}  // namespace

void PopupGoBack::OnCreate() {
    CountdownPopup::OnCreate();
    btnFree->eventClick.Add(this, &PopupGoBack::BtnFreeCLick);
    btnNoThanks->eventClick.Add(this, &PopupGoBack::OnBtnNothanksClick);
    if (btnClose) btnClose->eventClick.Add(this, &PopupGoBack::OnBtnNothanksClick);
}

void PopupGoBack::Show() {
    CountdownPopup::Show();
    if (ActiveMode() == Mode::GoosedTower) lastestLevel = DataManager::currentIndexCheckpointGoosedTower.Get();
}

void PopupGoBack::OnHideCompleted() {
    // A death while it was closing could not open it, and in a course nothing else revives the player.
    if (IsCourse(ActiveMode()) && PlayersBody().WasKilled()) object.SetActive(true);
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
