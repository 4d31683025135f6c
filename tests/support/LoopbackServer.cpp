/*
 * Runs an HTTPS server on a thread of its own and answers from one replaceable handler. The test
 * and the server's threads share the handler, the noted requests and the ending flag under one
 * mutex. The constructor returns once the server is running, and the destructor frees stalled
 * answers before it stops and joins. The log server builds on this with a fixed reply, and the
 * waiting function steps the app until its requests are answered.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "ZorvikSdk/ZorvikConfig.h"
#include "engine/core/App.h"
#include "engine/net/Http.h"
#include "support/Certificate.h"

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr const char* kHost = "127.0.0.1";

}  // namespace

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request.target);
        // The handler runs with the mutex held, so it must not set a handler or take requests
        // itself: that would deadlock. With no handler the answer is "{}" with status 200.
        const Answer answer = handler ? handler(request.target) : Answer();
        // Waiting gives up the mutex, so other requests are still served meanwhile.
        if (answer.stall) ended.wait(lock, [this] { return ending; });
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    }

    // Must stay above the server, whose initialiser reads these file names.
    Certificate certificate;
    httplib::SSLServer server{certificate.file.c_str(), certificate.keyFile.c_str()};
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable ended;
    bool ending = false;
    Handler handler;
    std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    // Writing to a connection that the client has closed would otherwise end the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    httplib::SSLServer& server = _state->server;
    // An idle connection would hold up the stop.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        _state->Serve(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    _state->port = server.bind_to_any_port(kHost);
    if (_state->port <= 0) throw std::runtime_error("the loopback server found no port");
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Setting the flag under the mutex keeps a request that is about to wait from missing the
        // wake-up.
        const std::lock_guard lock(_state->mutex);
        _state->ending = true;
    }
    _state->ended.notify_all();
    _state->server.stop();
    _state->thread.join();
}

int LoopbackServer::Port() const {
    return _state->port;
}

std::string LoopbackServer::Url() const {
    return fmt::format("https://{}:{}", kHost, Port());
}

std::string LoopbackServer::CaFile() const {
    return _state->certificate.file;
}

void LoopbackServer::SetHandler(Handler handler) {
    const std::lock_guard lock(_state->mutex);
    _state->handler = std::move(handler);
}

void LoopbackServer::AlwaysAnswer(const Answer& answer) {
    SetHandler([answer](const std::string&) { return answer; });
}

std::vector<std::string> LoopbackServer::TakeRequests() {
    const std::lock_guard lock(_state->mutex);
    return std::exchange(_state->requests, {});
}

void LogServer::Connect() const {
    Zorvik::ZorvikConfig& config = *Zorvik::ZorvikConfig::CONFIG();
    config.logServerHost = kHost;
    config.logServerPort = Port();
    config.logServerCaFile = CaFile();
}

void LogServer::Recover() {
    AlwaysAnswer({R"({"status": 0, "sessionId": "session"})"});
}

void AwaitReplies() {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (engine::Http::Unanswered() > 0) {
        // A failure returns from this function only; the calling test goes on.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "a request was never answered";
        std::this_thread::sleep_for(200us);
        engine::App::Current().Frame();
    }
}

}  // namespace support
