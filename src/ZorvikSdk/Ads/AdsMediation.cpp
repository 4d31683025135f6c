/*
 * Adapts the mediation service to `IAdsManager`. The constructor copies the unit ids and starts
 * the service; once that is up, `OnServiceInitialized` subscribes to its events and begins the
 * loads. A show request parks its callbacks in the format's unit, and the later hidden or
 * display-failed event takes them out through `Finish`, which answers the caller and loads the
 * next advert. Paid impressions go a separate way, through `OnRevenuePaid`.
 */
#include "ZorvikSdk/Ads/AdsMediation.h"

#include "ZorvikSdk/Ads/ZorvikAdsSdk.h"
#include "ZorvikSdk/Ads/ZorvikAppOpenManager.h"
#include "ZorvikSdk/ZorvikConfig.h"
#include "ZorvikSdk/ZorvikSdk.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"

namespace Zorvik {
namespace {

// What the revenue reports call the mediation service.
constexpr const char* kAnalyticsPlatform = "AppLovin";
constexpr const char* kAttributionSource = "applovin_max_sdk";
constexpr const char* kCurrency = "USD";
constexpr float kRevenueReportDelay = 0.1f;
/// Retries wait 2, 4, 8, ... seconds, up to two to this power.
constexpr int kLargestBackOffExponent = 6;

AdService& Service() {
    return AdService::Current();
}

}  // namespace

AdsMediation::AdsMediation() {
    // Without a config the ids stay empty, and the set-up steps skip a format whose id is empty.
    if (const ZorvikConfig* config = ZorvikConfig::CONFIG()) {
        _interstitial.id = config->maxInterstitial;
        _rewarded.id = config->maxRewarded;
        _appOpen.id = config->maxAppOpen;
        _bannerId = config->maxBanner;
        _rectangleId = config->maxMREC;
    }
    // Subscribed before `Initialize`, so that the event is caught even if it is raised during that
    // call.
    Service().eventInitialized.Add(this, &AdsMediation::OnServiceInitialized);
    Service().Initialize();
}

void AdsMediation::ShowInterstitial(Callback<> onClosed, Callback<> onFailed) {
    Show(_interstitial, std::move(onClosed), std::move(onFailed));
}

void AdsMediation::ShowRewarded(Callback<bool> onRewarded, Callback<> onFailed) {
    // Cleared for each show, so that a reward from an earlier advert cannot count for this one.
    // `rewardReceived` sets it, and the closure below reads it when the advert closes, not now.
    _isRewarded = false;
    Show(_rewarded, {this, [this, onRewarded] { onRewarded(_isRewarded); }}, std::move(onFailed));
}

void AdsMediation::ShowAppOpen(Callback<> onClosed, Callback<> onFailed) {
    if (IsReady(_appOpen)) return Show(_appOpen, std::move(onClosed), std::move(onFailed));
    // With no unit id there is nothing to load, but the caller is still answered.
    if (!_appOpen.id.empty()) Load(_appOpen);
    onClosed();
}

void AdsMediation::ShowBanner() {
    Service().SetPanelVisible(AdFormat::Banner, true);
}

void AdsMediation::HideBanner() {
    Service().SetPanelVisible(AdFormat::Banner, false);
}

void AdsMediation::ShowMREC(AdsViewPosition position) {
    const Ref<AdPanel> panel = Service().Panel(AdFormat::Rectangle);
    // Without a panel the request is dropped, not kept for later.
    if (!panel) return;
    panel->position = position;
    panel->autoRefresh = true;
    Service().SetPanelVisible(AdFormat::Rectangle, true);
}

void AdsMediation::HideMREC() {
    Service().SetPanelVisible(AdFormat::Rectangle, false);
    if (const Ref<AdPanel> panel = Service().Panel(AdFormat::Rectangle)) panel->autoRefresh = false;
}

std::string_view AdsMediation::GetAdsType(std::string_view unitId) const {
    if (unitId == _interstitial.id) return "INTERSTITIAL";
    if (unitId == _rewarded.id) return "REWARDED";
    if (unitId == _bannerId) return "BANNER";
    if (unitId == _appOpen.id) return "OPEN_ADS";
    return unitId == _rectangleId ? "MREC" : "UNKNOWN";
}

bool AdsMediation::IsReady(const FullScreenUnit& unit) {
    return Service().IsReady(unit.format, unit.id);
}

void AdsMediation::Load(const FullScreenUnit& unit) {
    Service().Load(unit.format, unit.id);
}

void AdsMediation::Show(FullScreenUnit& unit, Callback<> onClosed, Callback<> onFailed) {
    unit.onClosed = std::move(onClosed);
    unit.onFailed = std::move(onFailed);
    Service().Show(unit.format, unit.id);
}

void AdsMediation::Finish(FullScreenUnit& unit, Callback<> answer) {
    // Both callbacks are cleared before the answer runs: if the answer shows another advert of
    // this format, the callbacks which that stores are not wiped afterwards. `answer` is taken by
    // value, so clearing the unit does not empty it.
    unit.onClosed = unit.onFailed = {};
    Guarded(answer.GetOwner(), answer);
    Load(unit);
}

void AdsMediation::OnServiceInitialized() {
    SetUpWithRetries(_interstitial);
    SetUpWithRetries(_rewarded);
    Service().Events(AdFormat::Rewarded).rewardReceived.Add(this, [this] { _isRewarded = true; });
    SetUpBanner();
    SetUpAppOpen();
    if (!_rectangleId.empty()) Service().CreatePanel(AdFormat::Rectangle, _rectangleId, AdPosition::TopCenter);

    // The lambdas copy a pointer to the member unit, not a reference to the loop variable, which
    // is gone by the time an event arrives. They read the callbacks at that moment, and so get
    // those of the latest show.
    for (FullScreenUnit* unit : {&_interstitial, &_rewarded, &_appOpen}) {
        AdEvents& events = Service().Events(unit->format);
        events.hidden.Add(this, [unit] { Finish(*unit, unit->onClosed); });
        events.displayFailed.Add(this, [unit] { Finish(*unit, unit->onFailed); });
    }
    // Revenue is followed for every format, banner and rectangle included, unlike the closing
    // events above.
    for (int format = 0; format < static_cast<int>(AdFormat::Count); ++format) {
        Service().Events(static_cast<AdFormat>(format)).revenuePaid.Add(this, &AdsMediation::OnRevenuePaid);
    }
}

void AdsMediation::SetUpWithRetries(FullScreenUnit& unit) {
    if (unit.id.empty()) return;
    AdEvents& events = Service().Events(unit.format);
    // A successful load ends the run of failures, so the next failure waits 2 seconds again. Both
    // handlers are in place before the first load starts.
    events.loaded.Add(this, [&unit] { unit.retryAttempt = 0; });
    events.loadFailed.Add(this, [this, &unit] { ScheduleRetry(unit); });
    Load(unit);
}

void AdsMediation::SetUpAppOpen() {
    // A failed app-open load has no timed retry here; the next load comes from `ShowAppOpen`
    // finding none ready, or from `Finish`.
    if (_appOpen.id.empty()) return;
    Service().Events(AdFormat::AppOpen).loaded.Add(this, [] {
        if (const auto manager = ZorvikAppOpenManager::INSTANCE()) manager->CheckShowAppOpenFirst();
    });
    Load(_appOpen);
}

void AdsMediation::SetUpBanner() {
    if (_bannerId.empty()) return;
    Service().Events(AdFormat::Banner).loaded.Add(this, [this] {
        _isBannerLoaded = true;
        _eventBannerLoaded.Raise();
    });
    Service().CreatePanel(AdFormat::Banner, _bannerId, AdPosition::BottomCenter);
}

void AdsMediation::ScheduleRetry(FullScreenUnit& unit) {
    // The count goes up before the shift: the first failure waits 1 << 1 = 2 seconds, the sixth
    // 64, and the seventh also 64 because the exponent stops at 6.
    const int seconds = 1 << std::min(kLargestBackOffExponent, ++unit.retryAttempt);
    // Drops the earlier timer, so that a unit has at most one retry pending.
    unit.retry.Kill();
    unit.retry = AfterRealTime(this, static_cast<float>(seconds), [&unit] { Load(unit); });
}

void AdsMediation::OnRevenuePaid(const AdInfo& adInfo) {
    AnalyticsService::Current().LogEvent("ad_impression", {{"ad_platform", kAnalyticsPlatform},
                                                           {"ad_source", adInfo.networkName},
                                                           {"ad_unit_name", adInfo.unitId},
                                                           {"ad_format", adInfo.placement},
                                                           {"value", adInfo.revenue},
                                                           {"currency", kCurrency}});
    AttributionService::Current().TrackAdRevenue(
        {kAttributionSource, {adInfo.revenue, kCurrency}, adInfo.networkName, adInfo.unitId, adInfo.placement});
    // The closure holds its own copy of `adInfo`, as the reference may not outlive this call.
    AfterRealTime(this, kRevenueReportDelay, [this, adInfo] { ReportToLogServer(adInfo); });
}

void AdsMediation::ReportToLogServer(const AdInfo& adInfo) const {
    const std::string_view type = GetAdsType(adInfo.unitId);
    // A banner impression can arrive while a full-screen advert's placement is still waiting to be
    // reported, so it leaves `placementTemp` alone. The other types take the text and empty it, so
    // one placement is not reported twice.
    const std::string placement = type == "BANNER" ? "Banner" : std::exchange(ZorvikAdsSdk::State().placementTemp, {});
    ZorvikSdk::LogAdsRevenue(type, adInfo.revenue, kCurrency, adInfo.networkName, adInfo.unitId, placement);
}

}  // namespace Zorvik
