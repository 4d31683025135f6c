/*
 * Keeps a body's current and next checkpoint and turns them into places to revive at. Every change
 * ends in `SetCheckpointCurrent`, which sets both and then raises `eventCheckpointChanged`;
 * `CoursePlayer` listens to it to store progress. Checkpoints entered in the scene arrive over the
 * event bus, while indices given by callers are first clamped to the list. A checkpoint must have
 * been set before `Revive` is called.
 */
#include "Scripts/Logic/Course/CourseCompanion.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Event/Events.h"
#include "Scripts/Factory/FactoryFablerun.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/EasyDadi/Zadera_Checkpoint.h"
#include "Scripts/Logic/Player/Player.h"
#include "framework/core/ExtensionsList.h"
#include "framework/core/ExtensionsMath.h"

namespace Game {
namespace {

Ref<Zadera_Checkpoint> CheckpointAt(int index) {
    // Clamping lets callers do plain arithmetic on indices: of 10 checkpoints, 10 gives the one at
    // position 9, and -1 the one at 0.
    return GetClamp(EasyDadi_StageManager::checkpoints(), index);
}

int PlayersCheckpointIndex() {
    const Ref<Zadera_Checkpoint> checkpoint =
        Player::Instance()->character->object.Get<CourseCompanion>()->checkpointCurrent();
    return checkpoint ? checkpoint->index : 0;
}

}  // namespace

Ref<Character> CourseCompanion::character() const {
    return object.Get<Character>();
}

void CourseCompanion::SetCheckpointCurrent(Ref<Zadera_Checkpoint> checkpoint) {
    _checkpointCurrent = checkpoint;
    _checkpointNext = CheckpointAt(checkpoint->index + 1);
    eventCheckpointChanged.Raise();
}

void CourseCompanion::StartOver() {
    // Forgotten before the assignment, whose event can store the first checkpoint as reached. The
    // other way round, that would be wiped again.
    progress.Set(DataManager::kNotStarted);
    SetCheckpointIndex(0);
}

void CourseCompanion::GoBackTo(int index) {
    progress.Set(index);
    SetCheckpointIndex(index - 1);
}

bool CourseCompanion::StepBack() {
    const int stored = progress.Get();
    // Covers a stored 0 as well as a course not yet started: neither has a checkpoint before it.
    if (stored <= 0) return false;
    progress.Set(stored - 1);
    SetCheckpointIndex(stored - 1);
    return true;
}

void CourseCompanion::ForgetProgress() const {
    progress.Set(DataManager::kNotStarted);
}

bool CourseCompanion::StoreReached(int index) const {
    return DataManager::StoreReached(progress, index);
}

void CourseCompanion::SetCheckpointIndex(int index) {
    SetCheckpointCurrent(CheckpointAt(index));
}

void CourseCompanion::SetCheckpointNearPlayer() {
    // Bounding the stored index first keeps the offset meaningful. With 10 checkpoints, a stored
    // 50 becomes 10, and an offset of -3 gives 7; unbounded, 47 would end up on the last
    // checkpoint.
    const int stored =
        std::clamp<int>(progress.Get(), DataManager::kNotStarted, EasyDadi_StageManager::checkpoints().size());
    SetCheckpointIndex(stored + RandomWithin(FactoryFablerun::aiCheckpointRange()));
}

void CourseCompanion::Revive() {
    ReviveAbove(_checkpointCurrent->transform);
}

void CourseCompanion::ReviveAbove(const Transform& place) const {
    character()->Revive(place.Position() + kUp, place.Rotation());
}

void CourseCompanion::ReturnToStart() {
    const Transform& start = CheckpointAt(0)->transform;
    progress.Set(DataManager::kNotStarted);
    // Uses the exact position of the checkpoint, without the lift that `ReviveAbove` adds.
    character()->Revive(start.Position(), start.Rotation());
    SetCheckpointIndex(0);
}

void CourseCompanion::ReviveLater() {
    _tween = AfterRealTime(this, kReviveDelay, [this] { Revive(); });
}

void CourseCompanion::OnCreate() {
    EventBus<Event_Zadera_Checkpoint>::Subscribe(this, &CourseCompanion::OnCheckpointEntered);
}

void CourseCompanion::OnStart() {
    character()->eventDie.Add(this, [this] {
        // Drops a revival still pending from an earlier death, so that it can't cut this one's
        // delay short.
        _tween.Kill();
        OnDied();
    });
}

void CourseCompanion::OnDied() {
    if (character()->isPlayer) ReviveLater();
}

void CourseCompanion::OnCheckpointEntered(const Event_Zadera_Checkpoint& event) {
    // The bus reports the checkpoints of all bodies, so each companion picks out its own.
    if (&event.character->object != &object) return;
    const int index = event.checkpoint->index;
    // Going back over an earlier checkpoint, or touching the same one again, changes nothing.
    if (_checkpointCurrent && _checkpointCurrent->index >= index) return;
    SetCheckpointCurrent(event.checkpoint);
    OnAdvanced();

    // With the player at 4 and an upper end of 3, a bot may enter 6 but is put back on entering 7.
    // The bar is measured from the player's current checkpoint, the new place from the stored one.
    if (event.character->isPlayer || index < PlayersCheckpointIndex() + FactoryFablerun::aiCheckpointRange().y) return;
    SetCheckpointNearPlayer();
    Revive();
}

}  // namespace Game
