#pragma once

#include "content/Content.h"
#include "engine/scene/SceneObject.h"

namespace content::fish {

/// All that says "under water": the blue haze, the sand, the surface at that height, shafts of light and drifting
/// motes.
void AddWater(SceneObject& reef, float surfaceHeight);

}  // namespace content::fish
