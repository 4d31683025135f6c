#include "framework/core/LifetimeBinding.h"

#include <stdexcept>

#include <fmt/core.h>

namespace Ostrel::LifetimeBindingAddressable {
namespace {

void ReleaseHandle(const AssetHandle& handle, bool isScene) {
    isScene ? handle.UnloadScene() : handle.Release();
}

[[noreturn]] void ThrowNoOwner(std::string_view argument) {
    throw std::invalid_argument(
        fmt::format("{} is null so the handle can't be bound and will be released immediately.", argument));
}

}  // namespace

AssetHandle BindTo(const AssetHandle& self, Ref<SceneObject> gameObject, bool isScene) {
    if (gameObject) return BindTo(self, gameObject->GetOrAdd<LifetimeBinding>(), isScene);
    ReleaseHandle(self, isScene);
    ThrowNoOwner("gameObject");
}

AssetHandle BindTo(const AssetHandle& self, Ref<LifetimeBinding> lifetimeBinding, bool isScene) {
    if (!lifetimeBinding) {
        ReleaseHandle(self, isScene);
        ThrowNoOwner("lifetimeBinding");
    }
    lifetimeBinding->EventRelease.Add(lifetimeBinding, [self, isScene] { ReleaseHandle(self, isScene); });
    return self;
}

AssetReference BindTo(const AssetReference& self, Ref<SceneObject> gameObject) {
    if (!gameObject) {
        self.ReleaseAsset();
        ThrowNoOwner("gameObject");
    }
    LifetimeBinding& binding = gameObject->GetOrAdd<LifetimeBinding>();
    binding.EventRelease.Add(binding, [self, gameObject] { self.ReleaseInstance(*gameObject); });
    return self;
}

}  // namespace Ostrel::LifetimeBindingAddressable
