#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Global.h"

namespace engine {

/// Remote values, fetched from remote-config.json in the data folder: one JSON object whose members all become texts.
class RemoteConfigService final : public Object {
public:
    static constexpr const char* kFileName = "remote-config.json";
    using Values = std::map<std::string, std::string>;

    static RemoteConfigService& Current() { return Global<RemoteConfigService>(); }

    /// `done` runs in a later frame, whether or not the fetch succeeded. A file that is absent has no values; one that
    /// cannot be used is warned about and leaves the active values as they were.
    void FetchAndActivate(Callback<> done);
    /// The active values over the defaults.
    [[nodiscard]] Values AllValues() const;

    Values defaults;
    std::chrono::milliseconds fetchTimeout{60'000};
    /// A fetch sooner than this after the last keeps the active values.
    std::chrono::milliseconds minimumFetchInterval{0};
    /// How long a fetch takes, in real time. Beyond the time-out it fails.
    std::chrono::milliseconds latency{50};

private:
    void Fetch();

    Values _active;
    std::optional<double> _lastFetchAt;
};

}  // namespace engine
