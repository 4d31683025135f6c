#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/ForeignJson.h"

namespace engine {

/// The payload of a Socket.IO event: a JSON list.
struct JsonEncoder {
    /// Throws `ForeignJson::Error` for anything but a list.
    static std::vector<nlohmann::json> Decode(std::string_view json);
    static std::string Encode(const std::vector<nlohmann::ordered_json>& list);
};

/// One text message from a Socket.IO server (Engine.IO 4, the main namespace only).
struct SocketPacket {
    enum class Type {
        Open,  ///< the transport's handshake
        Close,
        Ping,
        Ignored,  ///< well-formed, but nothing for this client to act on
        Connect,  ///< the server has accepted the client
        Disconnect,
        Event,
        Error  ///< the server has refused the client
    };

    // What the client says besides events.
    static constexpr const char* kPong = "3";
    static constexpr const char* kJoin = "40";
    static constexpr const char* kLeave = "41";

    /// A pure function. Throws `ForeignJson::Error`, which never quotes the message, when it is malformed or uses a
    /// part of the protocol that is not spoken here: other namespaces, binary attachments.
    static SocketPacket Parse(std::string_view message);
    static std::string EncodeEvent(std::string_view name, const nlohmann::ordered_json& payload);

    Type type = Type::Ignored;
    /// `Connect`: the socket's id. `Event`: its name. `Error` and `Disconnect`: the reason, if one is known.
    std::string text;
    std::vector<nlohmann::json> arguments;
    /// `Open`: the seconds without a ping after which the connection counts as lost.
    double silenceLimit = 0;
};

}  // namespace engine
