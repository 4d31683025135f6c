#include "engine/net/WebSocketWorker.h"

#include <future>
#include <thread>

#include <fmt/core.h>
#include <libwebsockets.h>
#include <netdb.h>

namespace engine {
namespace {

using Kind = WebSocket::Notice::Kind;

constexpr size_t kMaxBacklogBytes = 16 * WebSocket::kMaxMessageBytes;
constexpr const char* kSystemCaFile = "/etc/ssl/certs/ca-certificates.crt";

std::vector<std::string> LookUp(const std::string& host) {
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    std::vector<std::string> numbers;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return numbers;
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        char text[NI_MAXHOST];
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof(text), nullptr, 0, NI_NUMERICHOST) == 0) {
            numbers.emplace_back(text);
        }
    }
    freeaddrinfo(found);
    return numbers;
}

/// A look-up cannot be interrupted, so it runs on a thread that can be left behind.
std::vector<std::string> LookUpUnlessStopped(const std::string& host, const WebSocketMailbox& mailbox) {
    constexpr std::chrono::milliseconds kStopCheck(5);
    std::packaged_task task([host] { return LookUp(host); });
    auto answer = task.get_future();
    std::thread(std::move(task)).detach();
    while (answer.wait_for(kStopCheck) != std::future_status::ready) {
        if (mailbox.IsStopping()) return {};
    }
    return answer.get();
}

/// Making and ending a context touches the library's process-wide state.
std::mutex& LibraryMutex() {
    static std::mutex mutex;
    return mutex;
}

class Worker {
public:
    Worker(const WebSocketAddress& address, const std::string& caFile, WebSocketMailbox& mailbox)
        : _address(address), _mailbox(mailbox) {
        constexpr unsigned kMaxDescriptors = 8;
        static constexpr lws_protocols kProtocols[] = {{kProtocolName, &Worker::Dispatch}, {}};
        lws_context_creation_info info{};
        info.port = CONTEXT_PORT_NO_LISTEN;
        info.protocols = kProtocols;
        info.uid = info.gid = -1;
        info.user = this;
        info.fd_limit_per_thread = kMaxDescriptors;
        info.http_proxy_address = "";
        if (address.secure) info.options |= LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
        if (!caFile.empty()) info.options |= LWS_SERVER_OPTION_DISABLE_OS_CA_CERTS;
        // Given no file at all, the library would also trust a folder beside the working directory.
        info.client_ssl_ca_filepath = caFile.empty() ? kSystemCaFile : caFile.c_str();
        const std::lock_guard lock(LibraryMutex());
        lws_set_log_level(0, nullptr);
        _context = lws_create_context(&info);
        if (_context == nullptr) throw std::runtime_error("the WebSocket client could not be started");
        mailbox.SetWaker([context = _context] { lws_cancel_service(context); });
    }
    ~Worker() {
        _mailbox.SetWaker({});
        const std::lock_guard lock(LibraryMutex());
        lws_context_destroy(_context);
    }

    /// Tries the host's addresses in turn, and serves the first that answers. Returns why the connection ended.
    std::string Run(const std::vector<std::string>& numbers) {
        for (const std::string& number : numbers) {
            if (_wasOpen || _mailbox.IsStopping()) break;
            Connect(number);
            while (!_ending && !_mailbox.IsStopping()) {
                if (lws_service(_context, 0) < 0) End("the connection failed");
                if (_mailbox.IsOverfull()) End("too many messages are waiting");
            }
        }
        if (!_ending) Flush();
        return _ending.value_or("the connection was given up");
    }

private:
    static constexpr const char* kProtocolName = "text";

    void Connect(const std::string& number) {
        // The certificate is checked against `host`.
        const std::string host = fmt::format("{}:{}", _address.host, _address.port);
        lws_client_connect_info info{};
        info.context = _context;
        info.address = number.c_str();
        info.port = _address.port;
        info.host = host.c_str();
        info.path = _address.target.c_str();
        info.local_protocol_name = kProtocolName;
        info.alpn = "http/1.1";
        info.ssl_connection = LCCSCF_HTTP_NO_FOLLOW_REDIRECT | (_address.secure ? LCCSCF_USE_SSL : 0);
        _ending.reset();
        if (lws_client_connect_via_info(&info) == nullptr) End("the server cannot be reached");
    }

    /// One turn for each waiting message and a few for the closing frame; none of them waits.
    void Flush() {
        constexpr size_t kClosingTurns = 3;
        constexpr int kNoWait = -1;
        if (_link != nullptr) lws_callback_on_writable(_link);
        for (size_t turns = _mailbox.OutgoingCount() + kClosingTurns; turns > 0 && _link != nullptr; --turns) {
            lws_service(_context, kNoWait);
        }
    }

    void End(std::string reason) {
        if (!_ending) _ending = std::move(reason);
    }

    static int Dispatch(lws* link, lws_callback_reasons reason, void* /*user*/, void* data, size_t size) {
        auto* worker = link != nullptr ? static_cast<Worker*>(lws_context_user(lws_get_context(link))) : nullptr;
        return worker == nullptr || worker->Handle(link, reason, static_cast<const char*>(data), size) ? 0 : -1;
    }

