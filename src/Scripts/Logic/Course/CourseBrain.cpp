/*
 * Drives a bot in a loop of chasing and idling, run by the events of its `AI`. A finished chase
 * starts an idle and advances `Waypoint`; a finished idle starts the next chase. When the
 * waypoints run out, the bot makes for the next checkpoint, and after that the loop begins anew
 * from its current checkpoint's stage. Death leaves the loop, and the revival enters it again
 * through `ChaseNextCheckpoint`.
 */
#include "Scripts/Logic/Course/CourseBrain.h"

#include "Scripts/Factory/FactoryFablerun.h"
#include "Scripts/Logic/AI/AI.h"
#include "Scripts/Logic/AI/AIWaypoint.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Course/CourseCompanion.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_Stage.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/EasyDadi/Zadera_Checkpoint.h"
#include "framework/core/ExtensionsList.h"

namespace Game {

void CourseBrain::OnCreate() {
    _ai = object.GetInParent<AI>();
    _character = object.Get<CourseCompanion>();
    _character->SetCheckpointIndex(0);
}

void CourseBrain::OnStart() {
    // The handlers are added before the first revival below, so that its `eventRevive` can start
    // the first chase.
    _ai->eventChaseComplete.Add(this, &CourseBrain::IdleToNextWaypoint);
    _ai->eventIdleComplete.Add(this, &CourseBrain::ChaseNextWaypoint);
    _character->character()->eventDie.Add(this, &CourseBrain::OnDied);
    _character->character()->eventRevive.Add(this, &CourseBrain::ChaseNextCheckpoint);
    ReviveAtCheckpointNearPlayer();
}

void CourseBrain::ReviveAtCheckpointNearPlayer() {
    _character->SetCheckpointNearPlayer();
    _character->Revive();
}

void CourseBrain::UpdateCheckpointNearPlayer() {
    const Vec2Int range = FactoryFablerun::aiCheckpointRange();
    // The lower end of the range is included, the upper is not: with a range of -2 to 3 and a
    // stored index of 5, a bot at 7 stays, while one at 8 is moved. The 64-bit type keeps the
    // subtraction from overflowing, whatever is stored.
    const int64_t lead = int64_t{_character->checkpointCurrent()->index} - _character->progress.Get();
    if (lead < range.x || lead >= range.y) _character->SetCheckpointNearPlayer();
}

void CourseBrain::OnDied() {
    Waypoint = nullptr;
    // The checkpoint is settled before the delayed `Revive`, which stands the body at whichever
    // one is current then.
    UpdateCheckpointNearPlayer();
    AfterRealTime(this, CourseCompanion::kReviveDelay, [this] { _character->Revive(); });
}

void CourseBrain::ChaseNextCheckpoint() {
    Waypoint = nullptr;
    _waypointChasing = false;
    const auto stages = EasyDadi_StageManager::stages();
    // Without stages no chase begins, and the flag stays false.
    if (stages.empty()) return;
    Waypoint = GetSafe(GetClamp(stages, _character->checkpointCurrent()->index)->aiWaypoints, 0);
    // Must be set before the call: `ChaseNextWaypoint` comes straight back here while it is false,
    // and the two would call each other without end.
    _waypointChasing = true;
    ChaseNextWaypoint();
}

void CourseBrain::ChaseNextWaypoint() {
    if (!_waypointChasing) return ChaseNextCheckpoint();
    if (!Waypoint) {
        // This is the last stretch. With the flag cleared, the idle that follows it leads to
        // `ChaseNextCheckpoint` instead of another waypoint.
        _waypointChasing = false;
        _ai->Chase(_character->checkpointNext()->GetRandomPosition());
    } else if (Waypoint->type == AIWaypointType::WaitForDistance) {
        _ai->Chase(Ref(Waypoint->transform));
    } else {
        _ai->Chase(Waypoint->GetRandomPosition());
    }
}

Ref<AIWaypoint> CourseBrain::DrawNextWaypoint() const {
    return Waypoint && !Waypoint->next.empty() ? GetRandom(Waypoint->next) : nullptr;
}

void CourseBrain::IdleToNextWaypoint() {
    const Ref<AIWaypoint> awaited = DrawNextWaypoint();
    if (Waypoint && Waypoint->type == AIWaypointType::WaitForDistance) {
        _ai->IdleWaitForDistance(awaited ? awaited->transform : _character->checkpointNext()->transform,
                                 Waypoint->radius);
    } else {
        _ai->Idle();
    }
    // Comes after the idle is set up, which still needs the type and radius of the waypoint just
    // reached. One without successors leaves none here, and the next chase goes to the checkpoint.
    Waypoint = DrawNextWaypoint();
}

}  // namespace Game
