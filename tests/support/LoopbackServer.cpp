#include "support/LoopbackServer.h"

#include <condition_variable>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "ZorvikSdk/ZorvikConfig.h"
#include "engine/core/App.h"
#include "engine/net/Http.h"
#include "engine/storage/TemporaryFolder.h"

namespace support {
namespace {

using namespace std::chrono_literals;
using PrivateKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr const char* kHost = "127.0.0.1";

Certificate SelfSigned(EVP_PKEY* key, const std::string& pemFile) {
    constexpr long kDay = 24 * 3600;
    Certificate certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(x509), kDay);
    X509_set_pubkey(x509, key);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback"), -1, -1, 0);
    X509_set_issuer_name(x509, name);
    X509_EXTENSION* hosts = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(x509, hosts, -1);
    X509_EXTENSION_free(hosts);
    X509_sign(x509, key, EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(pemFile.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), x509);
    return certificate;
}

}  // namespace

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request.target);
        const Answer answer = handler ? handler(request.target) : Answer();
        if (answer.stall) ended.wait(lock, [this] { return ending; });
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    }

    engine::TemporaryFolder folder;
    std::string caFile = folder.path / "certificate.pem";
    PrivateKey key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Certificate certificate = SelfSigned(key.get(), caFile);
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable ended;
    bool ending = false;
    Handler handler;
    std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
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
    return _state->caFile;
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
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "a request was never answered";
        std::this_thread::sleep_for(200us);
        engine::App::Current().Frame();
    }
}

}  // namespace support