    /// False closes the connection.
    bool Handle(lws* link, lws_callback_reasons reason, const char* data, size_t size) {
        switch (reason) {
            case LWS_CALLBACK_CLIENT_ESTABLISHED:
                _link = link;
                _wasOpen = true;
                [[fallthrough]];
            case LWS_CALLBACK_EVENT_WAIT_CANCELLED:
                if (_link != nullptr) lws_callback_on_writable(_link);
                return true;
            case LWS_CALLBACK_CLIENT_RECEIVE: Receive(link, {data, size}); return true;
            case LWS_CALLBACK_CLIENT_WRITEABLE: return WriteNext(link);
            case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
                End(data != nullptr ? data : "the server cannot be reached");
                [[fallthrough]];
            case LWS_CALLBACK_CLIENT_CLOSED:
            case LWS_CALLBACK_WSI_DESTROY:
                _link = nullptr;
                End("the connection was closed");
                // The library may have come here on a timer, ahead of a wait that nothing else would end.
                if (reason != LWS_CALLBACK_WSI_DESTROY) lws_cancel_service(_context);
                return true;
            default: return true;
        }
    }

    void Receive(lws* link, std::string_view piece) {
        if (lws_frame_is_binary(link) != 0) _refusal = "it is binary";
        if (_incoming.size() + piece.size() > WebSocket::kMaxMessageBytes) _refusal = "it is too large";
        if (_refusal.empty()) _incoming += piece;
        if (lws_is_final_fragment(link) == 0 || lws_remaining_packet_payload(link) > 0) return;

        std::string text = std::exchange(_incoming, {});
        if (_refusal.empty()) return _mailbox.Post({Kind::Message, std::move(text)});
        _mailbox.Post({Kind::Dropped, std::exchange(_refusal, {})});
    }

    bool WriteNext(lws* link) {
        // Read first: whatever was sent before the stop is in the mailbox by then.
        const bool stopping = _mailbox.IsStopping();
        std::optional<std::string> text = _mailbox.TakeOutgoing();
        if (!text) {
            if (stopping) lws_close_reason(link, LWS_CLOSE_STATUS_NORMAL, nullptr, 0);
            return !stopping;
        }
        const size_t size = text->size();
        text->insert(0, LWS_PRE, '\0');
        lws_callback_on_writable(link);
        return lws_write(link, reinterpret_cast<unsigned char*>(text->data()) + LWS_PRE, size, LWS_WRITE_TEXT) >= 0;
    }

    const WebSocketAddress& _address;
    WebSocketMailbox& _mailbox;
    lws_context* _context = nullptr;
    /// Set while the connection is open.
    lws* _link = nullptr;
    bool _wasOpen = false;
    std::optional<std::string> _ending;
    std::string _incoming;
    /// Why the message that is coming in will be dropped.
    std::string _refusal;
};

}  // namespace

void WebSocketMailbox::Send(std::string text) {
    const std::lock_guard lock(_mutex);
    _outgoingBytes += text.size();
    _outgoing.push_back(std::move(text));
    if (_wake) _wake();
}

void WebSocketMailbox::Stop() {
    const std::lock_guard lock(_mutex);
    _stopping = true;
    if (_wake) _wake();
}

std::vector<WebSocket::Notice> WebSocketMailbox::TakeNotices() {
    const std::lock_guard lock(_mutex);
    _noticeBytes = 0;
    return std::exchange(_notices, {});
}

void WebSocketMailbox::Post(WebSocket::Notice notice) {
    const std::lock_guard lock(_mutex);
    _noticeBytes += sizeof(notice) + notice.text.size();
    _notices.push_back(std::move(notice));
}

std::optional<std::string> WebSocketMailbox::TakeOutgoing() {
    const std::lock_guard lock(_mutex);
    if (_outgoing.empty()) return {};
    std::string text = std::move(_outgoing.front());
    _outgoing.pop_front();
    _outgoingBytes -= text.size();
    return text;
}

size_t WebSocketMailbox::OutgoingCount() {
    const std::lock_guard lock(_mutex);
    return _outgoing.size();
}

bool WebSocketMailbox::IsOverfull() {
    const std::lock_guard lock(_mutex);
    return std::max(_outgoingBytes, _noticeBytes) > kMaxBacklogBytes;
}

void WebSocketMailbox::SetWaker(std::function<void()> wake) {
    const std::lock_guard lock(_mutex);
    _wake = std::move(wake);
}

void RunWebSocket(const WebSocketAddress& address, const std::string& caFile, WebSocketMailbox& mailbox) {
    try {
        const std::vector<std::string> numbers = LookUpUnlessStopped(address.host, mailbox);
        if (numbers.empty()) throw std::runtime_error("the host is not known");
        mailbox.Post({Kind::Ended, Worker(address, caFile, mailbox).Run(numbers)});
    } catch (const std::exception& error) {
        mailbox.Post({Kind::Ended, error.what()});
    }
}

}  // namespace engine
