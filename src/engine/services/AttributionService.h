#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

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

    /// Records the install on the first start, and a session on every start.
    void Start(std::string_view appToken, Environment environment, LogLevel logLevel);
    void TrackEvent(const TrackedEvent& event);
    void TrackAdRevenue(const AdRevenue& adRevenue);
    /// Answers in a later frame with this installation's random id; empty before the first start.
    void GetAttributionId(Callback<const std::string&> done) const;

private:
    void Record(nlohmann::ordered_json record);
    void SaveId();

    Journal _journal{kFileName};
    LogLevel _logLevel = LogLevel::Suppress;
    bool _started = false;
    /// The install's id while the disk has not taken it: each record tries again.
    std::string _unsavedId;
};

}  // namespace engine
