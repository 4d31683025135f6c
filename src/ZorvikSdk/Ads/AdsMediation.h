#pragma once

#include "ZorvikSdk/Ads/IAdsManager.h"
#include "engine/services/AdService.h"
#include "engine/tween/Tween.h"

namespace Zorvik {

/// Drives the mediation service: keeps each full-screen format loaded, and reports every paid impression to
/// analytics, attribution and the log server.
class AdsMediation final : public Object, public IAdsManager {
public:
    AdsMediation();

    void ShowInterstitial(Callback<> onClosed, Callback<> onFailed) override;
    [[nodiscard]] bool IsInterstitialReady() const override { return IsReady(_interstitial); }
    void ShowRewarded(Callback<bool> onRewarded, Callback<> onFailed) override;
    [[nodiscard]] bool IsRewardedReady() const override { return IsReady(_rewarded); }
    void ShowAppOpen(Callback<> onClosed, Callback<> onFailed) override;
    [[nodiscard]] bool IsAppOpenReady() const override { return IsReady(_appOpen); }
    void ShowBanner() override;
    void HideBanner() override;
    void ReloadBanner() override {}
    void ShowMREC(AdsViewPosition position) override;
    void HideMREC() override;

    /// The log server's name for the format that has this unit id.
    [[nodiscard]] std::string_view GetAdsType(std::string_view unitId) const;

private:
    struct FullScreenUnit {
        AdFormat format;
        std::string id;
        /// Failed loads in a row, and the retry that the last one scheduled.
        int retryAttempt = 0;
        Tween retry;
        /// Of the advert being shown; one of the two is run, once.
        Callback<> onClosed, onFailed;
    };

    static bool IsReady(const FullScreenUnit& unit);
    static void Load(const FullScreenUnit& unit);
    static void Show(FullScreenUnit& unit, Callback<> onClosed, Callback<> onFailed);
    static void Finish(FullScreenUnit& unit, Callback<> answer);

    void OnServiceInitialized();
    void SetUpWithRetries(FullScreenUnit& unit);
    void SetUpAppOpen();
    void SetUpBanner();
    void ScheduleRetry(FullScreenUnit& unit);
    void OnRevenuePaid(const AdInfo& adInfo);
    void ReportToLogServer(const AdInfo& adInfo) const;

    FullScreenUnit _interstitial{AdFormat::Interstitial};
    FullScreenUnit _rewarded{AdFormat::Rewarded};
    FullScreenUnit _appOpen{AdFormat::AppOpen};
    std::string _bannerId, _rectangleId;
    bool _isRewarded = false;
    bool _isBannerLoaded = false;
    Event<> _eventBannerLoaded;
};

}  // namespace Zorvik
