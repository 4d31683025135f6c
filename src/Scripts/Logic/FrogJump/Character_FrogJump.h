#pragma once

#include "Scripts/Logic/Course/CourseBrain.h"
#include "Scripts/Logic/Course/CourseCompanion.h"
#include "Scripts/Logic/Course/CoursePlayer.h"

namespace Game {

/// The frog course's companion: the player's death opens the go-back popup, and a bot's is undone after a moment.
class Character_FrogJump final : public CourseCompanion {
public:
    Character_FrogJump();

    using CourseCompanion::Revive;
    /// Revives the body a little above the waypoint instead.
    void Revive(const AIWaypoint& waypoint);

private:
    void OnDied() override;
};

class Character_FrogJump_AI final : public CourseBrain {};

/// The frog course's progress, which brings no adverts.
class FrogJump_Player final : public CoursePlayer {
    void LogCheckpoint(int index) override;
};

}  // namespace Game
