#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real HTTPS server on a free port of this machine, with a certificate of its own making. It notes every GET.
class LoopbackServer {
public:
    struct Answer {
        std::string body = "{}";
        int status = 200;
        /// Keeps the client waiting until the server is destroyed.
        bool stall = false;
    };
    /// Gets the path and query as they were sent. Runs on a thread of the server's, one call at a time.
    using Handler = std::function<Answer(const std::string& target)>;

    LoopbackServer();
    ~LoopbackServer();

    [[nodiscard]] int Port() const;
    /// "https://127.0.0.1:<port>"
    [[nodiscard]] std::string Url() const;
    /// The file to trust.
    [[nodiscard]] std::string CaFile() const;

    void SetHandler(Handler handler);
    void AlwaysAnswer(const Answer& answer);
    /// The paths and queries received since the last call, in order.
    std::vector<std::string> TakeRequests();

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// A loopback server that speaks for the publisher's log server: it opens every session and accepts every event.
class LogServer : public LoopbackServer {
public:
    LogServer() { Recover(); }

    /// Points the running app's publisher configuration here; call it before the SDK starts.
    void Connect() const;
    /// Back to the usual answers.
    void Recover();
};

/// Steps frames of no length until every request, and every request that those lead to, has been answered.
void AwaitReplies();

}  // namespace support
