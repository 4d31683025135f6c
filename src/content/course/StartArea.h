#pragma once

#include <span>

#include "content/Content.h"
#include "engine/math/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace content {

/// The level rectangle at `groundLevel` that reaches `margin` beyond every point of `footprint`.
Bounds YardAround(std::span<const Vec3> footprint, float groundLevel, float margin);

/// The unseen ground under a course that offers a way back, walled in so that nobody can fall past it. It is tagged as
/// the start area, and so is any solid child that the caller adds. A bot that touches it dies: it cannot find its way
/// back to the first checkpoint.
SceneObject& AddStartArea(SceneObject& parent, const Bounds& yard);

}  // namespace content
