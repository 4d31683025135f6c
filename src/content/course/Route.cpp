/*
 * Tells whether a point is on a step, measured along the spot's own axes, however it has turned.
 */
#include "content/course/Route.h"

namespace content {

bool RouteStep::Covers(Vec3 point, float margin) const {
    constexpr float kHeightTolerance = 0.6f;
    const Vec3 local = glm::abs(spot->DirectionToLocal(point - spot->Position()));
    return local.x <= size.x / 2 + margin && local.z <= size.y / 2 + margin && local.y <= kHeightTolerance;
}

}  // namespace content
