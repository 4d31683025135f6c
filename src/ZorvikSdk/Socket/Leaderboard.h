#pragma once

#include "ZorvikSdk/Base.h"
#include "ZorvikSdk/LogValue.h"
#include "ZorvikSdk/Socket/Messages.h"

/// The SDK's leaderboard questions. Before the SDK has started, or without a `ServerLogger`, the callback gets null
/// at once. Otherwise it gets the reply, and every later reply of that kind for as long as its owner exists.
namespace Zorvik::ZorvikSdk {

void UpdateUserInfo(const KeyValues& keyValues);
void GetMyUserInfo(Texts keys, Callback<const SCUserInfo*> actionGetUserInfo);
void GetUserInfo(std::optional<std::string> userId, Texts keys, Callback<const SCUserInfo*> actionGetUserInfo);

// `key` names the user property that each row carries.
void GetTopRank(int boardId, int numRow, const std::string& key, Callback<const SCLeaderBoard*> actionGetLeaderBoard);
void GetNearbyMyRank(int boardId, int numAbove, int numBelow, const std::string& key,
                     Callback<const SCMyRank*> actionGetMyRank);
void GetMyRank(int boardId, const std::string& key, Callback<const SCMyRank*> actionGetMyRank);

}  // namespace Zorvik::ZorvikSdk
