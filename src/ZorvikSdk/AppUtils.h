#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zorvik::AppUtils {

inline constexpr int kFallbackVersionCode = 1;

int64_t CurrentTimeMiliseconds();
int64_t CurrentTimeSeconds();

/// The minor number of "N.minor" or "1.minor.anything"; with an A/B variant, that times 1000 plus the variant. Any
/// other text logs an error and gives none.
std::optional<int> VersionCode(std::string_view version, int abTestId);
/// This build's version code, computed once.
int GetAppVersion();

}  // namespace Zorvik::AppUtils
