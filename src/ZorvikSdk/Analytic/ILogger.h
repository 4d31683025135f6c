/*
 * Lets `ZorvikLogger` hand the same event, advert revenue or purchase to destinations that it
 * knows only by this interface.
 */
#pragma once

#include <string>

#include "ZorvikSdk/LogValue.h"

namespace Zorvik {

/// One destination of `ZorvikLogger`.
class ILogger {
public:
    virtual ~ILogger() = default;

    // `parameters` alternates keys and values, so its length should be even.
    virtual void Log(const std::string& eventName, const KeyValues& parameters) = 0;
    virtual void LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                              const KeyValues& otherParameters) = 0;
    virtual void LogIAP(const std::string& productId, double revenue, const std::string& currencyCode,
                        const std::string& receipt, const KeyValues& otherParameters) = 0;
};

}  // namespace Zorvik
