#include "ZorvikSdk/Socket/Leaderboard.h"

#include "ZorvikSdk/Socket/ServerLogger.h"
#include "ZorvikSdk/ZorvikSdk.h"

namespace Zorvik::ZorvikSdk {
namespace {

Ref<ServerLogger> Channel() {
    return State().isInitialized ? ServerLogger::Instance() : nullptr;
}

/// False, with `action` answered, when there is nobody to ask.
template <class Reply>
bool Listen(Event<const Reply&> ServerLogger::*replies, const Callback<const Reply*>& action) {
    if (!Channel()) {
        action(nullptr);
        return false;
    }
    ((*Channel()).*replies).Add(action.GetOwner(), [action](const Reply& reply) { action(&reply); });
    return true;
}

}  // namespace

void UpdateUserInfo(const KeyValues& keyValues) {
    if (Channel()) Channel()->UpdateProperty(keyValues);
}

void GetMyUserInfo(Texts keys, Callback<const SCUserInfo*> actionGetUserInfo) {
    GetUserInfo(std::nullopt, std::move(keys), std::move(actionGetUserInfo));
}

void GetUserInfo(std::optional<std::string> userId, Texts keys, Callback<const SCUserInfo*> actionGetUserInfo) {
    if (Listen(&ServerLogger::OnUserInfo, actionGetUserInfo))
        Channel()->GetUserInfo(std::move(userId), std::move(keys));
}

void GetTopRank(int boardId, int numRow, const std::string& key, Callback<const SCLeaderBoard*> actionGetLeaderBoard) {
    if (Listen(&ServerLogger::OnLeaderBoard, actionGetLeaderBoard))
        Channel()->GetLeaderBoard(boardId, 0, numRow, {key});
}

void GetNearbyMyRank(int boardId, int numAbove, int numBelow, const std::string& key,
                     Callback<const SCMyRank*> actionGetMyRank) {
    if (Listen(&ServerLogger::OnMyRank, actionGetMyRank)) Channel()->GetMyRank(boardId, numAbove, numBelow, {key});
}

void GetMyRank(int boardId, const std::string& key, Callback<const SCMyRank*> actionGetMyRank) {
    GetNearbyMyRank(boardId, 0, 0, key, std::move(actionGetMyRank));
}

}  // namespace Zorvik::ZorvikSdk
