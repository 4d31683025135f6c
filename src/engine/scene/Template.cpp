/*
 * Builds an object tree from a recipe: the root is made under construction, filled, adjusted, and
 * only then activated, so hooks never meet a half-filled tree.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/core/Resources.h"

namespace engine {

Template Template::Named(std::string_view path) {
    return *Resources::Load<Template>(path);
}

SceneObject& Template::Instantiate(Ref<SceneObject> parent) const {
    return Instantiate(parent, [](SceneObject&) {});
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> parent) const {
    return Instantiate(parent, [&](SceneObject& root) { root.transform.SetPose(position, rotation); });
}

SceneObject& Template::Instantiate(Ref<SceneObject> parent, const std::function<void(SceneObject&)>& adjust) const {
    if (!_fill) throw std::logic_error("instantiated an empty template");
    SceneObject& root = SceneObject::Make(_name, parent.Get(), true);
    try {
        _fill(root);
        adjust(root);
    } catch (...) {
        // Takes the partly filled tree out of the scene before the error goes on.
        root.DestroyImmediate();
        throw;
    }
    // Must be cleared first, because an object under construction always counts as inactive.
    root._underConstruction = false;
    root.RefreshActive();
    return root;
}

}  // namespace engine
