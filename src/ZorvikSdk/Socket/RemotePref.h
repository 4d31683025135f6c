#pragma once

#include "ZorvikSdk/Base.h"
#include "ZorvikSdk/Socket/Messages.h"

namespace Zorvik {

/// What the leaderboard channel keeps between runs, in a file of the data folder that only its owner can read.
struct RemotePref {
    static constexpr const char* kFileName = "remote-pref.json";

    /// Loaded on first use. An unreadable file is set aside with a warning.
    static RemotePref& Current();
    void Save() const;

    std::string AccessToken;
    int LaunchCount = 0;
    std::optional<Zorvik::UserInfo> UserInfo;
    int RemoteConfigId = 0;
    ZORVIK_RECORD_FIELDS(AccessToken, LaunchCount, UserInfo, RemoteConfigId)
};

}  // namespace Zorvik
