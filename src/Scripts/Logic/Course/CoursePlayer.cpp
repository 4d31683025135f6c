/*
 * Links the player's companion to the stored progress: each checkpoint assigned to it comes back
 * through `OnCheckpointChanged`, which stores and celebrates it if it is new. Skipping a stage
 * takes that same path, so it counts as progress too. The rest answers for the way back, where
 * being dead is tested before what lies below.
 */
#include "Scripts/Logic/Course/CoursePlayer.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterFallDetector.h"
#include "Scripts/Logic/Course/CourseCompanion.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/EasyDadi/Zadera_Checkpoint.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"

namespace Game {

void CoursePlayer::InitCharacter() {
    // Has to come first, as `Revive` uses the checkpoint that `Follow` assigns.
    Follow(*character);
    character->Revive();
}

void CoursePlayer::Follow(CourseCompanion& companion) {
    // Listening starts before the assignment, so the handler already runs for the starting
    // checkpoint. On a first run that stores the first checkpoint.
    companion.eventCheckpointChanged.Add(this, [this, &companion] { OnCheckpointChanged(companion); });
    companion.SetCheckpointIndex(companion.progress.Get());
}

void CoursePlayer::SkipStage() {
    const int count = static_cast<int>(EasyDadi_StageManager::checkpoints().size());
    // Counts from the stored checkpoint, not the current one: a stored 3 leads to 4. The `min`
    // keeps the addition from overflowing, and an index past the end is clamped to the last
    // checkpoint.
    character->SetCheckpointIndex(std::min(character->progress.Get(), count) + 1);
    character->Revive();
}

bool CoursePlayer::HasSomewhereToGoBack() const {
    return character->progress.Get() != DataManager::kNotStarted;
}

void CoursePlayer::GoBack() {
    character->Revive();
}

Decline CoursePlayer::WhatDeclineDoes() const {
    if (LiesDead()) return Decline::ToStart;
    switch (character->character()->fallDetector->WhatIsBelow()) {
        case CharacterFallDetector::Below::Nothing: return Decline::GoOnFromNearestCheckpoint;
        case CharacterFallDetector::Below::StartArea: return Decline::ToStart;
        case CharacterFallDetector::Below::Course: return Decline::GoOnFromHere;
    }
    return Decline::GoOnFromHere;  // not reached: every answer has its case
}

void CoursePlayer::GiveUp() {
    // Makes the same split as `WhatDeclineDoes`, which announces the outcome; change the two
    // together.
    if (LiesDead()) {
        character->ReturnToStart();
    } else {
        character->character()->fallDetector->CheckReturnStart();
    }
}

bool CoursePlayer::AwaitsAnswer() const {
    // A death while the popup was closing could not open it, and in a course nothing else revives the player.
    return character->character()->WasKilled();
}

bool CoursePlayer::LiesDead() const {
    return character->character()->state == Character::State::Die;
}

void CoursePlayer::HighlightButtons() {
    Player::Gui()->PlayVfxBtnSkipAndSkin();
}

void CoursePlayer::OnCheckpointChanged(CourseCompanion& companion) {
    const Zadera_Checkpoint& checkpoint = *companion.checkpointCurrent();
    // Ends repeated and backward assignments: with 4 stored, a 4 or a 2 stops here and a 5 goes
    // on.
    if (!companion.StoreReached(checkpoint.index)) return;
    HighlightButtons();
    // The first checkpoint is where a run begins, so it is logged but gets no effect or advert.
    if (checkpoint.index > 0) {
        checkpoint.PlayFX();
        ShowCheckpointAdvert();
    }
    LogCheckpoint(checkpoint.index);
}

}  // namespace Game
