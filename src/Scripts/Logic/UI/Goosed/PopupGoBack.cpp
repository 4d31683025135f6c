/*
 * Offers a way back to lost progress for an advert, and otherwise lets the mode carry out the
 * refusal. What returning or refusing means is left to the mode's `IWayBack`, which is looked up
 * afresh at each use. The popup only words the refusal, passes on the answer and hides. Should the
 * mode still await an answer once it is hidden, it comes up again.
 */
#include "Scripts/Logic/UI/Goosed/PopupGoBack.h"

#include "Scripts/Logic/Ads/AdsHelper.h"
#include "Scripts/Logic/MiniGame/ModeRules.h"
#include "engine/ui/Label.h"

namespace Game {
namespace {

/// None outside the modes that have a way back. A mode that has one must implement it.
Ref<IWayBack> WayBack() {
    // The rules are asked first, so that a missing hook throws only in a mode that promises a way
    // back.
    if (!ActiveRules().wayBack) return nullptr;
    const Ref<IWayBack> wayBack = FindHook<IWayBack>();
    if (!wayBack) throw std::logic_error("the mode offers a way back, but its scene has no IWayBack");
    return wayBack;
}

}  // namespace

std::string_view PopupGoBack::CaptionOf(Decline outcome) {
    switch (outcome) {
        case Decline::ToStart: return "No, back to the start";
        case Decline::GoOnFromHere: return "No, go on from here";
        case Decline::GoOnFromNearestCheckpoint: return "No, go on from the nearest checkpoint";
        case Decline::ForgetProgress: return "No, lose my progress";
    }
    return "";  // not reached: every outcome has its case
}

void PopupGoBack::OnCreate() {
    CountdownPopup::OnCreate();
    btnFree->eventClick.Add(this, &PopupGoBack::BtnFreeCLick);
    btnNoThanks->eventClick.Add(this, &PopupGoBack::OnBtnNothanksClick);
    // Closing counts as a refusal, so it cannot be used to dodge the question. This button is
    // optional.
    if (btnClose) btnClose->eventClick.Add(this, &PopupGoBack::OnBtnNothanksClick);
}

void PopupGoBack::Show() {
    CountdownPopup::Show();
    SayWhatDeclineDoes();
}

// Rewrites the caption each frame while showing, because the outcome of a refusal can change.
void PopupGoBack::OnLateUpdate() {
    // The player may still be falling, or die meanwhile.
    if (isShowing) SayWhatDeclineDoes();
}

void PopupGoBack::SayWhatDeclineDoes() {
    const Ref<IWayBack> wayBack = WayBack();
    if (wayBack && txtNoThanks) txtNoThanks->text = CaptionOf(wayBack->WhatDeclineDoes());
}

void PopupGoBack::OnHideCompleted() {
    const Ref<IWayBack> wayBack = WayBack();
    if (wayBack && wayBack->AwaitsAnswer()) object.SetActive(true);
}

void PopupGoBack::BtnFreeCLick() {
    const auto onReward = [this](bool earned) {
        // Without the reward nothing happens here: the popup stays up and both answers remain
        // open.
        if (earned) GrantReturn();
    };
    AdsHelper::ShowRewarded({this, onReward}, AdsHelper::MiniGamePlacement("_ BackToHighest_Checkpoint"));
}

void PopupGoBack::GrantReturn() {
    // The mode is told before hiding, because `OnHideCompleted` asks it whether an answer is still
    // due.
    if (const auto wayBack = WayBack()) wayBack->GoBack();
    Hide();
}

void PopupGoBack::OnBtnNothanksClick() {
    // Also told before `Hide`, and before the advert, so the refusal does not depend on whether
    // one is shown.
    if (const auto wayBack = WayBack()) wayBack->GiveUp();
    AdsHelper::ShowInterstitialIfOK(AdsPlacement::PopupGoBack_BtnNoThanks);
    Hide();
}

}  // namespace Game
