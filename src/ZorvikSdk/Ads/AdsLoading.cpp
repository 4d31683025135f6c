/*
 * Shows one of two ads-break layouts, waits, then hides both and runs the caller's action.
 */
#include "ZorvikSdk/Ads/AdsLoading.h"

#include "ZorvikSdk/Analytic/RemoteConfig.h"

namespace Zorvik {

void AdsLoading::Show(Callback<> actionComplete) {
    const bool small = RemoteConfig::CONFIG().IsAdsBreakSmallRect();
    smallRect->SetActive(small);
    fullRect->SetActive(!small);
    // Stopping the earlier wait keeps it from hiding the new break too soon.
    _delayRoutine.Stop();
    _delayRoutine = StartRoutine(HideLater(std::move(actionComplete)));
}

Task AdsLoading::HideLater(Callback<> actionComplete) {
    co_await Seconds(displayDuration);
    smallRect->SetActive(false);
    fullRect->SetActive(false);
    actionComplete();
}

}  // namespace Zorvik
