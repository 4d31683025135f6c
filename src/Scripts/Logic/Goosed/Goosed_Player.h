#pragma once

#include "Scripts/Logic/Course/CoursePlayer.h"

namespace Game {

/// The goose course's progress: no adverts, and the buttons light up at every change of checkpoint, forward or not.
class Goosed_Player final : public CoursePlayer {
    void OnCheckpointChanged(CourseCompanion& companion) override;
    void LogCheckpoint(int index) override;
};

}  // namespace Game
