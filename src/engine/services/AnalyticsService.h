#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/services/Journal.h"

namespace engine {

/// Records analytics events in analytics.jsonl in the data folder.
class AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kEventLogin = "login";

    enum class Status { Available, Unavailable };
    struct Parameter {
        std::string name;
        std::variant<int64_t, double, std::string> value;
    };

    static AnalyticsService& Current() { return Global<AnalyticsService>(); }

    /// Answers in a later frame. The service is available when it has a data folder.
    void CheckAndFixDependencies(Callback<Status> done) const;
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {});

    /// Makes the dependency check fail.
    bool injectUnavailable = false;

private:
    Journal _journal{kFileName};
};

}  // namespace engine
