#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/services/Journal.h"

namespace engine {

/// Records installs and revenue in attribution.jsonl in the data folder. Tracks nothing until it is started.
class AttributionService {
public:
    static constexpr const char* kFileName = "attribution.jsonl";

    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Suppress };
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    struct Revenue {
        double amount = 0;
        std::string currency;
    };
    struct TrackedEvent {
        std::string token;
        std::optional<Revenue> revenue;
        Parameters callbackParameters;
    };
    struct AdRevenue {
        std::string source;
        Revenue revenue;
        std::string network, adUnit, placement;
        Parameters callbackParameters;
    };

    static AttributionService& Current() { return Global<AttributionService>(); }

    /// Records the install on the first start, and a session on every later one, once each whatever the disk does and
    /// whenever the process is killed.
    void Start(std::string_view appToken, Environment environment, LogLevel logLevel);
    void TrackEvent(const TrackedEvent& event);
    void TrackAdRevenue(const AdRevenue& adRevenue);
    /// Answers in a later frame with this installation's random id; empty before the first start.
    void GetAttributionId(Callback<const std::string&> done) const;

private:
    void Record(nlohmann::ordered_json record);
    bool Write(nlohmann::ordered_json record);
    /// Writes what the start still owes the disk, in order; until that is done, nothing else is recorded.
    bool Settle();
    bool SaveId();

    Journal _journal{kFileName};
    LogLevel _logLevel = LogLevel::Suppress;
    bool _started = false;
    // What the start owes the disk while it cannot take it: each record tries again. On a first start the install
    // goes before the id, so that a process stopped between the two leaves the install as the newest record, which
    // tells the next start that it has been recorded.
    std::optional<nlohmann::ordered_json> _install;
    /// The install's id.
    std::string _unsavedId;
    std::optional<nlohmann::ordered_json> _session;
};

}  // namespace engine
