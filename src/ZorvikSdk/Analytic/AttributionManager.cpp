/*
 * Starts the attribution service from the publisher configuration and reports purchase revenue to
 * it. Both functions do nothing while there is no configuration. A missing application token makes
 * `Init` throw, but a missing purchase token makes `LogIAPRevenue` return quietly.
 */
#include "ZorvikSdk/Analytic/AttributionManager.h"

#include "ZorvikSdk/Analytic/RemoteConfig.h"
#include "ZorvikSdk/ZorvikConfig.h"
#include "engine/core/Log.h"
#include "engine/services/AttributionService.h"

namespace Zorvik::AttributionManager {

void Init() {
    Log::Info("Attribution starting");
    const ZorvikConfig* config = ZorvikConfig::CONFIG();
    if (config == nullptr) return;
    if (config->adjustAppToken.empty()) {
        throw std::runtime_error("Set the attribution token, adjustAppToken, in the publisher configuration");
    }
    AttributionService::Current().Start(config->adjustAppToken, AttributionService::Environment::Production,
                                        AttributionService::LogLevel::Suppress);
}

void LogIAPRevenue(double localizedPrice, const std::string& isoCurrencyCode) {
    const ZorvikConfig* config = ZorvikConfig::CONFIG();
    if (config == nullptr || config->adjustIapToken.empty()) return;
    // With the default `ratioIAP` of 0.7, a price of 10 is reported as about 7, in the same
    // currency.
    const AttributionService::Revenue revenue{localizedPrice * RemoteConfig::CONFIG().ratioIAP, isoCurrencyCode};
    AttributionService::Current().TrackEvent({config->adjustIapToken, revenue});
}

}  // namespace Zorvik::AttributionManager
