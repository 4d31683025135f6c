#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/Framework.h"

/// The game's own code: the shared core and the modes.
namespace Game {
using namespace engine;
using namespace Ostrel;
}  // namespace Game
