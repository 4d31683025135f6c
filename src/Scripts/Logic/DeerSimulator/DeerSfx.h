#pragma once

#include "Scripts/Game.h"

namespace Game {

/// Receives the deer's animation events.
class DeerSfx final : public Component {
public:
    /// The simulator's steps are silent.
    void PlayWalkSound() {}
};

}  // namespace Game
