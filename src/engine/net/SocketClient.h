#pragma once

#include <deque>
#include <map>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/net/WebSocket.h"

namespace engine {

struct SocketPacket;

/// A Socket.IO client (Engine.IO 4) over a WebSocket. Handlers run on the main thread, and an exception from one is
/// logged; a handler may close the client but must not destroy it. Once opened it keeps reconnecting, with back-off
/// in real time, until either side ends the session on purpose. A server that cannot be reached is not an error.
class SocketClient final : public Object {
public:
    using Query = std::map<std::string, std::string>;
    using Handlers = Event<SocketClient&, const SocketPacket&>;
    enum class EventType { Connect, Disconnect, Error };

    /// Follows `Connect` on every connection but the first.
    static constexpr const char* kReconnect = "reconnect";

    struct Options {
        /// With the server's path: "https://example.com/socket.io/".
        std::string address;
        /// The certificates to trust; empty means the system's.
        std::string caFile;
        /// Asked for extra query parameters before each attempt.
        std::function<Query()> query;
    };

    /// Throws `std::invalid_argument` for a malformed address.
    explicit SocketClient(Options options);

    void Open();
    void Close();
    [[nodiscard]] bool IsConnected() const { return _state == State::Connected; }
    /// The server's name for this connection; empty while there is none.
    [[nodiscard]] const std::string& Id() const { return _id; }

    /// While there is no connection, the latest events wait for the next one.
    void Emit(std::string_view name, const nlohmann::ordered_json& payload);

    Handlers& On(EventType type) { return _byType[type]; }
    Handlers& On(const std::string& name) { return _byName[name]; }

private:
    enum class State { Closed, Waiting, Connecting, Connected };

    void Service();
    void Attempt();
    void Receive(const std::string& message);
    void Handle(const SocketPacket& packet);
    void Accept(const SocketPacket& packet);
    void Deliver(const SocketPacket& event);
    void Lose(const std::string& reason);
    /// Drops the connection, if any, and tells the handlers.
    void Leave(State next, const SocketPacket& cause);

    Options _options;
    WebSocketAddress _address;
    std::optional<WebSocket> _socket;
    State _state = State::Closed;
    /// The real time of the next attempt, or at which the present one is given up.
    double _deadline = 0;
    double _silenceLimit = 0;
    int _attempts = 0;
    int _failures = 0;
    bool _wasConnected = false;
    std::string _id;
    std::deque<std::string> _unsent;
    RandomGenerator _jitter;
    std::map<EventType, Handlers> _byType;
    std::map<std::string, Handlers> _byName;
};

}  // namespace engine
