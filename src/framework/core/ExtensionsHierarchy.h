#pragma once

#include "framework/core/ExtensionsGameObject.h"

// Operations on the tree below a transform.
namespace Ostrel {

std::vector<Ref<Transform>> GetChildren(Transform& transform);

/// Orders the children by the key that `sortFunction` gives each child's transform; equals keep their order.
template <class SortFunction>
void Sort(Transform& transform, SortFunction sortFunction) {
    std::vector<Ref<Transform>> children = GetChildren(transform);
    std::ranges::stable_sort(children, {}, [&](const Ref<Transform>& child) { return sortFunction(*child); });
    for (size_t rank = 0; rank < children.size(); ++rank) children[rank]->object.SetSiblingIndex(rank);
}
void SortAlphabetically(Transform& transform);

inline void DestroyChildren(Transform& transform) {
    DestroyChildren(transform.object);
}
inline void DestroyChildrenImmediate(Transform& transform) {
    DestroyChildrenImmediate(transform.object);
}
inline void SetActiveChildren(Transform& transform, bool isActive) {
    SetActiveChildren(transform.object, isActive);
}

/// Visits the transform and then its descendants, active or not, depth first.
void RecursiveAction(Transform& transform, const std::function<void(Transform&)>& action);
/// The same walk, handing over each object's `T` or none.
template <class T>
void RecursiveAction(Transform& transform, const std::function<void(Ref<T>)>& action) {
    RecursiveAction(transform, [&](Transform& each) { action(each.object.Get<T>()); });
}

/// Unlike `SetLayerRecursively`, these reach the inactive descendants too.
void SetLayersRecursively(Transform& transform, Layer layer);
void SetLayersRecursively(Transform& transform, std::string_view layerName);

}  // namespace Ostrel
