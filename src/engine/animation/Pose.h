#pragma once

#include <span>

#include "engine/math/Math.h"

namespace engine {

/// How far one joint is from its rest pose.
struct JointPose {
    Vec3 move = kZero;
    /// Euler angles.
    Vec3 turn = kZero;
    Vec3 scale = kOne;
};

/// One entry for each joint of a model.
using Pose = std::span<JointPose>;

}  // namespace engine
