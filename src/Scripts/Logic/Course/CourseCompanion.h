#pragma once

#include "Scripts/Data/StoredValue.h"
#include "Scripts/Game.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "engine/tween/Tween.h"

namespace Game {

class Character;
struct Event_Zadera_Checkpoint;

/// Sits on every body of a course, keeps track of its checkpoint and revives it there. A bot that runs too far ahead
/// is put back near the player. The player's is the one writer of the course's stored checkpoint index.
class CourseCompanion : public Component, public ICheckpointKeeper {
public:
    /// Seconds of real time from a death to its revival.
    static constexpr float kReviveDelay = 1;

    /// `storedIndex` is where the course keeps the player's highest checkpoint.
    explicit CourseCompanion(const StoredInt& storedIndex) : progress(storedIndex) {}

    [[nodiscard]] Ref<Character> character() const;
    [[nodiscard]] Ref<Zadera_Checkpoint> checkpointCurrent() const { return _checkpointCurrent; }
    /// The last checkpoint is its own successor.
    [[nodiscard]] Ref<Zadera_Checkpoint> checkpointNext() const { return _checkpointNext; }
    void SetCheckpointCurrent(Ref<Zadera_Checkpoint> checkpoint) override;
    void StartOver() override;
    void GoBackTo(int index) override;
    /// The stored checkpoint and the current one become the one before the stored one; says whether there was one.
    bool StepBack();
    /// The course is over: the stored progress is forgotten, so that the next run begins at the start.
    void ForgetProgress() const;
    /// Stores the index of a checkpoint that the player has reached, if it lies beyond the stored one; says whether
    /// it did.
    [[nodiscard]] bool StoreReached(int index) const;
    /// Takes the checkpoint of that index, or the nearest that there is.
    void SetCheckpointIndex(int index);
    /// Takes a random checkpoint around the player's stored one.
    void SetCheckpointNearPlayer();

    /// Revives the body a little above its checkpoint.
    virtual void Revive();
    /// Forgets the stored progress and revives the body on the first checkpoint.
    void ReturnToStart();

    /// Read it freely; it is written through the operations above.
    const StoredInt& progress;
    /// Raised by every assignment, also of the same checkpoint.
    Event<> eventCheckpointChanged;

protected:
    void OnCreate() override;
    void OnStart() override;
    /// Unless overridden, revives the player after a moment and leaves a bot to its brain.
    virtual void OnDied();
    /// The body has entered a checkpoint beyond its own, which is current now.
    virtual void OnAdvanced() {}
    void ReviveAbove(const Transform& place) const;
    void ReviveLater();

private:
    void OnCheckpointEntered(const Event_Zadera_Checkpoint& event);

    Ref<Zadera_Checkpoint> _checkpointCurrent;
    Ref<Zadera_Checkpoint> _checkpointNext;
    Tween _tween;
};

}  // namespace Game
