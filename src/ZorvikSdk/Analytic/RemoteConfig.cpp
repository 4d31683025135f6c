/*
 * Holds the shared remote settings and answers the advert rules derived from them. `FromTexts`
 * builds a record from the remote texts, and `DecodeData` must then run to turn its `adsConfigStr`
 * into `adsConfig`, which the rules consult. The timing rules use the placement's own entry first,
 * then the general value, then a fallback constant; test mode overrides them all with 0.
 */
#include "ZorvikSdk/Analytic/RemoteConfig.h"

#include "ZorvikSdk/AppUtils.h"
#include "ZorvikSdk/Text.h"
#include "ZorvikSdk/ZorvikSdk.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/net/ForeignJson.h"

namespace Zorvik {
namespace {

// In seconds, for when there is no ads configuration.
constexpr float kFallbackCollapsibleGap = 30;
constexpr float kFallbackInterstitialStart = 60;
constexpr float kFallbackInterstitialGap = 40;

// The test flag lives beside the record, not in it, so assigning a new record to `CONFIG()` does
// not reset it.
struct Statics {
    RemoteConfig config;
    Event<> eventLoadConfigComplete;
    bool isTestMode = false;
};

// The single list of remote fields, shared by reading and writing; a field missing here is neither
// read nor written. `Config` is a parameter so that a const record works too.
template <class Config, class Visit>
void ForEachRemoteField(Config& config, Visit visit) {
    visit("testInt", config.testInt);
    visit("testStr", config.testStr);
    visit("upAppVersion", config.upAppVersion);
    visit("adsConfigStr", config.adsConfigStr);
    visit("logEnable", config.logEnable);
    visit("checkNoInternetEnable", config.checkNoInternetEnable);
    visit("ratioIAP", config.ratioIAP);
}

}  // namespace

RemoteConfig& RemoteConfig::CONFIG() {
    return Global<Statics>().config;
}

Event<>& RemoteConfig::eventLoadConfigComplete() {
    return Global<Statics>().eventLoadConfigComplete;
}

bool RemoteConfig::isTestMode() {
    return Global<Statics>().isTestMode;
}

void RemoteConfig::SetTestMode(bool testMode) {
    Global<Statics>().isTestMode = testMode;
}

RemoteConfig RemoteConfig::FromTexts(const std::map<std::string, std::string>& texts) {
    // Starts from the defaults, not from the current `CONFIG()`, so a key that is absent gets its
    // default back.
    RemoteConfig config;
    ForEachRemoteField(config, [&]<class T>(const char* key, T& field) {
        const auto text = texts.find(key);
        if (text == texts.end()) return;
        if constexpr (std::is_same_v<T, std::string>) {
            field = text->second;
        } else {
            const std::optional<T> value = ParseText<T>(text->second);
            if (!value) throw std::invalid_argument(fmt::format("\"{}\" has the wrong type", key));
            field = *value;
        }
    });
    return config;
}

// Writes `adsConfigStr` as raw text; the decoded `adsConfig` is left out.
std::string RemoteConfig::ToJson() const {
    nlohmann::ordered_json json;
    ForEachRemoteField(*this, [&](const char* key, const auto& field) { json[key] = field; });
    return ForeignJson::Write(json);
}

void RemoteConfig::DecodeData() {
    // With no text, `adsConfig` stays as it was.
    if (adsConfigStr.empty()) return;
    try {
        const nlohmann::json json = ForeignJson::Parse(adsConfigStr);
        // A JSON null removes the ads configuration, which brings the fallback constants into
        // play.
        adsConfig = json.is_null() ? std::nullopt : std::optional(AdsConfig::Read(json));
    } catch (const ForeignJson::Error& error) {
        Log::Warning("adsConfigStr is ignored: {}", error.what());
        // Unreadable text gives the default `AdsConfig`, not none, so its own default delays apply
        // instead of the fallback constants.
        adsConfig = AdsConfig();
    }
}

bool RemoteConfig::IsUpAppVersion() const {
    // Zero or less switches this off. With `upAppVersion` 12, version 11 gives false, and 12 and
    // 13 give true.
    return upAppVersion > 0 && AppUtils::GetAppVersion() >= upAppVersion;
}

bool RemoteConfig::IsShowAppOpenFirst() const {
    return !isTestMode() && adsConfig && !IsUpAppVersion() && adsConfig->showAppOpenFirst;
}

float RemoteConfig::GetTimeStartToShowBanner() const {
    return Delay(&AdsConfig::timeStartToShowBanner, 0);
}

float RemoteConfig::GetTimeStartToShowMREC() const {
    return Delay(&AdsConfig::timeStartToShowMREC, 0);
}

float RemoteConfig::GetTimeStartToShowAppOpen() const {
    return Delay(&AdsConfig::timeStartToShowAppOpen, 0);
}

float RemoteConfig::GetTimeBetweenShowBannerCollapsible() const {
    return Delay(&AdsConfig::timeBetweenShowBannerCollapsible, kFallbackCollapsibleGap);
}

bool RemoteConfig::CheckInterstitialAvaiableInThisSession(std::string_view interPlacement) const {
    const InterstitialConfig* entry = EntryFor(interPlacement);
    // A placement without an entry is allowed. With `sessionToShow` 3, session 2 is refused and
    // session 3 is accepted.
    return isTestMode() || entry == nullptr || ZorvikSdk::State().session >= entry->sessionToShow;
}

float RemoteConfig::GetTimeStartToShowInterstitial(std::string_view interPlacement) const {
    const InterstitialConfig* entry = EntryFor(interPlacement);
    // Test mode skips the entry so that `Delay` can answer 0.
    if (entry != nullptr && !isTestMode()) return entry->timeStartShow;
    return Delay(&AdsConfig::timeStartToShowInter, kFallbackInterstitialStart);
}

float RemoteConfig::GetTimeBetweenShowInterstitial(std::string_view interPlacement) const {
    const InterstitialConfig* entry = EntryFor(interPlacement);
    if (entry != nullptr && !isTestMode()) return entry->timeBetween;
    return Delay(&AdsConfig::timeBetweenShowInter, kFallbackInterstitialGap);
}

bool RemoteConfig::IsAdsBreakEnable(std::string_view placement) const {
    // Enabled unless an ads configuration says otherwise.
    return isTestMode() || !adsConfig || adsConfig->IsAdsBreakEnable(placement);
}

bool RemoteConfig::IsAdsBreakSmallRect() const {
    return !isTestMode() && adsConfig && adsConfig->isAdsBreakSmallRect;
}

// Unlike the timing rules, a disabled entry also holds in test mode.
bool RemoteConfig::IsBlockInterstitial(std::string_view placment) const {
    const InterstitialConfig* entry = EntryFor(placment);
    return entry != nullptr && !entry->enable;
}

// Null when there is no ads configuration; callers must check before use.
const InterstitialConfig* RemoteConfig::EntryFor(std::string_view placement) const {
    return adsConfig ? adsConfig->GetInterstitialConfig(placement) : nullptr;
}

float RemoteConfig::Delay(float AdsConfig::*general, float withoutAdsConfig) const {
    if (isTestMode()) return 0;
    return adsConfig ? (*adsConfig).*general : withoutAdsConfig;
}

}  // namespace Zorvik
