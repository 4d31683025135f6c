#pragma once

#include <stdexcept>

#include "Scripts/Game.h"
#include "engine/scene/Template.h"
#include "framework/asset-singleton/ScriptableObjectSingleton.h"

namespace Game {

/// A configuration asset that the game cannot do without.
template <class T>
class Factory : public ScriptableObjectSingleton<T> {
public:
    /// Throws, naming the file, when the asset was not shipped.
    static T& Asset() {
        const Ref<T> asset = T::Instance();
        if (!asset) throw std::runtime_error("the asset " + T::Path() + ".json is missing");
        return *asset;
    }
};

/// The resource that a field of an asset names; throws, naming the file and the field, when there is none.
template <class T>
std::shared_ptr<T> NamedResource(const JsonAsset& name) {
    const auto path = name.As<std::string>();
    std::shared_ptr<T> resource = Resources::Find<T>(path);
    if (!resource) name.Fail("there is no " + ShortTypeName(typeid(T)) + " named \"" + path + "\"");
    return resource;
}

inline Template NamedTemplate(const JsonAsset& name) {
    return *NamedResource<Template>(name);
}

}  // namespace Game
