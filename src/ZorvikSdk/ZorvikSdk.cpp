/*
 * Keeps the play and session counts in Prefs, starts the services and turns the game's calls into
 * events for `ZorvikLog`, some of which also go to analytics or attribution. The functions share
 * one `SharedState`, which `InitOnStartup` fills and finally marks as initialized. Play, ad and
 * custom events pass `IsLogging`, then for plays and ads a throttle, and `Send` adds the fixed
 * parameters to the caller's own. Revenue calls need only the initialized mark, so neither the
 * remote `logEnable` nor the throttle holds them back.
 */
#include "ZorvikSdk/ZorvikSdk.h"

#include "ZorvikSdk/Ads/ZorvikAdsSdk.h"
#include "ZorvikSdk/Analytic/AnalyticsManager.h"
#include "ZorvikSdk/Analytic/AttributionManager.h"
#include "ZorvikSdk/Analytic/RemoteConfig.h"
#include "ZorvikSdk/AppUtils.h"
#include "ZorvikSdk/Scene/PopupRating.h"
#include "ZorvikSdk/Text.h"
#include "ZorvikSdk/ZorvikConfig.h"
#include "ZorvikSdk/ZorvikLog.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/ForeignJson.h"
#include "engine/storage/Prefs.h"

namespace Zorvik::ZorvikSdk {
namespace {

constexpr const char* kPrefTimeFirstOpen = "pref_time_first_open";
constexpr const char* kPrefCountPlay = "pref_count_play";
constexpr const char* kPrefSession = "pref_session";
constexpr double kThrottleSeconds = 0.3;

// `at` throws `std::out_of_range` for a value beyond the table, where plain indexing would read
// past its end.
template <class Enum, size_t N>
const char* NameIn(const std::array<const char*, N>& names, Enum member) {
    return names.at(static_cast<size_t>(member));
}
// Each table is indexed by its enumerator's value, so it must keep the enum's order:
// `REWARDED_INTER` is 2 and finds the third name. A new enumerator needs its name at the same
// place.
constexpr std::array kAdsTypeNames{"INTERSTITIAL", "REWARDED", "REWARDED_INTER", "OPEN_ADS"};
constexpr std::array kAdsStateNames{"SHOW", "COMPLETE", "FAIL"};
constexpr std::array kPlayStateNames{"PLAY", "WIN", "LOSE"};

// The time is stored as text and read back as 64 bits. Text that gives no number counts as 0,
// which stands for "never stored", and the present time then takes its place for good.
int64_t LoadTimeFirstOpen() {
    if (const int64_t stored = ParseText<int64_t>(Prefs::GetString(kPrefTimeFirstOpen)).value_or(0)) return stored;
    const int64_t now = AppUtils::CurrentTimeSeconds();
    Prefs::SetString(kPrefTimeFirstOpen, std::to_string(now));
    return now;
}

// Stays at the largest int, since going past it would be undefined behaviour.
int OneMore(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

// The initialized mark is tested first, so the remote configuration is not consulted before the
// start-up has ended.
bool IsLogging() {
    return State().isInitialized && RemoteConfig::CONFIG().logEnable;
}

// Only a call that passes moves `lastTime`, so refused calls do not prolong the wait: of calls at
// 10.0, 10.2 and 10.4 seconds, the second is refused and the third passes, being measured from
// 10.0.
bool PassThrottle(double& lastTime) {
    if (Time::RealNow() - lastTime + Time::kTolerance < kThrottleSeconds) return false;
    lastTime = Time::RealNow();
    return true;
}

// Names and values alternate in one flat list, so `more` must hold an even number of items. They
// go after the caller's.
void Send(std::string_view logName, KeyValues keyValues, std::initializer_list<LogValue> more) {
    keyValues.insert(keyValues.end(), more);
    ZorvikLog::Log(logName, keyValues);
}

void SendAds(GameLoggerAdsType type, GameLoggerAdsState state, std::string_view placement, KeyValues keyValues) {
    Send("log_ads", std::move(keyValues),
         {"type", NameIn(kAdsTypeNames, type), "state", NameIn(kAdsStateNames, state), "placement", placement});

    using enum GameLoggerAdsType;
    using enum GameLoggerAdsState;
    // Analytics hears of just these three combinations; the others reach the log server alone.
    if (type == INTERSTITIAL && state == SHOW) AnalyticsManager::Log("ad_show_interstitial");
    if (type == REWARDED && state == SHOW) AnalyticsManager::Log("ad_show_rewarded");
    if (type == REWARDED && state == COMPLETE) AnalyticsManager::Log("ad_complete_rewarded");
}

}  // namespace

SharedState& State() {
    return Global<SharedState>();
}

void InitOnStartup() {
    SharedState& state = State();
    engine::Log::Info("Zorvik SDK RuntimeInit");
    state.timeFirstOpen = LoadTimeFirstOpen();
    state.countPlay = Prefs::GetInt(kPrefCountPlay);
    state.session = OneMore(Prefs::GetInt(kPrefSession));
    // Saved before any service starts, so a launch whose start-up throws further down still counts
    // as a session.
    Prefs::SetInt(kPrefSession, state.session);
    engine::Log::Info("Game Start Session {}", state.session);

    ZorvikConfig::Init();
    ZorvikLog::Init();
    AttributionManager::Init();
    AnalyticsManager::Init();
    ZorvikAdsSdk::InitAds();
    // Must stay last: when an `Init` above throws, the mark stays false and the event functions go
    // on dropping what they are given.
    state.isInitialized = true;
}

void SetAbTestId(int abTestId) {
    State().abTestId = abTestId;
}

void ShowRating() {
    PopupRating::ShowRate();
}

// Text that does not parse and a JSON error thrown by `read` both give false; exceptions of other
// types reach the caller. `read` may have filled part of its target by then, which is why
// `GetData` returns the default instead of the record.
bool ReadData(const std::function<void(const nlohmann::json&)>& read) {
    try {
        read(ForeignJson::Parse(ZorvikLog::GetData()));
        return true;
    } catch (const ForeignJson::Error&) {
        return false;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

void LogEvent(std::string_view eventName, KeyValues keyValues) {
    if (IsLogging()) Send("log_evt", std::move(keyValues), {"eventName", eventName});
}

void Log(std::string_view logName, const KeyValues& keyValues) {
    if (IsLogging()) ZorvikLog::Log(logName, keyValues);
}

void LogPlay(GameLoggerLevelPlayState state, KeyValues keyValues) {
    if (state == GameLoggerLevelPlayState::PLAY) {
        // From the store, so that a play before the start-up does not reset the count.
        State().countPlay = OneMore(Prefs::GetInt(kPrefCountPlay));
        // Counted and saved ahead of the checks below, so a play counts even when its event is not
        // sent.
        Prefs::SetInt(kPrefCountPlay, State().countPlay);
    }
    // `IsLogging` comes first so that an event dropped by it does not use up the throttle. The
    // play states share one time: a WIN 0.2 seconds after a PLAY that was sent is dropped.
    if (!IsLogging() || !PassThrottle(State().lastTimeLogPlay)) return;
    Send("log_play", std::move(keyValues), {"state", NameIn(kPlayStateNames, state)});
}

// All ad types and states share one time, and a throttled event is lost to analytics as well as to
// the log server.
void LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state, std::string_view placement, KeyValues keyValues) {
    if (IsLogging() && PassThrottle(State().lastTimeLogAds)) SendAds(adsType, state, placement, std::move(keyValues));
}

void LogAdsDisplayFailure(GameLoggerAdsType adsType, std::string_view placement, KeyValues keyValues) {
    // Leaves `lastTimeLogAds` alone, so a failure does not hold back the next ad event either.
    if (IsLogging()) SendAds(adsType, GameLoggerAdsState::FAIL, placement, std::move(keyValues));
}

void LogAdsRevenue(std::string_view type, double revenue, std::string_view currency, std::string_view networkName,
                   std::string_view adsUnit, std::string_view placement) {
    if (!State().isInitialized) return;
    if (type.empty()) type = "INTERSTITIAL";
    if (placement.empty()) placement = "UNKNOWN";
    ZorvikLog::Log("log_revenue", {"type", type, "revenue", revenue, "currency", currency, "networkName", networkName,
                                   "adsUnit", adsUnit, "placement", placement});
}

void LogIAPRevenue(double localizedPrice, const std::string& isoCurrencyCode, const std::string& productId,
                   const std::string& transactionID, std::string_view transactionData,
                   std::string_view transactionSign) {
    if (!State().isInitialized) return;
    // The reply may come after this function has returned, so the lambda holds its own copies of
    // the price and the strings. The receipt and signature are views that it does not use, and so
    // does not capture.
    const auto onValidated = [=](const Response& reply) {
        // A status other than 0 ends here, with the revenue reported neither to attribution nor to
        // the log server.
        if (reply.status != 0) return engine::Log::Warning("Validate IAP Failed: {}", reply.message);
        engine::Log::Info("Validate IAP Success");
        AttributionManager::LogIAPRevenue(localizedPrice, isoCurrencyCode);
        ZorvikLog::Log("log_revenue", {"type", "IAP", "revenue", localizedPrice, "currency", isoCurrencyCode,
                                       "productId", productId, "orderId", transactionID});
    };
    ZorvikLog::ValidateIAP({App::Current(), onValidated},
                           {"revenue", localizedPrice, "currency", isoCurrencyCode, ZorvikLog::kReceiptKey,
                            transactionData, ZorvikLog::kSignatureKey, transactionSign});
}

}  // namespace Zorvik::ZorvikSdk
