#pragma once

#include "content/screens/Hud.h"

namespace Game {
class FrogJumpManager;
}

namespace content {

/// Puts the princess before `castle`, and gives `manager` the cast and camera of the ending. Returns the princess.
SceneObject& AddFrogEnding(SceneObject& castle, Game::FrogJumpManager& manager, const Hud& hud);

}  // namespace content
