#pragma once

#include "content/Content.h"
#include "engine/math/Math.h"

namespace Game {
class DeerControl;
}

namespace content {

/// A straw figure with a hit box and its points written above it. It is hurt while the attacker attacks nearby, falls
/// over when it has no points left, and soon stands again.
void AddScarecrow(Vec3 position, Game::DeerControl& attacker);

}  // namespace content
