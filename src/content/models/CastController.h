#pragma once

#include "content/models/Creature.h"
#include "engine/animation/AnimatorController.h"

namespace content {

/// The state machine of the whole cast. Layer 0 moves the body, layer 1 (off at first) blocks, layer 2 attacks, and
/// layer 3 breathes and blinks.
std::shared_ptr<AnimatorController> MakeCastController(const Gait& gait);

}  // namespace content
