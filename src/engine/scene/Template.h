#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace engine {

/// A recipe for an object tree. Its function fills in a root whose hooks wait until the whole tree stands, so it may
/// add components and set their fields in any order. Templates that assets name are kept in `Resources`.
class Template {
public:
    Template() = default;
    Template(std::string name, std::function<void(SceneObject& root)> fill)
        : _name(std::move(name)), _fill(std::move(fill)) {}

    /// The template registered in `Resources` under `path`; throws when there is none.
    static Template Named(std::string_view path);

    explicit operator bool() const { return bool(_fill); }

    /// A new tree, posed relative to `parent` as the recipe posed it. Throws for an empty template.
    SceneObject& Instantiate(Ref<SceneObject> parent = {}) const;
    /// A new tree at a world pose, which it has before its hooks run.
    SceneObject& Instantiate(Vec3 position, Quat rotation = kNoRotation, Ref<SceneObject> parent = {}) const;
    /// A new tree that `adjust` may change before its hooks run.
    SceneObject& Instantiate(Ref<SceneObject> parent, const std::function<void(SceneObject& root)>& adjust) const;

private:
    std::string _name;
    std::function<void(SceneObject&)> _fill;
};

}  // namespace engine
