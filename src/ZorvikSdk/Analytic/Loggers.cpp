/*
 * Fans events, advert revenue and purchases out from `ZorvikLogger` to its loggers, which
 * translate them for the analytics and attribution services. The flat key and value lists pass
 * through unchanged until a logger turns them into the pairs that its service takes. Attribution
 * events need a token from `eventToTokens`; advert revenue does not.
 */
#include "ZorvikSdk/Analytic/Loggers.h"

#include "engine/core/Log.h"
#include "engine/net/ForeignJson.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"

namespace Zorvik {
namespace {

/// A list of odd length has no pairs.
template <class Pair, class Convert>
std::vector<Pair> PairsOf(const KeyValues& list, Convert convert) {
    std::vector<Pair> pairs;
    // This also keeps `list[i + 1]` in range below. The event itself is still sent, without these
    // parameters.
    if (list.size() % 2 != 0) return pairs;
    for (size_t i = 0; i < list.size(); i += 2) pairs.push_back({list[i].ToString(), convert(list[i + 1])});
    return pairs;
}

AttributionService::Parameters TextPairs(const KeyValues& list) {
    return PairsOf<std::pair<std::string, std::string>>(list, std::mem_fn(&LogValue::ToString));
}

// Numbers stay numbers; the rest becomes text, so 4 stays 4, true becomes "True" and the list 1, 2
// becomes "1;2".
auto ToAnalyticsValue(const LogValue& value) {
    using Result = decltype(AnalyticsService::Parameter::value);
    // The explicit return type is required: `std::visit` needs the same one for every alternative.
    const auto convert = [&]<class T>(const T& held) -> Result {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            return held;
        } else {
            return value.ToString();
        }
    };
    return std::visit(convert, value.value);
}

std::string ToJson(const KeyValues& list) {
    auto json = nlohmann::ordered_json::array();
    const auto append = [&]<class T>(const T& held) {
        // The slot starts as null and is then overwritten, so a null value stays null in the array
        // and a list becomes a nested array.
        json.push_back(nullptr);
        if constexpr (!std::is_same_v<T, std::monostate>) json.back() = held;
    };
    for (const LogValue& item : list) std::visit(append, item.value);
    return ForeignJson::Write(json);
}

}  // namespace

void ZorvikLogger::OnCreate() {
    // A duplicate's object is already being destroyed here, so it must not collect loggers.
    if (!ClaimInstance(*this)) return;
    for (const Ref<ILogger>& logger : object.GetAll<ILogger>()) AddLogger(logger);
}

void ZorvikLogger::ForEachLogger(const std::function<void(ILogger&)>& visit) const {
    // Iterates over a copy, so a logger may call `AddLogger` during its own call without
    // invalidating the loop; the newcomer takes part from the next call on. Empty references are
    // skipped.
    for (const Ref<ILogger>& logger : std::vector(loggers)) {
        if (logger) visit(*logger);
    }
}

void ZorvikLogger::Log(const std::string& eventName, const KeyValues& parameters) const {
    engine::Log::Info("ZorvikLogger: eventName={}, params={}", eventName, ToJson(parameters));
    ForEachLogger([&](ILogger& logger) { logger.Log(eventName, parameters); });
}

void ZorvikLogger::LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                                const KeyValues& otherParameters) const {
    ForEachLogger([&](ILogger& logger) { logger.LogAdRevenue(source, revenue, currencyCode, otherParameters); });
}

void ZorvikLogger::LogIAP(const std::string& productId, double revenue, const std::string& currencyCode,
                          const std::string& receipt, const KeyValues& otherParameters) const {
    ForEachLogger([&](ILogger& logger) { logger.LogIAP(productId, revenue, currencyCode, receipt, otherParameters); });
}

void AnalyticsLogger::Log(const std::string& eventName, const KeyValues& parameters) {
    AnalyticsService::Current().LogEvent(eventName, PairsOf<AnalyticsService::Parameter>(parameters, ToAnalyticsValue));
}

void AttributionLogger::Log(const std::string& eventName, const KeyValues& parameters) {
    const auto token = eventToTokens.find(eventName);
    // Events without a token are dropped silently.
    if (token == eventToTokens.end()) return;
    AttributionService::Current().TrackEvent({.token = token->second, .callbackParameters = TextPairs(parameters)});
}

void AttributionLogger::LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                                     const KeyValues& otherParameters) {
    AttributionService::Current().TrackAdRevenue(
        {.source = source, .revenue = {revenue, currencyCode}, .callbackParameters = TextPairs(otherParameters)});
}

// The purchase travels as an ordinary event, under the token stored for `IN_APP_PURCHASE`, and is
// dropped without one. `revenue` goes out as passed in, without the `ratioIAP` factor that
// `AttributionManager::LogIAPRevenue` applies.
void AttributionLogger::LogIAP(const std::string& productId, double revenue, const std::string& currencyCode,
                               const std::string& /*receipt*/, const KeyValues& otherParameters) {
    const auto token = eventToTokens.find(IN_APP_PURCHASE);
    if (token == eventToTokens.end()) return;
    AttributionService::Parameters pairs = TextPairs(otherParameters);
    // Inserted at the front, so the product comes before the caller's own pairs.
    pairs.emplace(pairs.begin(), "product_id", productId);
    AttributionService::Current().TrackEvent({token->second, {{revenue, currencyCode}}, std::move(pairs)});
}

}  // namespace Zorvik
