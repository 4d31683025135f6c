/*
 * Starts analytics, then fetches the remote configuration and installs it as
 * `RemoteConfig::CONFIG()`. `Init` asks for a dependency check, whose callback marks analytics
 * ready, logs the login and begins the fetch; the fetch in turn calls back `LoadRemoteConfig`. The
 * getters read single remote values by key, with fallbacks.
 */
#include "ZorvikSdk/Analytic/AnalyticsManager.h"

#include "ZorvikSdk/Analytic/RemoteConfig.h"
#include "ZorvikSdk/Text.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/RemoteConfigService.h"

namespace Zorvik::AnalyticsManager {
namespace {

constexpr std::chrono::milliseconds kFetchTimeout{10'000};
constexpr std::chrono::milliseconds kMinimumFetchInterval{1'000};

struct Statics {
    bool ready = false;
    std::map<std::string, LogValue> defaultConfig;
};

void OnDependenciesChecked(AnalyticsService::Status status) {
    const bool ready = Global<Statics>().ready = status == AnalyticsService::Status::Available;
    const char* statusName = ready ? "Available" : "Unavailable";
    engine::Log::Info("Analytics dependency status: {}", statusName);
    // Without the dependencies neither the login event nor the fetch happens, and `RemoteConfig`
    // keeps the values it has.
    if (!ready) return engine::Log::Warning("Could not resolve all analytics dependencies: {}", statusName);
    EventLogin();
    InitRemoteConfig();
}

std::string RemoteText(const std::string& key) {
    return RemoteConfigService::Current().AllValues()[key];
}

}  // namespace

void Init() {
    engine::Log::Info("Analytics starting");
    const App& app = App::Current();
    Guarded(app, [&] { AnalyticsService::Current().CheckAndFixDependencies({app, OnDependenciesChecked}); });
}

void EventLogin() {
    AnalyticsService::Current().LogEvent(AnalyticsService::kEventLogin);
}

void Log(std::string_view key) {
    // Events logged before the check has succeeded are dropped, not queued.
    if (Global<Statics>().ready) AnalyticsService::Current().LogEvent(key, {{"success", 1}});
}

void InitRemoteConfig() {
    engine::Log::Info("InitRemoteConfig");
    FetchDataAsync();
}

void FetchDataAsync() {
    engine::Log::Info("Fetching the remote configuration");
    RemoteConfigService& service = RemoteConfigService::Current();
    // The settings go in before the fetch that is to use them.
    service.fetchTimeout = kFetchTimeout;
    service.minimumFetchInterval = kMinimumFetchInterval;
    service.defaults.clear();
    service.FetchAndActivate({App::Current(), LoadRemoteConfig});
}

void LoadRemoteConfig() {
    engine::Log::Info("LoadRemoteConfig");
    RemoteConfig& config = RemoteConfig::CONFIG();
    try {
        // If `FromTexts` throws, the assignment does not take place: the previous configuration
        // stays whole, and the completion event is not raised.
        config = RemoteConfig::FromTexts(RemoteConfigService::Current().AllValues());
    } catch (const std::invalid_argument& error) {
        return engine::Log::Warning("The remote configuration is ignored: {}", error.what());
    }
    config.DecodeData();
    engine::Log::Info("LoadRemoteConfig Complete: {}", config.ToJson());
    // Raised last, so that listeners find the decoded values.
    RemoteConfig::eventLoadConfigComplete().Raise();
}

std::map<std::string, LogValue>& defaultConfig() {
    return Global<Statics>().defaultConfig;
}

std::string GetStringValueConfig(const std::string& key, const std::string& def) {
    // The remote text comes first, then `defaultConfig`, then `def`. An empty remote text counts
    // as missing.
    if (std::string text = RemoteText(key); !text.empty()) return text;
    const auto fallback = defaultConfig().find(key);
    return fallback != defaultConfig().end() ? fallback->second.ToString() : def;
}

int GetIntValueConfig(const std::string& key, int def) {
    // The number and bool getters do not consult `defaultConfig`: when `ParseText` yields no
    // value, the result is `def`, even if a default is registered for the key.
    return ParseText<int>(RemoteText(key)).value_or(def);
}

bool GetBoolValueConfig(const std::string& key, bool def) {
    return ParseText<bool>(RemoteText(key)).value_or(def);
}

float GetFloatValueConfig(const std::string& key, float def) {
    return ParseText<float>(RemoteText(key)).value_or(def);
}

}  // namespace Zorvik::AnalyticsManager
