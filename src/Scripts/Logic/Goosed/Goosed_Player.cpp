/*
 * Adds the goose course's button highlight and checkpoint log to the shared course progress.
 */
#include "Scripts/Logic/Goosed/Goosed_Player.h"

#include "Scripts/Log/LogHelper.h"
#include "Scripts/Logic/Course/CourseCompanion.h"
#include "Scripts/Logic/EasyDadi/Zadera_Checkpoint.h"

namespace Game {

// With progress at 5, a return to checkpoint 3 lights the buttons here, while reaching 6 skips
// that and goes straight to the base call.
void Goosed_Player::OnCheckpointChanged(CourseCompanion& companion) {
    // Progress lights them up anyway.
    if (companion.progress.Get() >= companion.checkpointCurrent()->index) HighlightButtons();
    CoursePlayer::OnCheckpointChanged(companion);
}

void Goosed_Player::LogCheckpoint(int index) {
    LogHelper::Goosed_Checkpoint(index);
}

}  // namespace Game
