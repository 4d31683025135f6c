#pragma once

#include <string>
#include <string_view>

#include "Scripts/Game.h"
#include "Scripts/Logic/Ads/AdsPlacement.h"

/// The game's only way to the SDK's adverts.
namespace Game::AdsHelper {

/// The member's name in lower case.
std::string NameOf(AdsPlacement placement);
/// The chosen mini-game's scene name followed by `suffix`; the active scene's, when it was reached without a choice.
std::string MiniGamePlacement(std::string_view suffix);

void ShowBanner();
void HideBanner();

bool IsInterstitialOKToShow(AdsPlacement placement);
/// Does nothing while the stored interstitial switch is off. Ask `IsInterstitialOKToShow` first.
void ShowInterstitial(AdsPlacement placement);
void ShowInterstitial(std::string_view placement);
/// As `ShowInterstitial`, but an error is logged instead of reaching the caller.
void ShowInterstitialBreak(AdsPlacement placement);
/// The usual pair: asks, and shows the advert when the answer is yes.
void ShowInterstitialIfOK(AdsPlacement placement);
/// The same, unless the start-up object has switched the adverts at checkpoints off.
void ShowCheckpointInterstitial(AdsPlacement placement);

/// `onReward` is told whether the reward was earned; at once, that it was not, when no advert is ready.
void ShowRewarded(const Callback<bool>& onReward, std::string_view placement);
void ShowRewarded(const Callback<bool>& onReward, AdsPlacement placement);

}  // namespace Game::AdsHelper
