/*
 * Declares the dispatcher that callers log through and the two destinations behind it.
 * `ZorvikLogger` claims the single instance when it is created and picks up the loggers on its
 * object; others can join later through `AddLogger`. Each call then reaches the loggers in list
 * order.
 */
#pragma once

#include <map>

#include "ZorvikSdk/Analytic/ILogger.h"
#include "ZorvikSdk/Instance.h"

namespace Zorvik {

/// Forwards everything to several loggers: at first, those on its own object.
class ZorvikLogger final : public Component {
public:
    // Empty until `OnCreate` has run, so check it before use.
    static Ref<ZorvikLogger> Instance() { return InstanceOf<ZorvikLogger>(); }

    void Log(const std::string& eventName, const KeyValues& parameters) const;
    void LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                      const KeyValues& otherParameters) const;
    void LogIAP(const std::string& productId, double revenue, const std::string& currencyCode,
                const std::string& receipt, const KeyValues& otherParameters) const;
    // There is no check for duplicates: a logger added twice receives everything twice.
    void AddLogger(Ref<ILogger> logger) { loggers.push_back(logger); }

    std::vector<Ref<ILogger>> loggers;

private:
    void OnCreate() override;
    void ForEachLogger(const std::function<void(ILogger&)>& visit) const;
};

/// Sends events to the analytics service; revenue is not its concern.
class AnalyticsLogger final : public Component, public ILogger {
public:
    void Log(const std::string& eventName, const KeyValues& parameters) override;
    void LogAdRevenue(const std::string&, double, const std::string&, const KeyValues&) override {}
    void LogIAP(const std::string&, double, const std::string&, const std::string&, const KeyValues&) override {}
};

/// Sends the attribution service advert revenue, and the events that it has a token for.
class AttributionLogger final : public Component, public ILogger {
public:
    // The key in `eventToTokens` whose token `LogIAP` uses.
    static constexpr const char* IN_APP_PURCHASE = "in_app_purchase";

    static Ref<AttributionLogger> Instance() { return InstanceOf<AttributionLogger>(); }

    void Log(const std::string& eventName, const KeyValues& parameters) override;
    void LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                      const KeyValues& otherParameters) override;
    void LogIAP(const std::string& productId, double revenue, const std::string& currencyCode,
                const std::string& receipt, const KeyValues& otherParameters) override;

    // Event name to attribution token. An event must be listed here, spelled exactly the same, to
    // be sent.
    std::map<std::string, std::string> eventToTokens;

private:
    // The newest component takes over as the instance. Unlike `BecomeInstance`, this does not
    // itself keep the object across scenes.
    void OnCreate() override { InstanceOf<AttributionLogger>() = this; }
};

}  // namespace Zorvik
