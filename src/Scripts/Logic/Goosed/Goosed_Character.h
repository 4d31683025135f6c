#pragma once

#include "Scripts/Logic/Course/CourseBrain.h"
#include "Scripts/Logic/Course/CourseCompanion.h"

namespace Game {

/// The goose course's companion. It revives nobody by itself: a dead player is offered the way back, and a bot is left
/// to its brain.
class Goosed_Character final : public CourseCompanion {
public:
    Goosed_Character();

    /// The goose course's object checkpoints are forgotten, as the player starts over.
    static void ForgetObjectCheckpoints();

private:
    void OnDied() override;
};

/// Part of the goose course's bot template.
class Goosed_Character_AI final : public CourseBrain {};

}  // namespace Game
