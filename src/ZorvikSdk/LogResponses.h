#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Zorvik {

/// A reply of the log server. A field that is missing or of the wrong type keeps its default.
struct Response {
    static Response Read(const nlohmann::json& json);

    int status = 0;
    std::string message;
};

struct SessionStartResponse : Response {
    static constexpr int STATUS_OK = 0;
    static constexpr int STATUS_REDIRECT = 1;
    static constexpr int STATUS_DISABLE_LOG = 2;
    static constexpr int STATUS_DISABLE_LOG_WITH_DATA = 3;

    static SessionStartResponse Read(const nlohmann::json& json);

    std::string sessionId, baseUrl, dateInstall, configId, data;
};

template <class T>
struct GetPropertiesResponse : Response {
    std::optional<T> clientData;
};

}  // namespace Zorvik
