#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "ZorvikSdk/Base.h"
#include "ZorvikSdk/LogValue.h"

namespace Zorvik {

enum class GameLoggerAdsType { INTERSTITIAL, REWARDED, REWARDED_INTER, OPEN_ADS };
enum class GameLoggerAdsState { SHOW, COMPLETE, FAIL };
enum class GameLoggerLevelPlayState { PLAY, WIN, LOSE };

/// The SDK's front door. Until `InitOnStartup` has run to its end, events are dropped silently.
namespace ZorvikSdk {

struct SharedState {
    int64_t timeFirstOpen = 0;  ///< Unix seconds
    bool isInitialized = false;
    int abTestId = -1;
    int session = 1;
    int countPlay = 0;
    double lastTimeLogAds = 0;  ///< real time
    double lastTimeLogPlay = 0;
};
SharedState& State();

/// Counts the session and starts every service. Throws on a configuration error, leaving the later ones unstarted.
void InitOnStartup();
/// Takes effect only before the version code is first computed.
void SetAbTestId(int abTestId);

/// Opens the rating popup, unless it was open recently or the player has given full marks.
void ShowRating();

/// One of the game's events; its name travels as the last parameter of "log_evt".
void LogEvent(std::string_view eventName, KeyValues keyValues = {});
/// Any log-server event under its own name.
void Log(std::string_view logName, const KeyValues& keyValues = {});
void LogPlay(GameLoggerLevelPlayState state, KeyValues keyValues = {});
void LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state, std::string_view placement, KeyValues keyValues = {});
/// As `LogAds` with `FAIL`, but never throttled: a failure to display follows its `SHOW` at once.
void LogAdsDisplayFailure(GameLoggerAdsType adsType, std::string_view placement, KeyValues keyValues = {});
void LogAdsRevenue(std::string_view type, double revenue, std::string_view currency, std::string_view networkName,
                   std::string_view adsUnit, std::string_view placement);
/// Has the log server validate the purchase, and reports it only then.
void LogIAPRevenue(double localizedPrice, const std::string& isoCurrencyCode, const std::string& productId,
                   const std::string& transactionID, std::string_view transactionData,
                   std::string_view transactionSign);

/// Hands `read` the log server's stored data; false when there is none or `read` rejects it with a JSON error.
bool ReadData(const std::function<void(const nlohmann::json&)>& read);

/// The log server's stored data as a record that has a `from_json`, or `defaultValue`.
template <class T>
T GetData(T defaultValue) {
    T record{};
    return ReadData([&](const nlohmann::json& json) { from_json(json, record); }) ? record : defaultValue;
}

}  // namespace ZorvikSdk
}  // namespace Zorvik
