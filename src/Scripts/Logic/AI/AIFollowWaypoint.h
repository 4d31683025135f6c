#pragma once

#include "Scripts/Logic/AI/WaypointWalker.h"

namespace Game {

/// Walks a land bot over the waypoint graph and revives it somewhere on it. In the tower it also kills a bot that has
/// got stuck.
class AIFollowWaypoint final : public WaypointWalker {
public:
    /// The nearest other character in play, when it is within the bot's `checkRangeModePummix`.
    [[nodiscard]] Ref<Character> FindNearestCharacter() const;

    float stuckCheckInterval = 5;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Arrive();
    void ReviveAtRandom();

    Ref<Character> _character;
    Vec3 _lastPosition = kZero;
    float _stuckTimer = 0;
};

}  // namespace Game
