#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ZorvikSdk/LogValue.h"

/// Starts the analytics service, and loads its remote values into `RemoteConfig`.
namespace Zorvik::AnalyticsManager {

/// Returns at once; the service is ready, and the remote values arrive, in later frames.
void Init();
void EventLogin();
/// Logs `key` with "success" = 1, once the service is ready.
void Log(std::string_view key);

void InitRemoteConfig();
void FetchDataAsync();
/// A value that does not convert to its field's type leaves the whole record as it was.
void LoadRemoteConfig();

/// Consulted for a text that the service does not have.
std::map<std::string, LogValue>& defaultConfig();
std::string GetStringValueConfig(const std::string& key, const std::string& def);
int GetIntValueConfig(const std::string& key, int def);
bool GetBoolValueConfig(const std::string& key, bool def);
float GetFloatValueConfig(const std::string& key, float def);

}  // namespace Zorvik::AnalyticsManager
