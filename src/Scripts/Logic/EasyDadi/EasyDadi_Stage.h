#pragma once

#include "Scripts/Logic/AI/AIWaypoint.h"
#include "engine/math/Shapes.h"

namespace Game {

/// The stretch from one checkpoint to the next.
class EasyDadi_Stage final : public Component {
public:
    /// The route that bots follow, from its first element. With none they head straight for the next checkpoint.
    std::vector<Ref<AIWaypoint>> aiWaypoints;

    // For laying out a course.
    Bounds bounds{};
    Vec3 _boundsExpandMin = kZero;
    Vec3 _boundsExpandMax = kZero;
    Vec3 startPointOffset = kZero;
    Vec3 endPointOffset = kZero;
};

}  // namespace Game
