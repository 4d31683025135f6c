#include "engine/net/WebSocket.h"

#include <charconv>
#include <future>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Global.h"
#include "engine/net/WebSocketWorker.h"

namespace engine {
namespace {

constexpr int kPlainPort = 80;
constexpr int kSecurePort = 443;

/// Keeps the connections' threads, so that dropping a connection does not wait for its thread to wind up.
class Threads {
public:
    ~Threads() {
        for (const Thread& thread : _running) thread.mailbox->Stop();
    }

    void Start(WebSocketAddress address, std::string caFile, const std::shared_ptr<WebSocketMailbox>& mailbox) {
        std::erase_if(_running, [](const Thread& thread) {
            return thread.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        _running.push_back({mailbox, std::async(std::launch::async, RunWebSocket, std::move(address), std::move(caFile),
                                                std::ref(*mailbox))});
    }

private:
    struct Thread {
        std::shared_ptr<WebSocketMailbox> mailbox;
        /// Joins the thread when destroyed, so it comes last.
        std::future<void> done;
    };

    std::vector<Thread> _running;
};

bool ReadPort(std::string_view text, int& port) {
    uint16_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    port = number;
    return error == std::errc() && end == text.data() + text.size() && number != 0;
}

/// This machine by name or by a 127.x.x.x address; such a connection never reaches the network.
bool IsLoopback(std::string_view host) {
    if (host == "localhost") return true;
    int parts = 0;
    for (size_t start = 0; start <= host.size(); ++parts) {
        const size_t end = std::min(host.find('.', start), host.size());
        uint8_t number = 0;
        const auto [stop, error] = std::from_chars(host.data() + start, host.data() + end, number);
        if (error != std::errc() || stop != host.data() + end || (parts == 0 && number != 127)) return false;
        start = end + 1;
    }
    return parts == 4;
}

}  // namespace

WebSocketAddress WebSocketAddress::Read(std::string_view url) {
    std::optional<WebSocketAddress> address = Parse(url);
    if (!address) throw std::invalid_argument(fmt::format("\"{}\" is not a socket server's address", url));
    if (!address->secure && !IsLoopback(address->host)) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is refused: a plain ws:// or http:// connection would carry the access token in the "
                        "clear, so it is only for this machine; use wss:// or https://",
                        url));
    }
    return *address;
}

std::optional<WebSocketAddress> WebSocketAddress::Parse(std::string_view url) {
    constexpr std::string_view kAfterScheme = "://";
    const size_t schemeEnd = url.find(kAfterScheme);
    const bool printable = std::ranges::all_of(url, [](char c) { return c > ' ' && c <= '~' && c != '#'; });
    if (schemeEnd == std::string_view::npos || !printable) return {};

    WebSocketAddress address;
    const std::string_view scheme = url.substr(0, schemeEnd);
    address.secure = scheme == "wss" || scheme == "https";
    if (!address.secure && scheme != "ws" && scheme != "http") return {};
    url.remove_prefix(schemeEnd + kAfterScheme.size());

    const std::string_view authority = url.substr(0, url.find_first_of("/?"));
    const size_t colon = authority.find(':');
    address.host = authority.substr(0, colon);
    if (address.host.empty() || address.host.find_first_of("@[") != std::string::npos) return {};
    address.port = address.secure ? kSecurePort : kPlainPort;
    if (colon != std::string_view::npos && !ReadPort(authority.substr(colon + 1), address.port)) return {};

    address.target = url.substr(authority.size());
    if (!address.target.starts_with('/')) address.target.insert(0, "/");
    return address;
}

WebSocket::WebSocket(WebSocketAddress address, std::string caFile) : _mailbox(std::make_shared<WebSocketMailbox>()) {
    Global<Threads>().Start(std::move(address), std::move(caFile), _mailbox);
}

WebSocket::~WebSocket() {
    _mailbox->Stop();
}

void WebSocket::Send(std::string text) {
    _mailbox->Send(std::move(text));
}

std::vector<WebSocket::Notice> WebSocket::TakeNotices() {
    return _mailbox->TakeNotices();
}

}  // namespace engine
