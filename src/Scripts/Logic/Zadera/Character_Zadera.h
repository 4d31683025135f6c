#pragma once

#include "Scripts/Logic/Course/CourseBrain.h"
#include "Scripts/Logic/Course/CourseCompanion.h"

namespace Game {

/// The spider course's companion: a revival also lets go of the web.
class Character_Zadera final : public CourseCompanion {
public:
    Character_Zadera();
    void Revive() override;
};

/// Added to a bot by its `AI`, through the course's manager.
class Zadera_Character_AI final : public CourseBrain {};

}  // namespace Game
