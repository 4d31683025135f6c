#pragma once

#include "content/Content.h"
#include "engine/modelling/ModelBuilder.h"
#include "engine/scene/SceneObject.h"

// The signs that mean the same in every mode. Each adds its still parts to `model`, in the checkpoint's space.
namespace content {

/// The ring on the floor, an arrow that points the way on, and a numbered flag on the outside of the turn.
void MarkCheckpoint(SceneObject& checkpoint, ModelBuilder& model, int index, float turn,
                    std::optional<Color> ring = {});
/// A chequered arch with balloons.
void MarkFinish(SceneObject& checkpoint, ModelBuilder& model);
/// Beyond the arch.
void DrawTrophy(ModelBuilder& model);

}  // namespace content
