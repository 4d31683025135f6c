/*
 * Sends events, properties and purchase checks to the log server as GET requests and keeps the
 * session they belong to. Creation loads the stored ids and the cached server configuration,
 * builds the addresses and, with autoStart, asks for a session. Until the session has an id,
 * events and properties wait in a queue. Opening the session works the queue off one request at a
 * time, and requests that got no usable answer join it for a limited number of retries.
 */
#include "ZorvikSdk/ZorvikLog.h"

#include "ZorvikSdk/AppUtils.h"
#include "ZorvikSdk/LogQuery.h"
#include "ZorvikSdk/ServerConfig.h"
#include "ZorvikSdk/ZorvikConfig.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/ForeignJson.h"
#include "engine/net/Http.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"

namespace Zorvik {
namespace {

using Json = nlohmann::json;
using LogQuery::BuildUrl;

constexpr int kPlatform = 4;
constexpr int kMostRedirects = 5;
// The status of answers that are made up here, when the server was not asked or gave no usable
// reply.
constexpr int kStatusError = 1;

std::string NewClientId() {
    std::string id(ZorvikLog::CLIENT_ID_LENGTH, ' ');
    for (char& c : id) c = ZorvikLog::CHARS[Random::Range(0, static_cast<int>(ZorvikLog::CHARS.size()))];
    return id;
}

/// None unless it is an object with a usable status: a garbled status must not read as 0, which means success.
std::optional<Json> ReadReply(const std::string& body) {
    try {
        Json json = ForeignJson::Parse(body);
        // The number itself is not used. Reading it serves as a check, whose failure ends in the
        // catch below.
        int status = 0;
        ForeignJson::Read(json, "status", status);
        return json;
    } catch (const ForeignJson::Error&) {
        return {};
    }
}

KeyValues WithoutSecrets(const KeyValues& keyValues) {
    KeyValues kept;
    for (size_t i = 0; i + 1 < keyValues.size(); i += 2) {
        if (keyValues[i] == ZorvikLog::kReceiptKey || keyValues[i] == ZorvikLog::kSignatureKey) continue;
        kept.insert(kept.end(), {keyValues[i], keyValues[i + 1]});
    }
    return kept;
}

// Turns the exception for arguments that cannot form an address into a logged error and no result.
// SetProperties and QueryProperties call BuildUrl directly and leave that exception to their
// callers.
std::optional<std::string> TryBuildUrl(std::string_view base, std::string_view path, const KeyValues& keyValues) {
    try {
        return BuildUrl(base, path, keyValues);
    } catch (const std::invalid_argument& error) {
        Log::Error("ZorvikLog Log error: {}", error.what());
        return {};
    }
}

}  // namespace

void ZorvikLog::Init() {
    // The old object is destroyed at once, before the new one takes its place as the instance in
    // OnCreate.
    if (Instance()) Instance()->object.DestroyImmediate();
    SceneObject::Create("ZorvikLog").Add<ZorvikLog>();
}

void ZorvikLog::Log(std::string_view eventName, const KeyValues& keyValues) {
    const Ref<ZorvikLog> log = Instance();
    if (!log || log->disableLog) return;
    const std::string path = fmt::format("log/{}/{}", log->Sender(), Http::Escape(eventName));
    // True lets the reply to an event switch logging off; SetProperties passes false, and its
    // replies cannot.
    if (const auto url = TryBuildUrl(log->baseUrl, path, keyValues)) log->SendOrQueue(*url, true);
}

void ZorvikLog::SetProperties(const KeyValues& keyValues) {
    const Ref<ZorvikLog> log = Instance();
    if (log && !log->disableLog) log->SendOrQueue(BuildUrl(log->baseUrl, "set/" + log->Sender(), keyValues), false);
}

// Without a session, done is called before this returns, with a refusal that lives no longer than
// the call. With no keys, done is not called at all. disableLog is not consulted, so a session
// that came with logging disabled can still be queried.
void ZorvikLog::QueryProperties(ReplyCallback done, const std::vector<std::string>& keys) {
    const Ref<ZorvikLog> log = Instance();
    if (!log || log->sessionId.empty()) {
        const Json refusal{{"status", kStatusError}, {"message", "Session null. Call Start first"}};
        done(&refusal);
    } else if (keys.empty()) {
        log->Debug("Empty keys. Ignore request!");
    } else {
        log->Request(BuildUrl(log->baseUrl, "get/" + log->Sender(), {"keys", keys}), std::move(done));
    }
}

// False when clientData is missing or when read itself meets a JSON error, such as a wrong type.
// In the second case read may already have taken some values. Other exceptions pass through.
bool ZorvikLog::ReadClientData(const Json& reply, const std::function<void(const Json&)>& read) {
    try {
        read(reply.at("clientData"));
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

// Purchases are checked even when logging is disabled or no session is open. Without an instance,
// a valid address or a usable reply, the callback gets kStatusError.
void ZorvikLog::ValidateIAP(Callback<const Response&> callback, const KeyValues& keyValues) {
    const auto answer = [callback](const Json* reply) {
        callback(reply != nullptr ? Response::Read(*reply) : Response{kStatusError, "Api error"});
    };
    const Ref<ZorvikLog> log = Instance();
    if (!log) return answer(nullptr);
    const std::string path = fmt::format("{}/iap/{}", log->platform, log->Sender());
    const auto url = TryBuildUrl(log->apiUrl, path, keyValues);
    if (!url) return answer(nullptr);

    // Secrets are left out of the log: the token leaves its place in the path empty.
    const std::string shownPath = fmt::format("{}/iap//{}", log->platform, Http::Escape(log->clientId));
    const std::string shownUrl = BuildUrl(log->apiUrl, shownPath, WithoutSecrets(keyValues));
    engine::Log::Info("validateIAP url: {}", shownUrl);
    log->Debug(shownUrl);
    // DoRequest is called directly because Request would write the full address, receipt included,
    // to the debug log.
    log->DoRequest(*url, {log, answer});
}

std::string ZorvikLog::GetData() {
    return Instance() ? Instance()->data : "";
}

std::string ZorvikLog::GetConfigId() {
    return Instance() ? Instance()->configId : "";
}

int ZorvikLog::GetAppVersion() {
    return AppUtils::VersionCode(App::Version(), ZorvikSdk::State().abTestId).value_or(AppUtils::kFallbackVersionCode);
}

void ZorvikLog::OnCreate() {
    BecomeInstance(*this);
    platform = kPlatform;
    // The cache is decoded from the data loaded here, so this step comes first. Both precede the
    // test of the publisher configuration, so the cached server configuration is there even if
    // that is missing.
    LoadStoredValues();
    LoadServerConfigCache();

    const ZorvikConfig* config = ZorvikConfig::CONFIG();
    if (config == nullptr) {
        // The addresses below stay unset in this case, so Log and SetProperties must do nothing.
        disableLog = true;
        return;
    }
    const std::string server = fmt::format("https://{}:{}", config->logServerHost, config->logServerPort);
    baseUrl = server + "/log/v2";
    apiUrl = server + "/log/api";
    if (!config->logServerCaFile.empty()) _caFile = App::Current().assetsDir / config->logServerCaFile;
    appToken = config->appToken;
    appVersion = GetAppVersion();
    if (autoStart) SessionStart();
}

void ZorvikLog::LoadStoredValues() {
    clientId = Prefs::GetString(CLIENT_ID);
    if (clientId.empty()) {
        clientId = NewClientId();
        // Stored at once, so that later runs keep the same id.
        Prefs::SetString(CLIENT_ID, clientId);
    }
    dateInstall = Prefs::GetString(DATE_INSTALL);
    configId = Prefs::GetString(CONFIG_ID);
    if (configId.empty()) configId = "default";
    data = Prefs::GetString(DATA);
}

void ZorvikLog::LoadServerConfigCache() {
    // Gives the game the values of an earlier run until the server answers. Listeners are not
    // told; LoadServerConfigComplete does that.
    ServerConfig::CONFIG() = ServerConfig::Decode(data);
    engine::Log::Info("Load ServerConfig Default: configId={}, data={}", configId, ServerConfig::CONFIG().ToJson());
}

void ZorvikLog::LoadServerConfigComplete() {
    ServerConfig::CONFIG() = ServerConfig::Decode(data);
    engine::Log::Info("Load ServerConfig Complete: configId={}, data={}", configId, ServerConfig::CONFIG().ToJson());
    ServerConfig::eventLoadConfigComplete().RaiseGuarded();
}

void ZorvikLog::SessionStart() {
    // A delayed retry that fires after a session has opened ends here.
    if (!sessionId.empty()) return;
    KeyValues query{"version", appVersion, "platform", platform, "sessionCount", ZorvikSdk::State().session};
    // The install date comes from the server's first answer, so it is left out until one has been
    // stored.
    if (!dateInstall.empty()) query.insert(query.end(), {"dateInstall", dateInstall});
    query.insert(query.end(), {"configId", configId});

    const auto onReply = [this](const Json* reply) {
        if (reply != nullptr) return OnSessionReply(SessionStartResponse::Read(*reply));
        _redirectsInARow = 0;
        DelayCall(SESSION_START_RETRY_TIME, &ZorvikLog::SessionStart);
    };
    Request(BuildUrl(baseUrl, "session_start/" + Sender(), query), {this, onReply});
}

void ZorvikLog::OnSessionReply(const SessionStartResponse& reply) {
    if (reply.status != SessionStartResponse::STATUS_REDIRECT) _redirectsInARow = 0;
    switch (reply.status) {
        case SessionStartResponse::STATUS_OK:
            // Sets the session id first, so that events logged from now on are sent and not
            // queued.
            TakeSession(reply);
            ProcessPending();
            // A reply without an id has opened nothing, and every later event would wait for good.
            if (sessionId.empty()) DelayCall(SESSION_START_RETRY_TIME, &ZorvikLog::SessionStart);
            break;
        case SessionStartResponse::STATUS_REDIRECT: FollowRedirect(reply.baseUrl); break;
        case SessionStartResponse::STATUS_DISABLE_LOG: DisableLog(); break;
        case SessionStartResponse::STATUS_DISABLE_LOG_WITH_DATA:
            // Set before the session is taken, because taking it notifies listeners, and what they
            // log must already be ignored. The queue is not worked off.
            disableLog = true;
            TakeSession(reply);
            break;
        default: DelayCall(SESSION_START_RETRY_TIME, &ZorvikLog::SessionStart);
    }
}

// Only an https address replaces baseUrl; after any other, the old one is tried again later. The
// first four redirects in a row are followed at once. The fifth makes the counter 5, which is not
// below kMostRedirects, so the counter is cleared and the next try waits. This keeps servers that
// point at each other from causing an endless run of requests.
void ZorvikLog::FollowRedirect(const std::string& address) {
    const bool secure = address.starts_with("https://");
    if (secure) baseUrl = address;
    if (secure && ++_redirectsInARow < kMostRedirects) return SessionStart();
    _redirectsInARow = 0;
    DelayCall(SESSION_START_RETRY_TIME, &ZorvikLog::SessionStart);
}

void ZorvikLog::TakeSession(const SessionStartResponse& reply) {
    sessionId = reply.sessionId;
    configId = reply.configId;
    dateInstall = reply.dateInstall;
    data = reply.data;
    Prefs::SetString(CONFIG_ID, configId);
    Prefs::SetString(DATE_INSTALL, dateInstall);
    Prefs::SetString(DATA, data);
    Debug("sessionId: " + sessionId);
    // Comes last, since it decodes the new data and then tells listeners, who may ask for GetData
    // or GetConfigId.
    LoadServerConfigComplete();
}

void ZorvikLog::DisableLog() {
    disableLog = true;
    engine::Log::Info("Zorvik log disabled");
}

// With a session the request goes out directly and may overtake older ones in the queue. A request
// that failed here is queued with a count of 1 for the try already made; one that has not been
// sent starts at 0.
void ZorvikLog::SendOrQueue(const std::string& url, bool obeyStatus) {
    if (sessionId.empty()) {
        Debug("add queue: " + url);
        pendingRequests.push_back({url, 0});
        return;
    }
    const auto onReply = [this, url, obeyStatus](const Json* reply) {
        if (reply == nullptr) {
            pendingRequests.push_back({url, 1});
            ProcessPending();
        } else if (obeyStatus && Response::Read(*reply).status == SessionStartResponse::STATUS_DISABLE_LOG) {
            DisableLog();
        }
    };
    Request(url, {this, onReply});
}

void ZorvikLog::ProcessPending() {
    // One queued request is under way at a time. While logging is disabled, the queue is left as
    // it is.
    if (processPending || disableLog) return;
    Debug(fmt::format("queue: {}", pendingRequests.size()));
    if (pendingRequests.empty()) return;

    const UrlEntry entry = std::move(pendingRequests.front());
    pendingRequests.pop_front();
    processPending = true;
    const auto onReply = [this, entry](const Json* reply) {
        // Cleared before going on, or the next ProcessPending would return at once.
        processPending = false;
        reply != nullptr ? ProcessPending() : OnPendingUnanswered(entry);
    };
    Request(entry.url, {this, onReply});
}

void ZorvikLog::OnPendingUnanswered(UrlEntry entry) {
    // A request is tried MAX_LOG_RETRIES + 1 times at most, its direct try included. With a limit
    // of 2 the count goes 1, 2, 3, and the third failure discards it.
    if (++entry.retryCount <= MAX_LOG_RETRIES) {
        // Back to the front, so the order is kept. During the delay processPending is false, so
        // another failed request can set the queue going earlier.
        pendingRequests.push_front(std::move(entry));
        DelayCall(LOG_RETRY_TIME, &ZorvikLog::ProcessPending);
    } else {
        Debug("discard log: " + entry.url);
        ProcessPending();
    }
}

std::string ZorvikLog::Sender() const {
    return Http::Escape(appToken) + "/" + Http::Escape(clientId);
}

void ZorvikLog::Request(const std::string& url, ReplyCallback done) {
    Debug(url);
    DoRequest(url, std::move(done));
}

// Calls done with null when the transfer failed or the body is no usable reply. The pointer is
// valid during the call alone, so done must copy what it wants to keep.
void ZorvikLog::DoRequest(const std::string& url, ReplyCallback done) {
    const auto onReply = [this, done](const Http::Reply& reply) {
        if (!reply.ok) return done(nullptr);
        Debug(reply.body);
        const std::optional<Json> json = ReadReply(reply.body);
        // If Guarded reports that done failed on the reply, done is called a second time with
        // null, so it must cope with both calls.
        if (!json || !Guarded(done.GetOwner(), [&] { done(&*json); })) done(nullptr);
    };
    Http::Get({.url = url, .caFile = _caFile}, {this, onReply});
}

void ZorvikLog::DelayCall(int seconds, void (ZorvikLog::*action)()) {
    After(this, static_cast<float>(seconds), [this, action] { (this->*action)(); });
}

// Writes nothing unless appToken is the demonstration token. Callers build the text in either
// case.
void ZorvikLog::Debug(std::string_view line) const {
    // Debug lines carry addresses and replies, both of which hold the server's text.
    if (appToken == kDemonstrationToken) engine::Log::Info("{}", line);
}

}  // namespace Zorvik
