#include "Scripts/Logic/Course/CoursePlayer.h"

#include "Scripts/Logic/Course/CourseCompanion.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/EasyDadi/Zadera_Checkpoint.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"

namespace Game {

void CoursePlayer::InitCharacter() {
    Follow(*character);
    character->Revive();
}

void CoursePlayer::Follow(CourseCompanion& companion) {
    companion.eventCheckpointChanged.Add(this, [this, &companion] { OnCheckpointChanged(companion); });
    companion.SetCheckpointIndex(companion.progress.Get());
}

void CoursePlayer::SkipStage() {
    const int count = static_cast<int>(EasyDadi_StageManager::checkpoints().size());
    character->SetCheckpointIndex(std::min(character->progress.Get(), count) + 1);
    character->Revive();
}

void CoursePlayer::HighlightButtons() {
    Player::Gui()->PlayVfxBtnSkipAndSkin();
}

void CoursePlayer::OnCheckpointChanged(CourseCompanion& companion) {
    const Zadera_Checkpoint& checkpoint = *companion.checkpointCurrent();
    if (!companion.StoreReached(checkpoint.index)) return;
    HighlightButtons();
    if (checkpoint.index > 0) {
        checkpoint.PlayFX();
        ShowCheckpointAdvert();
    }
    LogCheckpoint(checkpoint.index);
}

}  // namespace Game
