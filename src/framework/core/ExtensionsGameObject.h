#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Template.h"
#include "framework/core/Framework.h"

namespace Ostrel {

/// A new tree from a template. Its pose is taken relative to `parent` unless `worldPositionStays`.
SceneObject& Create(const Template& original, Ref<SceneObject> parent = {}, bool worldPositionStays = false);
/// A new tree at a world pose.
SceneObject& Create(const Template& original, Vec3 position, Quat rotation = kNoRotation, Ref<SceneObject> parent = {});
/// Any of the above, giving the new root's component `T`.
template <class T, class... Placement>
Ref<T> Create(const Template& original, Placement&&... placement) {
    return Create(original, std::forward<Placement>(placement)...).template Get<T>();
}

template <std::derived_from<Component> T>
void RemoveComponent(SceneObject& object) {
    if (const Ref<T> component = object.Get<T>()) component->Destroy();
}

// These three take the last child first.
void DestroyChildren(SceneObject& object);
void DestroyChildrenImmediate(SceneObject& object);
void SetActiveChildren(SceneObject& object, bool isActive);

/// Descendants that are switched off keep their layer.
void SetLayerRecursively(SceneObject& object, Layer layer);

}  // namespace Ostrel
