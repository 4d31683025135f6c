/*
 * Reports whether analytics can be used and writes each event to the journal as one record with
 * its name and parameters.
 */
#include "engine/services/AnalyticsService.h"

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/tween/Tween.h"

namespace engine {

void AnalyticsService::CheckAndFixDependencies(Callback<Status> done) const {
    // Its journals are kept in the data folder.
    const Status status = !App::Current().holdsDataDir || injectUnavailable ? Status::Unavailable : Status::Available;
    // The status is settled at the call; only the answer waits.
    AfterRealTime(done.GetOwner(), 0, [done, status] { done(status); });
}

void AnalyticsService::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    auto values = nlohmann::ordered_json::object();
    for (const Parameter& parameter : parameters) {
        // Numbers stay numbers in the JSON, and a repeated name keeps its last value.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    _journal.Append({{"event", name}, {"parameters", values}});
}

}  // namespace engine
