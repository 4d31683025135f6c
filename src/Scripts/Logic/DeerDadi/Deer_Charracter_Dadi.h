#pragma once

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/Course/CourseBrain.h"
#include "Scripts/Logic/Course/CourseCompanion.h"

namespace Game {

/// The deer course's companion. It listens for checkpoints once, however often its body is switched on; the
/// `DeerDadi_Player` keeps the player's two in step.
class Deer_Charracter_Dadi final : public CourseCompanion {
public:
    Deer_Charracter_Dadi() : CourseCompanion(DataManager::currentIndexCheckpointDeerDadi) {}
};

/// Part of the bot's template.
class DeerDadi_Character_AI final : public CourseBrain {};

}  // namespace Game
