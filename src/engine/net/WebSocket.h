#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WebSocketAddress {
    /// Reads "scheme://host[:port][/path][?query]"; ws and http are plain, wss and https are TLS. None for other text.
    static std::optional<WebSocketAddress> Parse(std::string_view url);
    /// As `Parse`, but only for an address that may be used: a plain one must be on this machine. Throws
    /// `std::invalid_argument`, saying why, for any other.
    static WebSocketAddress Read(std::string_view url);

    bool secure = false;
    std::string host;
    int port = 0;
    /// The path and the query.
    std::string target;
};

/// One client connection that carries text messages. It runs on a thread of its own, and no operation waits for the
/// network. Certificates are always verified; neither redirects nor proxies are used.
class WebSocket {
public:
    static constexpr size_t kMaxMessageBytes = 1024 * 1024;

    struct Notice {
        enum class Kind {
            Message,
            Dropped,  ///< a binary or oversized message; the connection goes on
            Ended     ///< the connection has ended or could not be made; always the last notice
        };
        Kind kind;
        /// The message, or the reason.
        std::string text;
    };

    /// Begins to connect. `caFile` holds the certificates to trust; empty means the system's.
    WebSocket(WebSocketAddress address, std::string caFile);
    /// Of the messages still waiting, those go out that the network takes at once.
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    void Send(std::string text);
    /// What has happened since the last call, in order.
    std::vector<Notice> TakeNotices();

private:
    std::shared_ptr<class WebSocketMailbox> _mailbox;
};

}  // namespace engine
