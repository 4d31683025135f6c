#pragma once

#include "ZorvikSdk/Analytic/ILogger.h"
#include "ZorvikSdk/Instance.h"
#include "ZorvikSdk/Socket/SocketConnection.h"

namespace Zorvik {

struct EventCache {
    std::string eventName;
    KeyValues parameters;
};

/// The channel to the leaderboard and session server. It runs only where a scene object carries it.
class ServerLogger final : public SocketConnection, public ILogger {
public:
    static Ref<ServerLogger> Instance() { return InstanceOf<ServerLogger>(); }
    static void Init();
    static int GetAppVersion();

    void AddGameSession(const std::vector<int>& actions);
    void UpdateProperty(const KeyValues& keyValues) { UpdateProperty(std::nullopt, keyValues); }
    void UpdateProperty(std::optional<Texts> properties, const KeyValues& keyValues);

    // The replies raise the events below.
    void GetLeaderBoard(int leaderBoardId, int from, int to, Texts properties);
    void GetMyRank(int leaderBoardId, int above, int below, Texts properties);
    void FetchRank(int leaderBoardId, std::string userId);
    void GetRangeBoard(int leaderBoardId, double startScore, bool startScoreInclusive, double endScore,
                       bool endScoreInclusive, int offset, int count, Texts properties);
    void GetUserInfo(std::optional<std::string> userId, Texts properties);

    /// Sends nothing for an empty or odd list. A repeated key is logged as an error, and nothing is sent.
    void Log(const std::string& eventName, const KeyValues& parameters) override;
    void LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                      const KeyValues& otherParameters) override;
    void LogIAP(const std::string& productId, double revenue, const std::string& currencyCode,
                const std::string& receipt, const KeyValues& otherParameters) override;

    void BindHandlers(SocketBindings& bindings) override;
    void OnInitSession(const SCInitSession& reply);
    void OnGameSession(const SCGameSession& reply);
    void ReceiveLeaderBoard(const SCLeaderBoard& reply);
    void ReceiveMyRank(const SCMyRank& reply);
    void ReceiveRankNotify(const SCRankNotify& reply);
    void ReceiveUpdateRank(const SCUpdateRank& reply);
    void ReceiveRangeBoard(const SCRangeBoard& reply);
    void ReceiveUserInfo(const SCUserInfo& reply);

    std::vector<int> sessionActions;
    /// Seconds of game time.
    float sessionTime = 0;
    std::string sessionId;
    int appVersion = 1;
    int appId = 1;
    Texts userProperties;
    /// Logged whenever the server answers a game session.
    std::vector<EventCache> listEventLogOffline;

    Event<const SCLeaderBoard&> OnLeaderBoard;
    Event<const SCMyRank&> OnMyRank;
    Event<const SCRangeBoard&> OnRangeBoard;
    Event<const SCRankNotify&> OnRankNotify;
    Event<const SCUpdateRank&> OnUpdateRank;
    Event<const SCUserInfo&> OnUserInfo;

private:
    void OnCreate() override { ClaimInstance(*this); }
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnServerConnect(SocketClient& socket, const SocketPacket& packet) override;
    void OnReconnect(SocketClient& socket, const SocketPacket& packet) override;

    void SendSessionStart();
    void SendGameSession();

    /// A reconnection is announced twice, as a connection and as such, and must start one session.
    bool _sessionStartWaiting = false;
};

}  // namespace Zorvik
