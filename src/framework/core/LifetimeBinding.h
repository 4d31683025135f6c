#pragma once

#include "engine/core/AssetHandle.h"
#include "framework/core/Framework.h"

namespace Ostrel {

/// Announces its own destruction.
class LifetimeBinding final : public Component {
public:
    Event<> EventRelease;

private:
    void OnDestroy() override { EventRelease.Raise(); }
};

/// Ties the release of an asset to the end of a scene object. Given no object, each releases the asset at once and
/// throws `std::invalid_argument`.
namespace LifetimeBindingAddressable {

AssetHandle BindTo(const AssetHandle& self, Ref<SceneObject> gameObject, bool isScene);
AssetHandle BindTo(const AssetHandle& self, Ref<LifetimeBinding> lifetimeBinding, bool isScene);

/// `target` is a scene object or a binding.
template <class T, class Target>
TypedAssetHandle<T> BindTo(const TypedAssetHandle<T>& self, Target&& target) {
    BindTo(self, std::forward<Target>(target), std::is_same_v<T, SceneInstance>);
    return self;
}

/// `gameObject` is an instance that the reference made.
AssetReference BindTo(const AssetReference& self, Ref<SceneObject> gameObject);

}  // namespace LifetimeBindingAddressable
}  // namespace Ostrel
