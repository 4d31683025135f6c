#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ZorvikSdk/Ads/IAdsManager.h"
#include "ZorvikSdk/LogValue.h"

/// Decides whether an advert may be shown now, logs it and has it shown. A refusal answers the caller at once; before
/// `InitAds` everything is refused, unless `freeAds` stands in for the advert. `parameters` only go into the log.
namespace Zorvik::ZorvikAdsSdk {

struct SharedState {
    /// Null until `InitAds`. A test may put its own here.
    std::unique_ptr<IAdsManager> s_adsManager;
    /// The pacing clock: the game time at which a full-screen advert last began or ended.
    double s_lastTimeShowInter = 0;
    double s_lastTimeShowBannerCollapsible = 0;
    bool s_isRemoveAds = false;
    /// The last full-screen advert's placement, until its revenue has been reported.
    std::string placementTemp;
};
SharedState& State();

void InitAds();
void SetRemoveAds(bool removeAds);
bool IsRemoveAds();

void ShowBanner();
void HideBanner();
void ReloadBanner();
bool ShowMREC(std::string_view placement, AdsViewPosition position);
void HideMREC();

bool IsInterstitialReady();
bool IsBlockInterstitial(std::string_view placement);
bool CheckShowInterstitialAble(std::string_view placement);
/// True when an advert is shown or `freeAds` stands in for one.
bool ShowInterstitial(std::string_view placement, const KeyValues& parameters = {});
bool ShowInterstitial(Callback<> onClosed, std::string_view placement, const KeyValues& parameters = {});

bool IsRewardedReady();
/// `onReward` is answered once, with true when the reward was earned.
void ShowRewarded(Callback<bool> onReward, std::string_view placement, const KeyValues& parameters = {});

void ShowAppOpen(Callback<> actionComplete = {});

}  // namespace Zorvik::ZorvikAdsSdk
