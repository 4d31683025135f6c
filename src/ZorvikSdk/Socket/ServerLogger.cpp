/*
 * Reports sessions, play time and custom events over the socket connection and passes the
 * leaderboard replies on to listeners. A connection leads to a session start, which waits for the
 * attribution id before it goes out. The answer to it stores the access token in RemotePref, from
 * where the next session start takes it. Pausing or losing focus sends the play time, and the id
 * in the answer to that goes into later reports.
 */
#include "ZorvikSdk/Socket/ServerLogger.h"

#include "ZorvikSdk/AppUtils.h"
#include "ZorvikSdk/Socket/RemotePref.h"
#include "ZorvikSdk/ZorvikSdk.h"
#include "engine/core/Time.h"
#include "engine/services/AttributionService.h"

namespace Zorvik {
namespace {

constexpr int kPlatform = 4;

// The test for an empty list is needed because 0 % 2 is 0 as well. Two items pass, three do not.
bool HasPairs(const KeyValues& list) {
    return !list.empty() && list.size() % 2 == 0;
}

/// Leaves out the pairs with a null half. None, with an error logged, when a key is repeated.
std::optional<TextMap> ToTextMap(const KeyValues& list) {
    // The null test comes before the insertion, so a null half cannot count as a repeat: {"a", 1,
    // "a", null} yields one pair, while {"a", 1, "a", 2} yields none at all.
    TextMap map;
    for (size_t i = 0; i + 1 < list.size(); i += 2) {
        if (list[i] == LogValue() || list[i + 1] == LogValue()) continue;
        if (map.emplace(list[i].ToString(), list[i + 1].ToString()).second) continue;
        Log::Error("ServerLogger: the key \"{}\" is repeated; nothing is sent", list[i].ToString());
        return {};
    }
    // The map may be empty, when each pair had a null half. That is still a result, so
    // UpdateProperty sends it.
    return map;
}

// Appends to its own copy, so the caller's list stays as it was. An odd second list makes the
// whole odd, which lets Log reject it after joining: 6 + 3 = 9 items.
KeyValues Joined(KeyValues first, const KeyValues& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Record is deduced from the event and from the reply, so pairing a reply with an event of another
// record type does not compile.
template <class Record>
void Announce(const Event<const Record&>& event, const Record& reply, std::string_view receiver) {
    event.Raise(reply);
    Log::Info("{}: {}", receiver, ForeignJson::Write(RecordJson::Write(reply)));
}

}  // namespace

// Needs an instance that has already been claimed; without one it does nothing more than log. A
// session start copies both values when it is prepared, so one that is already waiting for its
// attribution id keeps the earlier ones.
void ServerLogger::Init() {
    engine::Log::Info("Init ServerLogger");
    const Ref<ServerLogger> instance = Instance();
    if (!instance) return;
    instance->appId = -1;
    instance->appVersion = GetAppVersion();
}

int ServerLogger::GetAppVersion() {
    return AppUtils::VersionCode(App::Version(), ZorvikSdk::State().abTestId).value_or(AppUtils::kFallbackVersionCode);
}

void ServerLogger::OnStart() {
    // Creates the client and registers this object's handlers, and with autoConnect also opens the
    // connection.
    SocketConnection::OnStart();
    RemotePref& pref = RemotePref::Current();
    // At the largest int the count stays where it is, since a further increment would overflow.
    if (pref.LaunchCount < std::numeric_limits<int>::max()) ++pref.LaunchCount;
    pref.Save();
}

// The time adds up over the component's life. Nothing in this class sets it back, so a report
// carries the running total and not the time since the last report.
void ServerLogger::OnUpdate() {
    sessionTime += Time::Delta();
}

// Play time is reported from here and from OnFocus alone. What has been played since then is not
// reported until the next pause or loss of focus.
void ServerLogger::OnPause(bool paused) {
    if (paused) SendGameSession();
}

void ServerLogger::OnFocus(bool focused) {
    if (!focused) SendGameSession();
}

void ServerLogger::OnServerConnect(SocketClient& socket, const SocketPacket& packet) {
    // The base marks the connection as open. This must come first, because the session start is
    // dropped if IsConnected is still false when the attribution id arrives.
    SocketConnection::OnServerConnect(socket, packet);
    SendSessionStart();
}

void ServerLogger::OnReconnect(SocketClient& socket, const SocketPacket& packet) {
    SocketConnection::OnReconnect(socket, packet);
    SendSessionStart();
}

void ServerLogger::SendSessionStart() {
    // The flag is set here and stays set until the attribution id arrives; a second call in
    // between returns at once.
    if (std::exchange(_sessionStartWaiting, true)) return;
    const RemotePref& pref = RemotePref::Current();
    CSInitSession start{.accessToken = pref.AccessToken,
                        .platform = kPlatform,
                        .version = appVersion,
                        .remoteConfigId = pref.RemoteConfigId,
                        .launchCount = pref.LaunchCount,
                        .appId = appId,
                        .properties = userProperties};
    // The callback owns a copy of the message and fills in the one value that was missing, hence
    // mutable. If the connection was lost and opened again while waiting, the message goes out on
    // the new one.
    const auto send = [this, start](const std::string& attributionId) mutable {
        _sessionStartWaiting = false;
        start.advertId = attributionId;
        // Otherwise the next connection starts its own.
        if (IsConnected()) Send(start);
    };
    AttributionService::Current().GetAttributionId({this, send});
}

void ServerLogger::SendGameSession() {
    Send(CSGameSession{sessionTime, RemotePref::Current().LaunchCount, sessionId, sessionActions});
}

// Actions are appended and repeats are kept. They go out with the next game session report.
void ServerLogger::AddGameSession(const std::vector<int>& actions) {
    sessionActions.insert(sessionActions.end(), actions.begin(), actions.end());
}

void ServerLogger::UpdateProperty(std::optional<Texts> properties, const KeyValues& keyValues) {
    if (!HasPairs(keyValues)) return;
    if (auto map = ToTextMap(keyValues)) Send(CSUpdateProperty{std::move(*map), std::move(properties)});
}

void ServerLogger::GetLeaderBoard(int leaderBoardId, int from, int to, Texts properties) {
    Send(CSLeaderBoard{leaderBoardId, from, to, std::move(properties)});
}

void ServerLogger::GetMyRank(int leaderBoardId, int above, int below, Texts properties) {
    Send(CSMyRank{leaderBoardId, above, below, std::move(properties)});
}

void ServerLogger::FetchRank(int leaderBoardId, std::string userId) {
    Send(CSFetchRank{leaderBoardId, std::move(userId)});
}

void ServerLogger::GetRangeBoard(int leaderBoardId, double startScore, bool startScoreInclusive, double endScore,
                                 bool endScoreInclusive, int offset, int count, Texts properties) {
    Send(CSRangeBoard{leaderBoardId, startScore, startScoreInclusive, endScore, endScoreInclusive, offset, count,
                      std::move(properties)});
}

void ServerLogger::GetUserInfo(std::optional<std::string> userId, Texts properties) {
    Send(CSUserInfo{std::move(userId), std::move(properties)});
}

// The name travels as a last pair under the key "event", so a parameter with that key counts as a
// repeat and stops the sending. Name "win" with {"level", 3} gives the pairs level and event. An
// event without parameters is not sent.
void ServerLogger::Log(const std::string& eventName, const KeyValues& parameters) {
    if (!SocketManager() || !HasPairs(parameters)) return;
    if (const auto map = ToTextMap(Joined(parameters, {"event", eventName}))) Send(Events::LOG, *map);
}

// The keys source, revenue and currency are taken: if otherParameters holds one of them, Log finds
// a repeat and sends nothing.
void ServerLogger::LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                                const KeyValues& otherParameters) {
    Log("ad_revenue", Joined({"source", source, "revenue", revenue, "currency", currencyCode}, otherParameters));
}

void ServerLogger::LogIAP(const std::string& productId, double revenue, const std::string& currencyCode,
                          const std::string& receipt, const KeyValues& otherParameters) {
    const KeyValues purchase{"product_id", productId, "receipt", receipt, "revenue", revenue, "currency", currencyCode};
    Log("in_app_purchase", Joined(purchase, otherParameters));
}

// Called by Register when the connection is set up. The record type in an operation's parameter
// selects the event it is bound to.
void ServerLogger::BindHandlers(SocketBindings& bindings) {
    bindings.Bind(this, &ServerLogger::OnInitSession);
    bindings.Bind(this, &ServerLogger::OnGameSession);
    bindings.Bind(this, &ServerLogger::ReceiveLeaderBoard);
    bindings.Bind(this, &ServerLogger::ReceiveMyRank);
    bindings.Bind(this, &ServerLogger::ReceiveRankNotify);
    bindings.Bind(this, &ServerLogger::ReceiveUpdateRank);
    bindings.Bind(this, &ServerLogger::ReceiveRangeBoard);
    bindings.Bind(this, &ServerLogger::ReceiveUserInfo);
}

void ServerLogger::OnInitSession(const SCInitSession& reply) {
    RemotePref& pref = RemotePref::Current();
    pref.AccessToken = reply.accessToken;
    pref.UserInfo = reply.userInfo;
    pref.Save();

    // The token is taken out of a copy, so that the log line does not show it. The key must match
    // the field's name in the record: erasing a key that is absent does nothing, and the token
    // would then be logged.
    nlohmann::ordered_json withoutSecret = RecordJson::Write(reply);
    withoutSecret.erase("accessToken");
    engine::Log::Info("OnInitSession: {}", ForeignJson::Write(withoutSecret));
}

void ServerLogger::OnGameSession(const SCGameSession& reply) {
    engine::Log::Info("ServerLogger: OnGameSession, sessionId={}", reply.id);
    sessionId = reply.id;
    for (const EventCache& cached : listEventLogOffline) Log(cached.eventName, cached.parameters);
}

void ServerLogger::ReceiveLeaderBoard(const SCLeaderBoard& reply) {
    Announce(OnLeaderBoard, reply, "ReceiveLeaderBoard");
}

void ServerLogger::ReceiveMyRank(const SCMyRank& reply) {
    Announce(OnMyRank, reply, "ReceiveMyRank");
}

void ServerLogger::ReceiveRankNotify(const SCRankNotify& reply) {
    Announce(OnRankNotify, reply, "ReceiveRankNotify");
}

void ServerLogger::ReceiveUpdateRank(const SCUpdateRank& reply) {
    Announce(OnUpdateRank, reply, "ReceiveUpdateRank");
}

void ServerLogger::ReceiveRangeBoard(const SCRangeBoard& reply) {
    Announce(OnRangeBoard, reply, "ReceiveRangeBoard");
}

void ServerLogger::ReceiveUserInfo(const SCUserInfo& reply) {
    Announce(OnUserInfo, reply, "ReceiveUserInfo");
}

}  // namespace Zorvik
