#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/platform/Device.h"

/// The records of the leaderboard channel: "CS" from client to server, "SC" from server to client. Each lists its
/// fields for "ZorvikSdk/Socket/RecordJson.h".
namespace com::zorvik::sdk::message {

/// As a record's `eventIO`, names the socket event that carries it.
struct EventIO {
    const char* Name;
};

namespace Events {
inline constexpr const char* INIT_SESSION = "init_session";
inline constexpr const char* LOG = "log";
inline constexpr const char* GAME_SESSION = "game_session";
inline constexpr const char* UPDATE_PROPERTY = "update_property";
inline constexpr const char* LEADER_BOARD = "leader_board";
inline constexpr const char* MY_RANK = "my_rank";
inline constexpr const char* FETCH_RANK = "fetch_rank";
inline constexpr const char* RANK_NOTIFY = "rank_notify";
inline constexpr const char* UPDATE_RANK = "update_rank";
inline constexpr const char* RANGE_BOARD = "range_board";
inline constexpr const char* USER_INFO = "user_info";
}  // namespace Events

using Texts = std::vector<std::string>;
using TextMap = std::map<std::string, std::string>;

/// Hands a visitor the fields' names, as one text, and the fields: the names are the JSON keys.
#define ZORVIK_RECORD_FIELDS(...)         \
    void VisitFields(auto visit) {        \
        visit(#__VA_ARGS__, __VA_ARGS__); \
    }                                     \
    void VisitFields(auto visit) const {  \
        visit(#__VA_ARGS__, __VA_ARGS__); \
    }

struct UserInfo {
    // Each gives `def` for a missing key and for a text that does not read as its type.
    [[nodiscard]] int GetIntProperty(const std::string& key, int def) const;
    [[nodiscard]] float GetFloatProperty(const std::string& key, float def) const;
    [[nodiscard]] double GetDoubleProperty(const std::string& key, double def) const;
    [[nodiscard]] bool GetBooleanProperty(const std::string& key, bool def) const;
    [[nodiscard]] std::string GetProperty(const std::string& key, const std::string& def) const;

    std::string id;
    int rank = 0;
    std::string country;
    TextMap properties;
    ZORVIK_RECORD_FIELDS(id, rank, country, properties)
};

struct CSInitSession {
    static constexpr EventIO eventIO{Events::INIT_SESSION};
    std::string accessToken;
    int platform = 0;
    int version = 0;
    std::string timeZone = engine::Device::TimeZoneName();
    std::string advertId;
    int remoteConfigId = 0;
    int launchCount = 0;
    std::string packageName{engine::App::kIdentifier};
    int appId = 0;
    Texts properties;
    ZORVIK_RECORD_FIELDS(accessToken, platform, version, timeZone, advertId, remoteConfigId, launchCount, packageName,
                         appId, properties)
};

struct SCInitSession {
    static constexpr EventIO eventIO{Events::INIT_SESSION};
    std::string accessToken;
    std::optional<UserInfo> userInfo;
    ZORVIK_RECORD_FIELDS(accessToken, userInfo)
};

struct CSGameSession {
    static constexpr EventIO eventIO{Events::GAME_SESSION};
    float sessionTime = 0;
    int launchCount = 0;
    std::string sessionId;
    std::vector<int> actions;
    ZORVIK_RECORD_FIELDS(sessionTime, launchCount, sessionId, actions)
};

struct SCGameSession {
    static constexpr EventIO eventIO{Events::GAME_SESSION};
    std::string id;
    ZORVIK_RECORD_FIELDS(id)
};

struct CSLeaderBoard {
    static constexpr EventIO eventIO{Events::LEADER_BOARD};
    int leaderBoardId = 0;
    int from = 0;
    int to = 0;
    Texts properties;
    ZORVIK_RECORD_FIELDS(leaderBoardId, from, to, properties)
};

struct SCLeaderBoard {
    static constexpr EventIO eventIO{Events::LEADER_BOARD};
    std::vector<UserInfo> userInfos;
    int leaderBoardId = 0;
    ZORVIK_RECORD_FIELDS(userInfos, leaderBoardId)
};

struct CSMyRank {
    static constexpr EventIO eventIO{Events::MY_RANK};
    int leaderBoardId = 0;
    int above = 0;
    int below = 0;
    Texts properties;
    ZORVIK_RECORD_FIELDS(leaderBoardId, above, below, properties)
};

struct SCMyRank {
    static constexpr EventIO eventIO{Events::MY_RANK};
    std::vector<UserInfo> userInfos;
    int leaderBoardId = 0;
    ZORVIK_RECORD_FIELDS(userInfos, leaderBoardId)
};

struct CSFetchRank {
    static constexpr EventIO eventIO{Events::FETCH_RANK};
    int leaderBoardId = 0;
    std::string userId;
    ZORVIK_RECORD_FIELDS(leaderBoardId, userId)
};

struct SCRankNotify {
    static constexpr EventIO eventIO{Events::RANK_NOTIFY};
    int64_t rankBelowFrom = 0;
    int64_t rankBelowTo = 0;
    std::optional<UserInfo> below;
    std::optional<UserInfo> above;
    int64_t rankAboveFrom = 0;
    int64_t rankAboveTo = 0;
    int leaderBoardId = 0;
    ZORVIK_RECORD_FIELDS(rankBelowFrom, rankBelowTo, below, above, rankAboveFrom, rankAboveTo, leaderBoardId)
};

struct SCUpdateRank {
    static constexpr EventIO eventIO{Events::UPDATE_RANK};
    std::string id;
    int64_t rank = 0;
    int64_t total = 0;
    int leaderBoardId = 0;
    ZORVIK_RECORD_FIELDS(id, rank, total, leaderBoardId)
};

struct CSRangeBoard {
    static constexpr EventIO eventIO{Events::RANGE_BOARD};
    int leaderBoardId = 0;
    double startScore = 0;
    bool startScoreInclusive = false;
    double endScore = 0;
    bool endScoreInclusive = false;
    int offset = 0;
    int count = 0;
    Texts properties;
    ZORVIK_RECORD_FIELDS(leaderBoardId, startScore, startScoreInclusive, endScore, endScoreInclusive, offset, count,
                         properties)
};

struct SCRangeBoard {
    static constexpr EventIO eventIO{Events::RANGE_BOARD};
    std::vector<UserInfo> userInfos;
    int leaderBoardId = 0;
    int offset = 0;
    int count = 0;
    ZORVIK_RECORD_FIELDS(userInfos, leaderBoardId, offset, count)
};

struct CSUserInfo {
    static constexpr EventIO eventIO{Events::USER_INFO};
    /// None asks for the player's own.
    std::optional<std::string> userId;
    Texts properties;
    ZORVIK_RECORD_FIELDS(userId, properties)
};

struct SCUserInfo {
    static constexpr EventIO eventIO{Events::USER_INFO};
    std::optional<UserInfo> userInfo;
    std::string userId;
    ZORVIK_RECORD_FIELDS(userInfo, userId)
};

struct CSUpdateProperty {
    static constexpr EventIO eventIO{Events::UPDATE_PROPERTY};
    TextMap keyValues;
    std::optional<Texts> properties;
    ZORVIK_RECORD_FIELDS(keyValues, properties)
};

}  // namespace com::zorvik::sdk::message

namespace Zorvik {
using namespace com::zorvik::sdk::message;
}
