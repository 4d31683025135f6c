#pragma once

#include "Scripts/Game.h"

namespace Game {

/// Settings for laying out a plain obstacle course.
struct FactoryEasyDadi {
    float _reviveDelay = 2;
    Vec2Int _aiCheckpointRange{-3, 5};
    Vec3 _checkpointSize{8, 1, 8};
    int _checkpointCountEasy = 0;
    int _checkpointCountEasyValley = 0;
    int _checkpointCountHorror = 0;
    int _checkpointCountLava = 0;
    int _checkpointCountNoel = 0;
};

}  // namespace Game
