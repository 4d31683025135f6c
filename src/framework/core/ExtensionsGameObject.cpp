#include "framework/core/ExtensionsGameObject.h"

#include <ranges>

namespace Ostrel {
namespace {

template <class Action>
void ForChildrenBackwards(SceneObject& object, Action action) {
    const std::vector<Ref<SceneObject>> children = object.Children();
    for (const Ref<SceneObject>& child : std::views::reverse(children)) {
        if (child) std::invoke(action, *child);
    }
}

}  // namespace

SceneObject& Create(const Template& original, Ref<SceneObject> parent, bool worldPositionStays) {
    if (!worldPositionStays) return original.Instantiate(parent);
    return original.Instantiate({}, [&](SceneObject& root) { root.SetParent(parent); });
}

SceneObject& Create(const Template& original, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    return original.Instantiate(position, rotation, parent);
}

void DestroyChildren(SceneObject& object) {
    ForChildrenBackwards(object, &SceneObject::Destroy);
}

void DestroyChildrenImmediate(SceneObject& object) {
    ForChildrenBackwards(object, &SceneObject::DestroyImmediate);
}

void SetActiveChildren(SceneObject& object, bool isActive) {
    ForChildrenBackwards(object, [isActive](SceneObject& child) { child.SetActive(isActive); });
}

void SetLayerRecursively(SceneObject& object, Layer layer) {
    object.layer = layer;
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->ActiveSelf()) SetLayerRecursively(*child, layer);
    }
}

}  // namespace Ostrel
