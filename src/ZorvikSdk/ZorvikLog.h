#pragma once

#include <deque>

#include "ZorvikSdk/Instance.h"
#include "ZorvikSdk/LogResponses.h"
#include "ZorvikSdk/LogValue.h"
#include "ZorvikSdk/ZorvikSdk.h"

namespace Zorvik {

struct UrlEntry {
    std::string url;
    int retryCount = 0;
};

/// The client of the publisher's log server: opens a session, sends events as GET requests, and queues and retries
/// what cannot be sent. Before `Init` nothing is sent or queued.
class ZorvikLog final : public Component {
public:
    static constexpr const char* CLIENT_ID = "ZorvikSdk.Log.clientId";
    static constexpr const char* DATE_INSTALL = "ZorvikSdk.Log.dateInstall";
    static constexpr const char* DATA = "ZorvikSdk.Log.data";
    static constexpr const char* CONFIG_ID = "ZorvikSdk.Log.configId";
    static constexpr int SESSION_START_RETRY_TIME = 30;
    static constexpr int MAX_LOG_RETRIES = 5;
    static constexpr int LOG_RETRY_TIME = 5;
    static constexpr std::string_view CHARS = "abcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr int CLIENT_ID_LENGTH = 24;
    /// With this token the client also logs what it sends and receives.
    static constexpr const char* kDemonstrationToken = "demo";
    /// The values of these keys never reach the device's log.
    static constexpr const char* kReceiptKey = "transaction_data";
    static constexpr const char* kSignatureKey = "transaction_signature";

    static Ref<ZorvikLog> Instance() { return InstanceOf<ZorvikLog>(); }
    /// Replaces the live client, whose session and queue are lost.
    static void Init();

    /// A list that cannot be converted is logged and not sent.
    static void Log(std::string_view eventName, const KeyValues& keyValues = {});
    /// Throws `std::invalid_argument` for a list that cannot be converted.
    static void SetProperties(const KeyValues& keyValues);
    /// `done` gets null when there was no reply. `T` needs a `from_json`.
    template <class T>
    static void GetProperties(Callback<const GetPropertiesResponse<T>*> done, const std::vector<std::string>& keys) {
        auto answer = [done](const nlohmann::json* reply) {
            if (reply == nullptr) return done(nullptr);
            GetPropertiesResponse<T> response{Response::Read(*reply)};
            const auto read = [&](const nlohmann::json& json) { from_json(json, response.clientData.emplace()); };
            if (!ReadClientData(*reply, read)) response.clientData.reset();
            done(&response);
        };
        QueryProperties({done.GetOwner(), answer}, keys);
    }
    /// Sent at once, whatever the session's state; `callback` always gets a reply.
    static void ValidateIAP(Callback<const Response&> callback, const KeyValues& keyValues);

    template <class T>
    static T GetData(T defaultValue) {
        return ZorvikSdk::GetData(std::move(defaultValue));
    }
    static std::string GetData();
    static std::string GetConfigId();
    static int GetAppVersion();

    std::string baseUrl;
    std::string apiUrl;
    /// Empty until a session has opened.
    std::string sessionId;
    std::string clientId;
    std::string dateInstall;
    std::string configId;
    std::string data;
    std::string appToken = kDemonstrationToken;
    int appVersion = 1;
    int platform = 0;
    bool autoStart = true;
    bool processPending = false;
    bool disableLog = false;
    std::deque<UrlEntry> pendingRequests;

private:
    /// Gets the reply's JSON object, or null when there was no reply.
    using ReplyCallback = Callback<const nlohmann::json*>;

    static void QueryProperties(ReplyCallback done, const std::vector<std::string>& keys);
    static bool ReadClientData(const nlohmann::json& reply, const std::function<void(const nlohmann::json&)>& read);

    void OnCreate() override;
    void LoadStoredValues();
    void LoadServerConfigCache();
    void LoadServerConfigComplete();

    void SessionStart();
    void OnSessionReply(const SessionStartResponse& reply);
    void FollowRedirect(const std::string& address);
    void TakeSession(const SessionStartResponse& reply);
    void DisableLog();

    void SendOrQueue(const std::string& url, bool obeyStatus);
    void ProcessPending();
    void OnPendingUnanswered(UrlEntry entry);

    /// "<token>/<client>", with which every path names its sender.
    [[nodiscard]] std::string Sender() const;
    void Request(const std::string& url, ReplyCallback done);
    void DoRequest(const std::string& url, ReplyCallback done);
    void DelayCall(int seconds, void (ZorvikLog::*action)());
    void Debug(std::string_view line) const;

    std::string _caFile;
    int _redirectsInARow = 0;
};

}  // namespace Zorvik
