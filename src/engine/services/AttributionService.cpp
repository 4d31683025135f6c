/*
 * Start decides whether this is an install or a session and leaves the records it owes in members.
 * Settle writes them in the order install, id, session, and stops at the first that fails. Tracked
 * events pass through Record, which settles those debts first, so an event never comes before the
 * record of its start.
 */
#include "engine/services/AttributionService.h"

#include <sstream>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/ForeignJson.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kIdFile = "attribution-id";

/// Empty when there is none that can be read.
std::string StoredId() {
    try {
        std::istringstream text(App::Current().dataFolder->Read(kIdFile).value_or(""));
        std::string id;
        // Takes the first word only, which drops the line break that SaveId adds.
        text >> id;
        return id;
    } catch (const std::system_error&) {
        return {};
    }
}

void AddDetails(Json& record, const std::optional<AttributionService::Revenue>& revenue,
                const AttributionService::Parameters& parameters) {
    // The revenue keys, and the parameters object, are left out when there is nothing to put in
    // them.
    if (revenue) record.update({{"revenue", revenue->amount}, {"currency", revenue->currency}});
    for (const auto& [key, value] : parameters) record["parameters"][key] = value;
}

}  // namespace

void AttributionService::Start(std::string_view appToken, Environment environment, LogLevel logLevel) {
    _started = true;
    _logLevel = logLevel;
    const bool installed = !StoredId().empty();
    // Each half is padded to 16 hex digits, so a small number does not shorten the id.
    if (!installed) _unsavedId = fmt::format("{:016x}{:016x}", Random::SecureSeed(), Random::SecureSeed());
    // Without an id, the install as the newest record means that an earlier start recorded it and was stopped before
    // it could keep its id.
    const nlohmann::json newest = installed ? nullptr : _journal.Newest();
    // For example, a process killed after the install was written but before SaveId finds no id,
    // yet the newest record is the install. It then owes a new id and a session, not a second
    // install. The key is checked first because reading a missing one from a const object is not
    // allowed.
    const bool recorded = installed || (newest.is_object() && newest.contains("kind") && newest["kind"] == "install");
    (recorded ? _session : _install) =
        Json{{"kind", recorded ? "session" : "install"},
             {"appToken", appToken},
             {"environment", environment == Environment::Production ? "production" : "sandbox"}};
    Settle();
}

bool AttributionService::Settle() {
    // Each is kept until the disk takes it.
    const auto write = [this](std::optional<Json>& owed) {
        // Write gets a copy, so a refused record stays whole for the next try.
        if (owed && Write(*owed)) owed.reset();
        return !owed;
    };
    // The order rests on the short circuit: when the install is refused, neither the id nor the
    // session is tried. With nothing owed this is true at once.
    return write(_install) && (_unsavedId.empty() || SaveId()) && write(_session);
}

bool AttributionService::SaveId() {
    try {
        // In one step, so that a write cut short cannot leave an empty file that reads as another first start.
        App::Current().dataFolder->Write(kIdFile, _unsavedId + "\n");
        // An empty string means that no id is owed, so it is cleared only once the file has been
        // written.
        _unsavedId.clear();
        return true;
    } catch (const std::system_error& error) {
        Files::WarnNotSaving(error.what());
        return false;
    }
}

void AttributionService::TrackEvent(const TrackedEvent& event) {
    Json record{{"kind", "event"}, {"token", event.token}};
    AddDetails(record, event.revenue, event.callbackParameters);
    Record(std::move(record));
}

void AttributionService::TrackAdRevenue(const AdRevenue& adRevenue) {
    Json record{{"kind", "ad_revenue"},
                {"source", adRevenue.source},
                {"network", adRevenue.network},
                {"adUnit", adRevenue.adUnit},
                {"placement", adRevenue.placement}};
    AddDetails(record, adRevenue.revenue, adRevenue.callbackParameters);
    Record(std::move(record));
}

void AttributionService::GetAttributionId(Callback<const std::string&> done) const {
    // An id not yet saved is captured now and stays right even if it reaches the disk before the
    // answer. Otherwise the file is read when the answer is due.
    AfterRealTime(done.GetOwner(), 0, [done, unsaved = _unsavedId] { done(unsaved.empty() ? StoredId() : unsaved); });
}

void AttributionService::Record(Json record) {
    // An event that cannot be written now is dropped; only the records of the start are kept for
    // another try.
    if (_started && Settle()) Write(std::move(record));
}

bool AttributionService::Write(Json record) {
    if (_logLevel == LogLevel::Verbose) Log::Info("Attribution: {}", ForeignJson::Write(record));
    return _journal.Append(std::move(record));
}

}  // namespace engine
