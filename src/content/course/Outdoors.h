#pragma once

#include "content/Content.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"

namespace content {

/// The sky, the haze and a sun that shines down at `pitch` and along `yaw`.
Light& AddSky(SceneObject& parent, float pitch, float yaw, const Atmosphere& atmosphere = {});

/// Level water that kills, with a splash, whoever sinks deeper than `wading`. Returns the trigger that does so.
SceneObject& AddOpenWater(SceneObject& parent, Vec3 centre, Vec2 size, Color color, float wading);

}  // namespace content
