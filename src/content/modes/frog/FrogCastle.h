#pragma once

#include "content/Content.h"
#include "engine/scene/SceneObject.h"

namespace content {

/// The princess stands this far beyond the middle of the last checkpoint.
inline constexpr float kPrincessDistance = 11;

/// A castle on a crag that rises from the pond, with a terrace that adjoins the last checkpoint. The object returned
/// has that checkpoint's pose.
SceneObject& AddCastle(SceneObject& parent, const Transform& lastCheckpoint);

}  // namespace content
