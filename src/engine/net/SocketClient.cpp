/*
 * Keeps an event session going over a WebSocket and renews it after losses. Service takes in the
 * socket's notices, passes messages through Receive to Handle, and acts on a single deadline. What
 * that deadline means depends on the state: the limit for connecting, the longest silence in a
 * session, or the time of the next attempt. Lose schedules another attempt, while leaving for
 * Closed ends them until Open is called.
 */
#include "engine/net/SocketClient.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/net/SocketPacket.h"

namespace engine {
namespace {

using Type = SocketPacket::Type;

constexpr double kConnectSeconds = 20;
constexpr size_t kMaxUnsent = 256;
/// The wait doubles from one second up to 2 to this power.
constexpr int kLargestBackOffExponent = 5;
/// Each wait is cut by up to this share, so that a restarted server is not met by all its clients at once.
constexpr float kJitter = 0.25f;

void WarnDropped(std::string_view reason) {
    Log::Warning("A socket message was dropped: {}", reason);
}

}  // namespace

SocketClient::SocketClient(Options options)
    : _options(std::move(options)), _address(WebSocketAddress::Read(_options.address)), _jitter(Random::SecureSeed()) {
    App::Current().On(Phase::Services).Add(this, &SocketClient::Service);
}

void SocketClient::Open() {
    if (_state != State::Closed) return;
    _failures = 0;
    _wasConnected = false;
    Attempt();
}

void SocketClient::Close() {
    if (_state == State::Closed) return;
    if (IsConnected()) _socket->Send(SocketPacket::kLeave);
    // Closing on purpose discards the queue; Lose leaves it for the next session.
    _unsent.clear();
    Leave(State::Closed, {Type::Close, "the client has ended the session"});
}

void SocketClient::Emit(std::string_view name, const nlohmann::ordered_json& payload) {
    std::string message = SocketPacket::EncodeEvent(name, payload);
    if (message.size() > WebSocket::kMaxMessageBytes) return WarnDropped("it is too large to send");
    if (IsConnected()) return _socket->Send(std::move(message));
    _unsent.push_back(std::move(message));
    if (_unsent.size() > kMaxUnsent) _unsent.pop_front();
}

void SocketClient::Attempt() {
    // Built on a copy, so that a retry does not add the parameters twice. A target of "/chat"
    // becomes "/chat?EIO=4&transport=websocket", and the query is asked for again at each attempt.
    WebSocketAddress address = _address;
    address.target += address.target.find('?') == std::string::npos ? '?' : '&';
    address.target += "EIO=4&transport=websocket";
    for (const auto& [key, value] : _options.query ? _options.query() : Query()) {
        address.target += fmt::format("&{}={}", Http::Escape(key), Http::Escape(value));
    }
    _socket.emplace(std::move(address), _options.caFile);
    ++_attempts;
    _state = State::Connecting;
    // Zero until the Open packet arrives, which is how Handle tells a first handshake from a
    // second.
    _silenceLimit = 0;
    _deadline = Time::RealNow() + kConnectSeconds;
}

void SocketClient::Service() {
    using Kind = WebSocket::Notice::Kind;
    if (_socket) {
        // A handler may close and reopen the client during the loop. There is a socket again then,
        // so only the count shows that it is another one.
        const int attempt = _attempts;
        for (const WebSocket::Notice& notice : _socket->TakeNotices()) {
            // The rest belongs to a connection that has just been left.
            if (!_socket || attempt != _attempts) break;
            if (notice.kind == Kind::Message) Receive(notice.text);
            if (notice.kind == Kind::Dropped) WarnDropped(notice.text);
            if (notice.kind == Kind::Ended) Lose(notice.text);
        }
    }
    if (_state == State::Closed || Time::RealNow() < _deadline) return;
    _state == State::Waiting ? Attempt() : Lose("the server is silent");
}

void SocketClient::Receive(const std::string& message) {
    try {
        Handle(SocketPacket::Parse(message));
    } catch (const ForeignJson::Error& error) {
        WarnDropped(error.what());
    }
}

void SocketClient::Handle(const SocketPacket& packet) {
    switch (packet.type) {
        case Type::Open:
            if (_silenceLimit > 0) return WarnDropped("it is a second handshake");
            _silenceLimit = packet.silenceLimit;
            return _socket->Send(SocketPacket::kJoin);
        case Type::Ping:
            // Once the session is accepted, only pings move the deadline on. Before that they do
            // not, so the whole handshake has to fit in 20 seconds.
            if (IsConnected()) _deadline = Time::RealNow() + _silenceLimit;
            return _socket->Send(SocketPacket::kPong);
        case Type::Connect:
            if (IsConnected() || _silenceLimit == 0) return WarnDropped("it accepts the client out of turn");
            return Accept(packet);
        case Type::Event: return IsConnected() ? Deliver(packet) : WarnDropped("it is an event ahead of the session");
        case Type::Close: return Lose("the server has closed the connection");
        case Type::Error:
            Log::Warning("The socket server has refused the connection: {}", packet.text);
            [[fallthrough]];
        // A refusal or a disconnect by the server is final, unlike a Close packet, which leads to
        // another attempt.
        case Type::Disconnect: return Leave(State::Closed, packet);
        case Type::Ignored: return;
    }
}

void SocketClient::Accept(const SocketPacket& packet) {
    _state = State::Connected;
    _id = packet.text;
    _failures = 0;
    _deadline = Time::RealNow() + _silenceLimit;
    // Queued messages go out before the Connect handlers run, so that they precede what those
    // handlers emit.
    for (std::string& message : std::exchange(_unsent, {})) _socket->Send(std::move(message));

    const bool again = std::exchange(_wasConnected, true);
    On(EventType::Connect).RaiseGuarded(*this, packet);
    if (again && IsConnected()) Deliver({Type::Event, kReconnect});
}

void SocketClient::Deliver(const SocketPacket& event) {
    if (const auto handlers = _byName.find(event.text); handlers != _byName.end()) {
        handlers->second.RaiseGuarded(*this, event);
    }
}

void SocketClient::Lose(const std::string& reason) {
    if (_failures == 0) Log::Info("No connection to {}:{} ({}); trying again", _address.host, _address.port, reason);
    // The first failure waits 1 second, the next 2, and from the sixth on it is 32, which the
    // jitter brings to between 24 and 32.
    const double wait = 1 << std::min(_failures++, kLargestBackOffExponent);
    // Set ahead of Leave, because a handler run there may close and reopen the client, whose new
    // deadline must not be overwritten.
    _deadline = Time::RealNow() + wait * _jitter.Range(1 - kJitter, 1.f);
    Leave(State::Waiting, {IsConnected() ? Type::Disconnect : Type::Error, reason});
}

void SocketClient::Leave(State next, const SocketPacket& cause) {
    // State, socket and id are settled before the handlers run, so that these can call Open or
    // Close. Disconnect is raised only for a session that was accepted; an attempt that failed
    // raises Error instead.
    const bool wasConnected = std::exchange(_state, next) == State::Connected;
    _socket.reset();
    _id.clear();
    if (wasConnected) On(EventType::Disconnect).RaiseGuarded(*this, cause);
    if (cause.type == Type::Error) On(EventType::Error).RaiseGuarded(*this, cause);
}

}  // namespace engine
