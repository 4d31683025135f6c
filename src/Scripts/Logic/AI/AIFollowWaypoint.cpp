/*
 * Turns the events of the bot's controller and character into moves over the waypoint graph.
 * Reaching a goal draws the next waypoint and starts a pause, and the end of the pause sets the
 * bot walking again. A death leads, after a delay, to a revival at a random waypoint.
 */
#include "Scripts/Logic/AI/AIFollowWaypoint.h"

#include "Scripts/Logic/AI/AI.h"
#include "Scripts/Logic/AI/AIWaypointManager.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/MiniGame/MiniGameStatic.h"
#include "Scripts/Logic/MiniGame/ModeRules.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "framework/core/ExtensionsList.h"

namespace Game {
namespace {

constexpr float kReviveDelay = 1;
/// A bot that covers less between two checks is stuck.
constexpr float kLeastProgress = 1.5f;

}  // namespace

void AIFollowWaypoint::OnCreate() {
    WaypointWalker::OnCreate();
    _character = object.GetInChildren<Character>();
}

void AIFollowWaypoint::OnStart() {
    _ai->eventIdleComplete.Add(this, &AIFollowWaypoint::Resume);
    _ai->eventChaseComplete.Add(this, &AIFollowWaypoint::Arrive);
    _character->eventRevive.Add(this, &AIFollowWaypoint::FollowNearestWaypoint);
    _character->eventDie.Add(this, [this] { AfterRealTime(this, kReviveDelay, [this] { ReviveAtRandom(); }); });
    FollowNearestWaypoint();
    // Sampled here so that the first stuck check measures from the start position and not from the
    // world's origin.
    _lastPosition = _ai->BodyPosition();
}

void AIFollowWaypoint::OnUpdate() {
    if (!ChosenRules().stuckBotsDie) return;
    _stuckTimer += Time::Delta();
    if (_stuckTimer < stuckCheckInterval) return;
    // Measures the straight line between two samples, not the path walked. With the default
    // interval of 5 s, a bot that ends up 1.4 m from its last sample is killed, even if it walked
    // a long loop.
    if (Distance(_ai->BodyPosition(), _lastPosition) < kLeastProgress) _character->Kill();
    _stuckTimer = 0;
    _lastPosition = _ai->BodyPosition();
}

void AIFollowWaypoint::Arrive() {
    // ChooseNext() must run before the type is looked at, since it fills the _waypointNext that
    // the wait needs. At a dead end it returns false and the bot takes a plain pause.
    if (ChooseNext() && _waypoint->type == AIWaypointType::WaitForDistance) {
        _ai->IdleWaitForDistance(_waypointNext->transform, _waypoint->radius);
    } else {
        _ai->Idle();
    }
}

void AIFollowWaypoint::ReviveAtRandom() {
    _character->Revive(GetRandom(AIWaypointManager::Instance()->waypoints)->GetRandomPosition(), kNoRotation);
    // The pause leaves the goal as it is, and the idle state goes on steering to it.
    _ai->Idle();
}

Ref<Character> AIFollowWaypoint::FindNearestCharacter() const {
    const Ref<Character> nearest = NearestCharacter(_character);
    const float range = _ai.As<AI>()->checkRangeModePummix;
    return nearest && Distance(nearest->transform.Position(), _ai->BodyPosition()) <= range ? nearest : nullptr;
}

}  // namespace Game
