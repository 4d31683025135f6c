/*
 * Reads log server replies from JSON field by field into a default-constructed record, so a
 * partial reply still fills what it can.
 */
#include "ZorvikSdk/LogResponses.h"

#include "engine/net/ForeignJson.h"

namespace Zorvik {

using engine::ForeignJson::TryRead;

Response Response::Read(const nlohmann::json& json) {
    Response response;
    TryRead(json, "status", response.status);
    TryRead(json, "message", response.message);
    return response;
}

SessionStartResponse SessionStartResponse::Read(const nlohmann::json& json) {
    // The base part is read first and moved in, which leaves just the session's own fields to
    // read.
    SessionStartResponse response{Response::Read(json)};
    TryRead(json, "sessionId", response.sessionId);
    TryRead(json, "baseUrl", response.baseUrl);
    TryRead(json, "dateInstall", response.dateInstall);
    TryRead(json, "configId", response.configId);
    TryRead(json, "data", response.data);
    return response;
}

}  // namespace Zorvik
