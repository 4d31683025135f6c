#include "Scripts/Logic/FishGrow/AiFishFollowWaypoint.h"

#include "Scripts/Logic/AI/BotController.h"
#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishPlayer.h"

namespace Game {
namespace {

constexpr float kPauseBeforeChase = 0.2f;

}  // namespace

void AiFishFollowWaypoint::OnCreate() {
    WaypointWalker::OnCreate();
    _ai->eventIdleComplete.Add(this, &AiFishFollowWaypoint::SetOff);
    _ai->eventChaseComplete.Add(this, &AiFishFollowWaypoint::Arrive);
    FishCharacter& body = *object.GetInChildren<FishCharacter>();
    body.eventRevive.Add(this, &AiFishFollowWaypoint::FollowNearestWaypoint);
    body.eventDie.Add(this, [this] { _ai->Idle(); });
}

void AiFishFollowWaypoint::Arrive() {
    ChooseNext();
    _ai->Idle();
}

void AiFishFollowWaypoint::SetOff() {
    if (stateCurrent == State::ChasePlayer) {
        _ai->Chase(FishPlayer::Instance()->character->transform);
    } else {
        Resume();
    }
}

void AiFishFollowWaypoint::ChasePlayer() {
    stateCurrent = State::ChasePlayer;
    _ai->IdleFor(kPauseBeforeChase);
}

void AiFishFollowWaypoint::SetDefaul() {
    stateCurrent = State::Default;
    // On its way to its first waypoint a bot is given no new goal after a pause, and would follow the player for ever.
    if (!_waypointPrevious) MoveWaypoint();
    _ai->Idle();
}

void AiFishFollowWaypoint::StartFrom(Ref<AIWaypoint> waypoint) {
    _waypoint = waypoint;
    MoveWaypoint();
}

}  // namespace Game
