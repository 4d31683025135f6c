/*
 * Shifts a window of previous, current and next waypoint along the graph. ChooseNext() draws the
 * next one on arrival; Resume(), after the pause, moves the window on and sends the bot off. A
 * fresh start puts the nearest waypoint in the middle and empties both sides.
 */
#include "Scripts/Logic/AI/WaypointWalker.h"

#include "Scripts/Logic/AI/AIWaypointManager.h"
#include "Scripts/Logic/AI/BotController.h"
#include "Scripts/Logic/AI/Nearest.h"
#include "Scripts/Logic/Character/Character.h"
#include "framework/core/ExtensionsList.h"

namespace Game {
namespace {

/// A body further than this below its waypoint has fallen off the route.
constexpr float kFallenBelow = 3;
// Characters at or below this world height are left out by NearestCharacter().
constexpr float kLowestCharacter = -2;

}  // namespace

void WaypointWalker::OnCreate() {
    _ai = object.Get<BotController>();
}

Ref<AIWaypoint> WaypointWalker::NearestWaypoint() const {
    const auto manager = AIWaypointManager::Instance();
    return manager ? manager->GetNearestWaypoint(_ai->BodyPosition()) : nullptr;
}

void WaypointWalker::FollowNearestWaypoint() {
    _waypointPrevious = {};
    _waypoint = NearestWaypoint();
    _waypointNext = {};
    MoveWaypoint();
}

void WaypointWalker::FollowNextWaypoint() {
    _waypointPrevious = _waypoint;
    // Emptying _waypointNext makes each draw count once. If nothing was drawn, _waypoint becomes
    // empty here and FollowWaypoint() falls back on the nearest one.
    _waypoint = std::exchange(_waypointNext, {});
    FollowWaypoint();
}

void WaypointWalker::FollowWaypoint() {
    if (!_waypointPrevious) return;
    if (!_waypoint) _waypoint = NearestWaypoint();
    MoveWaypoint();
}

void WaypointWalker::MoveWaypoint() {
    if (!_waypoint) return;
    // On leaving a WaitForDistance waypoint the bot follows the next one's transform, and so keeps
    // up with it if it moves. Otherwise it heads for a random point that is fixed now.
    if (_waypointPrevious && _waypointPrevious->type == AIWaypointType::WaitForDistance) {
        _ai->Chase(_waypoint->transform);
    } else {
        _ai->Chase(_waypoint->GetRandomPosition());
    }
}

int WaypointWalker::GetIndexWaypoint() const {
    const auto manager = AIWaypointManager::Instance();
    if (!manager) return 0;
    const auto found = std::find(manager->waypoints.begin(), manager->waypoints.end(), _waypoint);
    return found == manager->waypoints.end() ? 0 : static_cast<int>(found - manager->waypoints.begin());
}

bool WaypointWalker::ChooseNext() {
    // When this returns false, _waypointNext keeps its old value.
    if (!_waypoint || _waypoint->next.empty()) return false;
    _waypointNext = GetRandom(_waypoint->next);
    return true;
}

void WaypointWalker::Resume() {
    if (!_waypoint) return;
    const Vec3 position = _ai->BodyPosition();
    const bool reached = _waypoint->IsReached(position);
    // IsReached() ignores height, so a body that dropped under the rectangle still counts as on
    // it. With the waypoint at height 10 and the body at 6, the gap of 4 exceeds 3 and the route
    // starts afresh.
    if (reached && _waypoint->transform.Position().y - position.y > kFallenBelow) {
        FollowNearestWaypoint();
    } else if (reached && !_waypoint->next.empty()) {
        FollowNextWaypoint();
    } else {
        // Also taken at a dead end, where MoveWaypoint() usually draws another point in the same
        // rectangle, so the bot wanders there.
        FollowWaypoint();
    }
}

Ref<Character> WaypointWalker::NearestCharacter(Ref<Character> self) const {
    std::vector<Ref<Character>> characters = Scenes::FindAll<Character>();
    std::erase_if(characters, [&](const Ref<Character>& other) {
        return other == self || !other->motor->Enabled() || other->transform.Position().y <= kLowestCharacter;
    });
    return Nearest(characters, _ai->BodyPosition());
}

}  // namespace Game
