#include "framework/core/ExtensionsHierarchy.h"

namespace Ostrel {

std::vector<Ref<Transform>> GetChildren(Transform& transform) {
    std::vector<Ref<Transform>> children;
    for (const Ref<SceneObject>& child : transform.object.Children()) children.emplace_back(child->transform);
    return children;
}

void SortAlphabetically(Transform& transform) {
    Sort(transform, [](const Transform& child) { return std::string_view(child.object.name); });
}

void RecursiveAction(Transform& transform, const std::function<void(Transform&)>& action) {
    action(transform);
    for (const Ref<Transform>& child : GetChildren(transform)) {
        if (child) RecursiveAction(*child, action);
    }
}

void SetLayersRecursively(Transform& transform, Layer layer) {
    RecursiveAction(transform, [layer](Transform& each) { each.object.layer = layer; });
}

void SetLayersRecursively(Transform& transform, std::string_view layerName) {
    SetLayersRecursively(transform, LayerByName(layerName));
}

}  // namespace Ostrel
