#pragma once

#include "content/Content.h"
#include "engine/math/Math.h"

namespace content {

/// Each thing to try begins on this line and is approached along +z, in a lane of its own.
inline constexpr float kGladeLine = 7;
inline constexpr float kSlopeLane = -8.5f, kLowStepLane = -4, kLadderLane = 0, kHighStepLane = 4;
inline constexpr Vec3 kScarecrowPlace{7.5f, 0, kGladeLine};

/// The deer simulator's playground, with its sky and the autumn wood around it. The origin is free to stand on.
void AddGlade();

}  // namespace content
