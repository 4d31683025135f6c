#pragma once

#include <string>

namespace Zorvik::AttributionManager {

/// Throws `std::runtime_error` when the publisher configuration has no application token.
void Init();
/// Reports a validated purchase, its price scaled by the remote `ratioIAP`.
void LogIAPRevenue(double localizedPrice, const std::string& isoCurrencyCode);

// Adverts reach attribution through their revenue notices only.
inline void ShowInterstitial() {}
inline void ShowRewarded() {}
inline void CompleteRewarded() {}

}  // namespace Zorvik::AttributionManager
