/*
 * Fetches through libcurl on a worker thread and answers on the main one. Client gives each
 * request an id, keeps its callback and submits a Transfer; Worker runs it and puts it in the
 * finished list, from which Deliver matches it to the callback by id. The mutex guards the two
 * lists that cross between the threads, while the active transfers belong to the worker until it
 * is joined.
 */
#include "engine/net/Http.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/App.h"

namespace engine::Http {
namespace {

constexpr int kIdleWaitMs = 60'000;

struct Transfer {
    uint64_t id = 0;
    Request request;
    Reply reply;
};

size_t AppendBody(char* bytes, size_t /*one*/, size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    // Returning less than count makes curl stop with CURLE_WRITE_ERROR, which Conclude words as
    // too large a reply. A body of exactly the limit is accepted.
    if (transfer.reply.body.size() + count > transfer.request.maxReplyBytes) return 0;
    transfer.reply.body.append(bytes, count);
    return count;
}

void Configure(CURL* handle, Transfer& transfer) {
    const Request& request = transfer.request;
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping a transfer waits for its name look-up.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    if (!request.caFile.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, request.caFile.c_str());
        // Clears the default directory, so that the given file alone decides which certificates
        // are trusted.
        curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
    }
}

void Conclude(CURL* handle, CURLcode result, Reply& reply) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    // A 404 is a completed transfer: ok is false, but the body stays and the error is empty.
    // Without any response the status is 0.
    reply.ok = result == CURLE_OK && status / 100 == 2;
    if (result == CURLE_OK) return;
    reply.body.clear();
    reply.error = result == CURLE_WRITE_ERROR ? "the reply is too large" : curl_easy_strerror(result);
}

/// Carries out transfers on its own thread; they go in and come out through two locked lists.
class Worker {
public:
    Worker() {
        static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = initialised == CURLE_OK ? curl_multi_init() : nullptr;
        if (_multi == nullptr) throw std::runtime_error("the HTTP client could not be started");
        _thread = std::thread(&Worker::Run, this);
    }
    ~Worker() {
        // The flag goes up before the wake-up, so Run sees it when the poll returns. Only after
        // the join may this thread touch _active; what is left there is dropped with no reply.
        _stopping = true;
        curl_multi_wakeup(_multi);
        _thread.join();
        while (!_active.empty()) Drop(_active.begin()->first);
        curl_multi_cleanup(_multi);
    }

    void Submit(Transfer transfer) {
        const std::lock_guard lock(_mutex);
        _submitted.push_back(std::move(transfer));
        // Ends the poll in Run, or the next one if none is under way, so a new transfer does not
        // sit out the idle wait.
        curl_multi_wakeup(_multi);
    }
    std::vector<Transfer> TakeFinished() { return Take(_finished); }

private:
    std::vector<Transfer> Take(std::vector<Transfer>& list) {
        // The list is emptied under the lock and worked through without it, so neither thread
        // holds up the other for long.
        const std::lock_guard lock(_mutex);
        return std::exchange(list, {});
    }

    void Run() {
        while (!_stopping) {
            for (Transfer& transfer : Take(_submitted)) Begin(std::move(transfer));
            int count = 0;
            curl_multi_perform(_multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
                Finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(_multi, nullptr, 0, kIdleWaitMs, nullptr);
        }
    }

    void Begin(Transfer transfer) {
        CURL* handle = curl_easy_init();
        // Curl keeps the address of this Transfer. A map's elements do not move when others come
        // and go, nor when Drop extracts their node.
        Configure(handle, _active[handle] = std::move(transfer));
        // Even a transfer that could not be started gets a reply, or its callback would wait for
        // ever.
        if (curl_multi_add_handle(_multi, handle) != CURLM_OK) Finish(handle, CURLE_FAILED_INIT);
    }

    void Finish(CURL* handle, CURLcode result) {
        // Reads the status from the handle, so it comes before Drop frees it.
        Conclude(handle, result, _active.at(handle).reply);
        Transfer transfer = Drop(handle);
        const std::lock_guard lock(_mutex);
        _finished.push_back(std::move(transfer));
    }

    Transfer Drop(CURL* handle) {
        curl_multi_remove_handle(_multi, handle);
        auto node = _active.extract(handle);
        curl_easy_cleanup(handle);
        return std::move(node.mapped());
    }

    CURLM* _multi = nullptr;
    std::map<CURL*, Transfer> _active;
    std::mutex _mutex;
    std::vector<Transfer> _submitted;
    std::vector<Transfer> _finished;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

/// The main thread's half: keeps the callbacks, which never cross to the worker.
class Client final : public Object {
public:
    Client() { App::Current().On(Phase::Services).Add(this, &Client::Deliver); }

    void Get(Request request, Callback<const Reply&> done) {
        _waiting.emplace(++_lastId, std::move(done));
        _worker.Submit({_lastId, std::move(request), {}});
    }
    [[nodiscard]] size_t Unanswered() const { return _waiting.size(); }

private:
    void Deliver() {
        if (_waiting.empty()) return;
        for (const Transfer& transfer : _worker.TakeFinished()) {
            // Taken out before it runs, so the callback may call Get and is no longer counted by
            // Unanswered.
            const auto done = std::move(_waiting.extract(transfer.id).mapped());
            Guarded(done.GetOwner(), [&] { done(transfer.reply); });
        }
    }

    Worker _worker;
    std::map<uint64_t, Callback<const Reply&>> _waiting;
    uint64_t _lastId = 0;
};

}  // namespace

void Get(Request request, Callback<const Reply&> done) {
    Global<Client>().Get(std::move(request), std::move(done));
}

size_t Unanswered() {
    return Global<Client>().Unanswered();
}

std::string Escape(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        if (kUnreserved.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // Works byte by byte: "é" in UTF-8 becomes "%C3%A9". Where char is signed, the cast
            // keeps bytes above 0x7F from being formatted as negative numbers.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace engine::Http
