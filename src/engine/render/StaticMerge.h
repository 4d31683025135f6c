#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Marks an object whose meshes, and its descendants', `MergeStatic` leaves alone: whatever moves, hides or changes.
class KeepUnmerged final : public Component {};

/// Marks each chunk that `MergeStatic` makes.
class MergedChunk final : public Component {};

/// Bakes the opaque meshes under `root` into a few chunks, each a child of `root` that is culled by itself and takes
/// one draw call for each kind of material (materials that differ only in colour are one kind). The renderers that
/// were baked are disabled and let go of their meshes; their objects and colliders stay. Jointed models, disabled
/// renderers and whatever is switched off or marked `KeepUnmerged` are left out. May be called while a scene or
/// template is being built.
void MergeStatic(SceneObject& root, float chunkSize = 16);

}  // namespace engine
