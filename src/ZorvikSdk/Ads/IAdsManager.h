#pragma once

#include "ZorvikSdk/Base.h"
#include "engine/services/AdPosition.h"

namespace Zorvik {

using AdsViewPosition = AdPosition;

/// Shows adverts for the facade. Each full-screen request is answered once: by its close action, or by `onFailed`
/// when the advert could not be displayed.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    virtual void ShowInterstitial(Callback<> onClosed, Callback<> onFailed) = 0;
    [[nodiscard]] virtual bool IsInterstitialReady() const = 0;
    virtual void ShowRewarded(Callback<bool> onRewarded, Callback<> onFailed) = 0;
    [[nodiscard]] virtual bool IsRewardedReady() const = 0;
    /// With none ready, starts a load and runs `onClosed` at once.
    virtual void ShowAppOpen(Callback<> onClosed, Callback<> onFailed) = 0;
    [[nodiscard]] virtual bool IsAppOpenReady() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ReloadBanner() = 0;
    virtual void ShowMREC(AdsViewPosition position) = 0;
    virtual void HideMREC() = 0;
};

}  // namespace Zorvik
