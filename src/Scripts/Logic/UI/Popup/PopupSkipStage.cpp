/*
 * Asks for a rewarded advert and, if it is earned, closes the popup and skips the stage.
 */
#include "Scripts/Logic/UI/Popup/PopupSkipStage.h"

#include "Scripts/Logic/Ads/AdsHelper.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "engine/ui/Button.h"

namespace Game {

void PopupSkipStage::OnCreate() {
    BasePopup::OnCreate();
    btnSkip->eventClick.Add(this, &PopupSkipStage::OnSkipClick);
    btnNoThanks->eventClick.Add(this, [this] { Hide(); });
}

void PopupSkipStage::OnSkipClick() {
    const auto onReward = [this](bool earned) {
        if (!earned) return;
        Hide();
        // The current mode may have no skipper; the popup then closes and nothing is skipped.
        if (const auto skipper = FindHook<IStageSkipper>()) skipper->SkipStage();
    };
    AdsHelper::ShowRewarded({this, onReward}, AdsHelper::MiniGamePlacement("_Skip_Stage"));
}

}  // namespace Game
