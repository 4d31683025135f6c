#pragma once

#include "Scripts/Logic/Ladder/Rope.h"

namespace Game {

/// On the monkey's model: the points that a rope is pinned to while it swings.
class MonkeySkin final : public RopeGrip {};

}  // namespace Game
