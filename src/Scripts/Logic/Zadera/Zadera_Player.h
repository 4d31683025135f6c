#pragma once

#include "Scripts/Logic/Course/CoursePlayer.h"

namespace Game {

/// The spider course's progress: a death and a new checkpoint may each bring an advert.
class Zadera_Player final : public CoursePlayer {
    void OnCreate() override;
    void ShowCheckpointAdvert() override;
    void LogCheckpoint(int index) override;
};

}  // namespace Game
