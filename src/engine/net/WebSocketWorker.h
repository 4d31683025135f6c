#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

#include "engine/net/WebSocket.h"

namespace engine {

/// All that a `WebSocket` and its thread share.
class WebSocketMailbox {
public:
    // The main thread's side.
    void Send(std::string text);
    void Stop();
    std::vector<WebSocket::Notice> TakeNotices();

    // The connection's side.
    void Post(WebSocket::Notice notice);
    std::optional<std::string> TakeOutgoing();
    size_t OutgoingCount();
    /// Whether either direction has piled up so much that the connection must be given up.
    bool IsOverfull();
    [[nodiscard]] bool IsStopping() const { return _stopping; }
    /// `wake` is called, on the main thread, whenever there is something new to do.
    void SetWaker(std::function<void()> wake);

private:
    std::mutex _mutex;
    std::deque<std::string> _outgoing;
    std::vector<WebSocket::Notice> _notices;
    size_t _outgoingBytes = 0;
    size_t _noticeBytes = 0;
    std::function<void()> _wake;
    std::atomic<bool> _stopping = false;
};

/// Makes the connection and serves it until it ends or the mailbox is stopped.
void RunWebSocket(const WebSocketAddress& address, const std::string& caFile, WebSocketMailbox& mailbox);

}  // namespace engine
