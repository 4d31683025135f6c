/*
 * Gates, logs and paces advert requests before handing them to the `IAdsManager` held in
 * `State()`. Once a full-screen request has passed its checks, `BeginFullScreen` logs it, notes
 * the placement for the revenue report and stamps the pacing clock. The manager answers later
 * through callbacks that log the outcome, tell the caller and, on closing, stamp the clock again.
 * An interstitial may first wait behind the ads-break screen. `InitAds` must run first, as it
 * creates the manager.
 */
#include "ZorvikSdk/Ads/ZorvikAdsSdk.h"

#include "ZorvikSdk/Ads/AdsLoading.h"
#include "ZorvikSdk/Ads/AdsMediation.h"
#include "ZorvikSdk/Ads/ZorvikAppOpenManager.h"
#include "ZorvikSdk/Analytic/RemoteConfig.h"
#include "ZorvikSdk/AppUtils.h"
#include "ZorvikSdk/ZorvikConfig.h"
#include "ZorvikSdk/ZorvikSdk.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"

namespace Zorvik::ZorvikAdsSdk {
namespace {

using enum GameLoggerAdsType;
using enum GameLoggerAdsState;

constexpr const char* kPrefRemoveAds = "RemoveAds";
constexpr const char* kAppOpenPlacement = "AppOpen";
constexpr double kAppOpenGap = 30;
/// Full-screen adverts this early in the run do not hold back an app-open advert.
constexpr double kAppOpenGrace = 15;

// Null before `InitAds`, so callers test it before use.
IAdsManager* Manager() {
    return State().s_adsManager.get();
}

bool IsFreeAds() {
    const ZorvikConfig* config = ZorvikConfig::CONFIG();
    return config != nullptr && config->freeAds;
}

void StampPacingClock() {
    State().s_lastTimeShowInter = Time::Now();
}

/// What every format but the rewarded one asks first.
bool IsDue(float startDelay) {
    // This is clock time since the first open, carried across runs, while `HasGapPassed` measures
    // game time. With a delay of 60 and a first open at 1000, 1059 is refused and 1060 is due.
    const auto now = static_cast<double>(AppUtils::CurrentTimeSeconds());
    return !IsRemoveAds() && now - static_cast<double>(ZorvikSdk::State().timeFirstOpen) >= startDelay;
}

bool HasGapPassed(std::string_view format, double gap) {
    const double since = Time::Now() - State().s_lastTimeShowInter;
    // The tolerance lets a gap pass that falls short by rounding alone. With the last stamp at 100
    // and a gap of 30, a request at 120 is refused and one at 130 passes.
    if (since + Time::kTolerance >= gap) return true;
    Log::Info("{} not show: Time diff to last interstitial show time is not enough {:g}s", format, since);
    return false;
}

bool PassesInterstitialGate(std::string_view placement) {
    const RemoteConfig& remote = RemoteConfig::CONFIG();
    // The gap check comes last because it logs its refusal: the message then appears only when the
    // gap is what held the advert back.
    return !IsBlockInterstitial(placement) && !remote.IsUpAppVersion() &&
           remote.CheckInterstitialAvaiableInThisSession(placement) &&
           IsDue(remote.GetTimeStartToShowInterstitial(placement)) &&
           HasGapPassed("Interstitial", remote.GetTimeBetweenShowInterstitial(placement));
}

bool PassesAppOpenGate() {
    const RemoteConfig& remote = RemoteConfig::CONFIG();
    // The untouched clock, 0, also falls within the grace, so a run without adverts is not held
    // back. A stamp at 10 lets an app-open advert through at 12, but a stamp at 20 holds it until
    // about 50.
    return IsDue(remote.GetTimeStartToShowAppOpen()) && !remote.IsUpAppVersion() &&
           (State().s_lastTimeShowInter <= kAppOpenGrace || HasGapPassed("AppOpen", kAppOpenGap));
}

// Runs before the advert is displayed. `AdsMediation::ReportToLogServer` later picks up
// `placementTemp`, so it must be set before any revenue can arrive.
void BeginFullScreen(GameLoggerAdsType type, std::string_view placement, const KeyValues& parameters) {
    ZorvikSdk::LogAds(type, SHOW, placement, parameters);
    State().placementTemp = placement;
    StampPacingClock();
}

/// The caller's own failure must not keep the facade from finishing its books.
template <class... Args>
void Answer(const Callback<Args...>& caller, Args... args) {
    Guarded(caller.GetOwner(), [&] { caller(args...); });
}

/// What to do when the advert cannot be displayed: log that, and answer the caller with `args`.
template <class... Args>
Callback<> OnFailure(GameLoggerAdsType type, const std::string& placement, const KeyValues& parameters,
                     Callback<Args...> caller, Args... args) {
    // Captures by copy, the placement text and parameters included, because the failure may come
    // long after the arguments are gone.
    return {App::Current(), [=] {
                ZorvikSdk::LogAdsDisplayFailure(type, placement, parameters);
                caller(args...);
            }};
}

void StartInterstitial(const Callback<>& onClosed, const std::string& placement, const KeyValues& parameters) {
    const auto onHidden = [=] {
        Answer(onClosed);
        ZorvikSdk::LogAds(INTERSTITIAL, COMPLETE, placement, parameters);
        // Stamped again at the close, so the gap counts from the end of the advert: opened at 100
        // and closed at 130, a gap of 30 lasts until 160.
        StampPacingClock();
    };
    Manager()->ShowInterstitial({App::Current(), onHidden}, OnFailure(INTERSTITIAL, placement, parameters, onClosed));
}

}  // namespace

SharedState& State() {
    return Global<SharedState>();
}

void InitAds() {
    SharedState& state = State();
    state.s_lastTimeShowInter = 0;
    state.s_adsManager = std::make_unique<AdsMediation>();
    SceneObject::Create("ZorvikAppOpen").Add<ZorvikAppOpenManager>();
    // Matches `SetRemoveAds`, which stores 1 or 0.
    state.s_isRemoveAds = Prefs::GetInt(kPrefRemoveAds) == 1;
}

void SetRemoveAds(bool removeAds) {
    // The stored value serves later runs; the copy in the state makes the change count at once,
    // since `IsRemoveAds` does not read the preferences.
    Prefs::SetInt(kPrefRemoveAds, removeAds ? 1 : 0);
    State().s_isRemoveAds = removeAds;
}

bool IsRemoveAds() {
    return State().s_isRemoveAds;
}

void ShowBanner() {
    const RemoteConfig& remote = RemoteConfig::CONFIG();
    if (!Manager() || remote.IsUpAppVersion() || !IsDue(remote.GetTimeStartToShowBanner())) return;
    Log::Info("Show Banner");
    Manager()->ShowBanner();
}

void HideBanner() {
    if (Manager()) Manager()->HideBanner();
}

void ReloadBanner() {
    if (Manager()) Manager()->ReloadBanner();
}

bool ShowMREC(std::string_view /*placement*/, AdsViewPosition position) {
    if (IsFreeAds() || !IsDue(RemoteConfig::CONFIG().GetTimeStartToShowMREC())) return false;
    if (Manager()) Manager()->ShowMREC(position);
    return true;
}

void HideMREC() {
    if (Manager()) Manager()->HideMREC();
}

bool IsInterstitialReady() {
    return Manager() && Manager()->IsInterstitialReady();
}

bool IsBlockInterstitial(std::string_view placement) {
    return RemoteConfig::CONFIG().IsBlockInterstitial(placement);
}

bool CheckShowInterstitialAble(std::string_view placement) {
    // The manager is tested first and readiness last, so `IsInterstitialReady` is asked only once
    // the pacing allows an advert.
    return Manager() && !IsFreeAds() && PassesInterstitialGate(placement) && IsInterstitialReady();
}

bool ShowInterstitial(std::string_view placement, const KeyValues& parameters) {
    return ShowInterstitial({}, placement, parameters);
}

bool ShowInterstitial(Callback<> onClosed, std::string_view placement, const KeyValues& parameters) {
    if (!CheckShowInterstitialAble(placement)) {
        // The caller goes on as if an advert had closed. The result tells the cases apart: true
        // under `freeAds`, false for a refusal.
        onClosed();
        return IsFreeAds();
    }
    // Done before the ads break, not after it, so a second request made during the break already
    // meets a freshly stamped clock.
    BeginFullScreen(INTERSTITIAL, placement, parameters);
    Log::Info("ZorvikAdsSdk.placementTemp={}", placement);
    Log::Info("Show Interstitial");

    // `name` owns its text because `start` may run only after the break, when the view in
    // `placement` may no longer be valid.
    const auto start = [=, name = std::string(placement)] { StartInterstitial(onClosed, name, parameters); };
    if (RemoteConfig::CONFIG().IsAdsBreakEnable(placement) && AdsLoading::INSTANCE()) {
        AdsLoading::INSTANCE()->Show({App::Current(), start});
    } else {
        start();
    }
    return true;
}

bool IsRewardedReady() {
    return Manager() && Manager()->IsRewardedReady();
}

void ShowRewarded(Callback<bool> onReward, std::string_view placement, const KeyValues& parameters) {
    // Neither the start delay, the gap nor removed adverts hold back a rewarded advert. Under
    // `freeAds` the reward is granted without one; with none ready the answer is false.
    if (IsFreeAds() || !IsRewardedReady()) return onReward(IsFreeAds());
    BeginFullScreen(REWARDED, placement, parameters);
    Log::Info("Show Rewarded");

    const std::string name(placement);
    const auto onHidden = [=](bool rewarded) {
        // Closing early is logged as a failure, and the caller gets false.
        ZorvikSdk::LogAds(REWARDED, rewarded ? COMPLETE : FAIL, name, parameters);
        Answer(onReward, rewarded);
        StampPacingClock();
    };
    Manager()->ShowRewarded({App::Current(), onHidden}, OnFailure(REWARDED, name, parameters, onReward, false));
}

void ShowAppOpen(Callback<> actionComplete) {
    if (!Manager() || !PassesAppOpenGate() || IsFreeAds()) return actionComplete();
    // Nothing will be shown, but asking makes the manager load one for next time.
    if (!Manager()->IsAppOpenReady()) return Manager()->ShowAppOpen(actionComplete, actionComplete);

    BeginFullScreen(OPEN_ADS, kAppOpenPlacement, {});
    const auto onHidden = [=] {
        ZorvikSdk::LogAds(OPEN_ADS, COMPLETE, kAppOpenPlacement);
        Answer(actionComplete);
        StampPacingClock();
    };
    Manager()->ShowAppOpen({App::Current(), onHidden}, OnFailure(OPEN_ADS, kAppOpenPlacement, {}, actionComplete));
}

}  // namespace Zorvik::ZorvikAdsSdk
