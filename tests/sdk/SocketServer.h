#pragma once

#include <csignal>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/Process.h"

namespace sdk_test {

using Json = nlohmann::ordered_json;

/// Steps frames of no length, so that no time-out of the app's can fire, until the condition holds.
inline void Await(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("what was awaited never came");
        std::this_thread::sleep_for(1ms);
        engine::App::Current().Frame();
    }
}

/// socket-server/server.js on a free port; `settings` are described there.
class SocketServer {
public:
    explicit SocketServer(Json settings = Json::object()) : _settings(std::move(settings)) {
        _settings["port"] = 0;
        _settings["journal"] = _folder.path / "journal";
        Start();
    }
    ~SocketServer() { Stop(); }

    /// Again on the same port, after a `Stop`.
    void Start() {
        _process.emplace(std::vector<std::string>{"node", "tests/sdk/socket-server/server.js", _settings.dump()});
        const int port = std::atoi(_process->ReadLine().c_str());
        if (port > 0) return void(_settings["port"] = port);
        Stop();
        throw std::runtime_error("the socket server did not start (./test.sh installs it): " + _process->output);
    }
    void Stop() {
        _process->Signal(SIGKILL);
        _process->Wait();
    }
    /// Keeps its connections, but no longer reads or answers.
    void Freeze() { _process->Signal(SIGSTOP); }

    [[nodiscard]] std::string Address(std::string_view start = "http://127.0.0.1") const {
        return fmt::format("{}:{}/socket.io/", start, _settings["port"].get<int>());
    }
    /// The payloads of all such events so far.
    [[nodiscard]] std::vector<Json> Received(const std::string& event) const {
        std::vector<Json> payloads;
        std::ifstream journal(_folder.path / "journal");
        for (std::string line; std::getline(journal, line) && !journal.eof();) {
            if (const Json entry = Json::parse(line); entry[0] == event) payloads.push_back(entry[1]);
        }
        return payloads;
    }
    /// Awaits the first such event that this has not yet returned.
    Json Next(const std::string& event) {
        const size_t index = _taken[event]++;
        Await([&] { return Received(event).size() > index; });
        return Received(event)[index];
    }

private:
    engine::TemporaryFolder _folder;
    Json _settings;
    std::optional<support::Process> _process;
    std::map<std::string, size_t> _taken;
};

}  // namespace sdk_test
