#pragma once

#include "content/Content.h"
#include "engine/scene/SceneObject.h"

namespace content::temple {

/// Flames over a `FireBowl` whose rim is at `rim`. They light nothing until `BakeTorchlight` has run.
void AddFire(SceneObject& parent, Vec3 rim);

/// Paints the light of every fire below `root` onto the merged scenery there. As lamps, which are worked out for
/// every pixel, that many fires would double the cost of a frame.
void BakeTorchlight(SceneObject& root);

}  // namespace content::temple
